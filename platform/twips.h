// Placement in twips, the unit of the window layouts: 15 twips make one pixel at 96 dpi.
#pragma once

class QWidget;

constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// Places a widget at (left, top) with the given size, all in twips, inside its parent.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
