#include "report/pagerender.h"

#include "report/datetext.h"

#include "model/messages.h"
#include "platform/twips.h"

#include <QDateTime>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace
{

constexpr double PixelsPerInch = 1440.0 / TwipsPerPixel;

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The factor (at most 1) that fits `design` into `printable`, both in inches, keeping proportions.
double FitScale(const QSizeF& design, const QSizeF& printable)
{
    return std::min(
        {1.0, printable.width() / design.width(), printable.height() / design.height()});
}

} // namespace

bool PrintWindowPage(QWidget& page, QPrinter& printer, QString* error)
{
    // The window is recorded as drawing commands rather than painted straight onto the printer,
    // which Qt would do through a screen-resolution bitmap: the page keeps its text as text and
    // its lines sharp at the printer's resolution. The clip that a chart's item puts around its
    // children (its legend, for one) would be recorded beside its place; the children of a
    // laid-out chart lie inside their items anyway, so the clip is dropped.
    for (QGraphicsView* chart : page.findChildren<QGraphicsView*>()) {
        for (QGraphicsItem* item : chart->scene()->items())
            item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    }
    QPicture image;
    {
        QPainter recorder(&image);
        page.render(&recorder);
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        SetError(error, QString::fromUtf8(MsgJobNotAccepted));
        return false;
    }
    // Playing the recording maps its pixels at the recording's resolution onto the printer's; the
    // window's pixels stand for 1/96 inch.
    const QSizeF design(page.width() / PixelsPerInch, page.height() / PixelsPerInch);
    const QRectF printable = printer.pageRect(QPrinter::Inch);
    const double scale = FitScale(design, printable.size()) * image.logicalDpiX() / PixelsPerInch;
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, image);
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        SetError(error, QString::fromUtf8(MsgJobNotCompleted));
        return false;
    }
    return true;
}

void SetUpPage(QWidget* page, int width, int height)
{
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->resize(TwipsToPixels(width), TwipsToPixels(height));
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
}

QString PrintedDateLine(const QDateTime& now)
{
    return QStringLiteral("Date: ") + DateText(now.date()) + QStringLiteral(",  Time: ") +
           TimeText(now.time());
}
