// Reading what a widget painted: whether its text runs into the edges of an area.
#pragma once

#include <QImage>
#include <QRect>

// Whether a pixel along the top, bottom or right edge of `area` differs from the colour at its
// top left corner: text that reaches an edge is cut there.
inline bool InkOnEdge(const QImage& img, const QRect& area)
{
    const QRgb back = img.pixel(area.topLeft());
    for (int x = area.left(); x <= area.right(); ++x)
        if (img.pixel(x, area.top()) != back || img.pixel(x, area.bottom()) != back)
            return true;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (img.pixel(area.right(), y) != back)
            return true;
    return false;
}
