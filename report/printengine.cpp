#include "report/printengine.h"

#include "model/messages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrinter>

namespace
{
constexpr double TwipsPerPoint = 20;
constexpr double TwipsPerInch = 1440;
// The average character width of Arial, in font units of its 2048-unit em. Qt's own average for
// Liberation Sans (which has Arial's widths) is wider and would push the last columns off the page.
constexpr double AverageCharUnits = 904;
constexpr double UnitsPerEm = 2048;

// A printer that ended its job in error or aborted it; other devices report through QPainter.
bool DeviceFailed(QPagedPaintDevice& device)
{
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        return printer->printerState() == QPrinter::Error ||
               printer->printerState() == QPrinter::Aborted;
    return false;
}
} // namespace

QFont ReportPrinter::ReportFont(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Sized in the painter's units (twips), so the painter's scale is the only one applied.
    font.setPixelSize(qRound(points * TwipsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double ReportPrinter::ColumnWidth(double points)
{
    return points * TwipsPerPoint * AverageCharUnits / UnitsPerEm;
}

ReportPrinter::ReportPrinter(QPagedPaintDevice& device) : device_(device), font_(ReportFont(10)) {}

bool ReportPrinter::Begin(QString* error)
{
    if (!painter_.begin(&device_) || DeviceFailed(device_)) {
        if (painter_.isActive())
            painter_.end();
        if (error)
            *error = QString::fromUtf8(MsgJobNotAccepted);
        return false;
    }
    painter_.scale(device_.logicalDpiX() / TwipsPerInch, device_.logicalDpiY() / TwipsPerInch);
    painter_.setPen(Qt::black);
    painter_.setFont(font_);
    x_ = y_ = 0;
    return true;
}

bool ReportPrinter::End(QString* error)
{
    const bool ended = painter_.end();
    if (!ended || DeviceFailed(device_)) {
        if (error)
            *error = QString::fromUtf8(MsgJobNotCompleted);
        return false;
    }
    return true;
}

bool ReportPrinter::NewPage(QString* error)
{
    if (!device_.newPage() || DeviceFailed(device_)) {
        if (error)
            *error = QString::fromUtf8(MsgNoNewPage);
        return false;
    }
    return true;
}

void ReportPrinter::SetSize(double points)
{
    points_ = points;
    QFont font = ReportFont(points);
    font.setItalic(font_.italic());
    font.setUnderline(font_.underline());
    font_ = font;
    painter_.setFont(font_);
}

void ReportPrinter::SetItalic(bool on)
{
    font_.setItalic(on);
    painter_.setFont(font_);
}

void ReportPrinter::SetUnderline(bool on)
{
    font_.setUnderline(on);
    painter_.setFont(font_);
}

void ReportPrinter::Col(int n)
{
    const double start = (n - 1) * ColumnWidth(points_);
    if (x_ > start)
        EndLine();
    x_ = start;
}

void ReportPrinter::Text(const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font_);
    // drawText places the baseline; the line's top is the print position.
    painter_.drawText(QPointF(x_, y_ + metrics.ascent()), text);
    x_ += metrics.horizontalAdvance(text);
}

void ReportPrinter::EndLine()
{
    x_ = 0;
    y_ += LineHeight();
}

double ReportPrinter::LineHeight() const
{
    return QFontMetricsF(font_).height();
}
