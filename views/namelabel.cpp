/*
 * Builds the result views' bold, centred labels, placed in twips. One shared step sets plain text,
 * centring and the font. After it, the name label becomes a FitLabel with a smallest size and a
 * box tall enough for two lines, and the line label elides its text as it paints.
 */
#include "views/namelabel.h"

#include "platform/fonts.h"
#include "platform/twips.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace
{
class LineLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

template <class Label>
Label* Placed(Label* l, int left, int top, int width, int height, double points)
{
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(SansFont(points, true));
    PlaceTwips(l, left, top, width, height);
    return l;
}
} // namespace

QLabel* MakeNameLabel(QWidget* parent, int left, int top, int width, int height, double points)
{
    auto* l = Placed(new FitLabel(parent), left, top, width, height, points);
    l->SetSmallestPoints(SmallestNamePoints);
    // Grown by the same amount above and below, so a centred line stays where it was.
    const int twoLines = FitLabel::HeightOfLines(SansFont(SmallestNamePoints, true), 2);
    // Half the shortfall is rounded up: if two lines need 31 pixels and the label is 24 high, grow
    // is (7 + 1) / 2 = 4 and the label becomes 32 high, while a label already tall enough keeps
    // its size.
    const int grow = (std::max(0, twoLines - l->height()) + 1) / 2;
    l->setGeometry(l->geometry().adjusted(0, -grow, 0, grow));
    return l;
}

QLabel* MakeLineLabel(QWidget* parent, int left, int top, int width, int height, double points)
{
    return Placed(new LineLabel(parent), left, top, width, height, points);
}
