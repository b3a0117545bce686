#include "report/printerseam.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace
{

std::unique_ptr<QPrinter> DefaultPrinter(PrintPart, QString* error)
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        if (error)
            *error = QStringLiteral("No default printer is installed.");
        return nullptr;
    }
    // The default printer with its own paper, orientation and margins.
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

PrinterSource& Source()
{
    static PrinterSource source;
    return source;
}

} // namespace

std::unique_ptr<QPrinter> PrinterForJob(PrintPart part, QString* error)
{
    return Source() ? Source()(part, error) : DefaultPrinter(part, error);
}

void SetPrinterSource(PrinterSource source)
{
    Source() = std::move(source);
}
