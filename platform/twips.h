// Placement in twips, the unit of the window layouts: 15 twips make one pixel at 96 dpi.
#pragma once

class QWidget;

constexpr int TwipsPerPixel = 15;
// To the nearest pixel, negative twips alike.
constexpr int TwipsToPixels(int twips)
{
    return twips < 0 ? -TwipsToPixels(-twips) : (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

class QPoint;

// Places a widget at (left, top) with the given size, all in twips, inside its parent: from the
// corner of a frame, and from the corner of a window's client area, inside its border.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
// Where (0, 0) of the placement in `parent` lies in its own coordinates: the corner of a window's
// client area (inside its contents margins, where a border is drawn); a frame's own corner.
QPoint ClientOrigin(const QWidget* parent);
