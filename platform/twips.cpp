/*
 * Converts twip positions and sizes to pixels, rounding each value on its own, and shifts the
 * position by the parent window's client-area corner. Any other parent, or none, gives an origin
 * of (0, 0).
 */
#include "platform/twips.h"

#include <QPoint>
#include <QWidget>

void PlaceTwips(QWidget* widget, int left, int top, int width, int height)
{
    const QPoint origin = ClientOrigin(widget->parentWidget());
    widget->setGeometry(origin.x() + TwipsToPixels(left), origin.y() + TwipsToPixels(top),
                        TwipsToPixels(width), TwipsToPixels(height));
}

QPoint ClientOrigin(const QWidget* parent)
{
    if (!parent || !parent->isWindow())
        return QPoint();
    return parent->contentsRect().topLeft();
}
