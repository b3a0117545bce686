#include "views/namelabel.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace
{
class NameLabel : public QLabel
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
} // namespace

QLabel* MakeNameLabel(QWidget* parent, int left, int top, int width, int height, double points)
{
    auto* l = new NameLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(SansFont(points, true));
    PlaceTwips(l, left, top, width, height);
    return l;
}
