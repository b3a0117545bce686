// Reading what a widget painted: whether its text runs into the edges of an area, whether a
// picture runs into the labels drawn over it.
#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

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

// Where `label` puts ink, in its parent's coordinates: its whole rectangle where it paints its
// background, else the bounds of the text it draws (empty when it draws none).
inline QRect LabelInkArea(QLabel* label)
{
    if (label->autoFillBackground())
        return label->geometry();
    QImage img(label->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    label->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(label->pos());
}

// Whether `area` of a picture holds a line or a letter: a pixel darker than any fill.
inline bool DarkIn(const QImage& picture, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 200)
                return true;
    return false;
}

// The texts and places of the labels of `page` that the picture behind them runs into: drawn
// without its labels, the page has a line or a letter (a pixel darker than any fill) where a label
// draws.
inline QStringList LabelsOverPictureInk(QWidget* page)
{
    std::vector<std::pair<QLabel*, QRect>> areas;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (!label->isHidden() && !label->text().isEmpty())
            areas.emplace_back(label, LabelInkArea(label));
    for (const auto& area : areas)
        area.first->hide();
    const QImage picture = page->grab().toImage();
    for (const auto& area : areas)
        area.first->show();
    QStringList crossed;
    for (const auto& [label, area] : areas) {
        if (DarkIn(picture, area))
            crossed << QStringLiteral("%1 at (%2, %3)")
                           .arg(label->text())
                           .arg(label->x())
                           .arg(label->y());
    }
    return crossed;
}
