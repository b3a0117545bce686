#include "report/printerseam.h"

#include "model/messages.h"
#include "platform/qtext.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace
{

// The printer that the user's environment makes the default, read as the print system reads it:
// LPDEST, else PRINTER unless that is "lp"; empty when neither names one.
QString PrinterAskedFor()
{
    const QString lpdest = qEnvironmentVariable("LPDEST");
    if (!lpdest.isEmpty())
        return lpdest;
    const QString printer = qEnvironmentVariable("PRINTER");
    return printer == QStringLiteral("lp") ? QString() : printer;
}

std::unique_ptr<QPrinter> DefaultPrinter(PrintPart part, QString* error)
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // A default named in the environment that is not there hides the system's own default.
        const QString asked = PrinterAskedFor();
        if (error)
            *error = Q(!asked.isEmpty() && QPrinterInfo::printerInfo(asked).isNull()
                           ? MsgDefaultPrinterMissing(asked.toStdString())
                           : std::string(MsgNoDefaultPrinter));
        return nullptr;
    }
    // The default printer with its own paper, orientation and margins. The calculation text is
    // laid out at the screen's resolution, as its text box lays it out.
    return std::make_unique<QPrinter>(part == PrintPart::Calculations ? QPrinter::ScreenResolution
                                                                      : QPrinter::HighResolution);
}

PrinterSource& Source()
{
    static PrinterSource source;
    return source;
}

// The system's print system, asked through libcups.
class CupsPrintSystem : public PrintSystem
{
public:
    bool State(const QString& queue, QueueState* state, QString* error) override
    {
        const QByteArray name = queue.toUtf8();
        const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
            cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr),
            [](cups_dest_t* d) { cupsFreeDests(1, d); });
        *state = QueueState();
        if (!dest) {
            // No queue of that name, as opposed to a print system that could not be reached.
            const ipp_status_t status = cupsLastError();
            if (status == IPP_STATUS_ERROR_NOT_FOUND || status < IPP_STATUS_ERROR_BAD_REQUEST)
                return true;
            *error = QString::fromUtf8(cupsLastErrorString());
            return false;
        }
        state->known = true;
        const auto option = [&](const char* key) -> QByteArray {
            return cupsGetOption(key, dest->num_options, dest->options);
        };
        // A queue found on the network may not say; it is taken as taking jobs.
        const QByteArray accepting = option("printer-is-accepting-jobs");
        state->accepting = accepting.isEmpty() || accepting == "true" || accepting == "1";
        state->stopped = option("printer-state").toInt() == IPP_PSTATE_STOPPED;
        if (!state->accepting || state->stopped)
            state->reason =
                Message(option("printer-uri-supported"), option("printer-state-reasons"));
        return true;
    }

    QueueJob NewestJob(const QString& queue) override
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1,
                                       CUPS_WHICHJOBS_ALL);
        QueueJob newest;
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id > newest.id)
                newest = {jobs[i].id, QString::fromUtf8(jobs[i].title)};
        }
        cupsFreeJobs(count, jobs);
        return newest;
    }

private:
    // The queue's state message (the reason given when it was stopped or set to refuse jobs),
    // else its state reasons.
    static QString Message(const QByteArray& uri, const QByteArray& reasons)
    {
        QString message;
        if (!uri.isEmpty()) {
            ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                         uri.constData());
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         nullptr, "printer-state-message");
            // cupsDoRequest frees the request.
            const std::unique_ptr<ipp_t, void (*)(ipp_t*)> response(
                cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), ippDelete);
            if (ipp_attribute_t* attr =
                    response
                        ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)
                        : nullptr)
                message = QString::fromUtf8(ippGetString(attr, 0, nullptr)).trimmed();
        }
        if (message.isEmpty() && reasons != "none")
            message = QString::fromUtf8(reasons);
        return message;
    }
};

std::unique_ptr<PrintSystem>& System()
{
    static std::unique_ptr<PrintSystem> system;
    if (!system)
        system = std::make_unique<CupsPrintSystem>();
    return system;
}

bool Fail(QString* error, const std::string& text)
{
    if (error)
        *error = Q(text);
    return false;
}

// A PDF file that was written to its end: it ends with the end-of-file mark.
bool FileComplete(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.size() == 0 || !file.open(QIODevice::ReadOnly))
        return false;
    file.seek(std::max<qint64>(0, info.size() - 64));
    return file.readAll().trimmed().endsWith("%%EOF");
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

QString PrintSystem::QueueOf(const QPrinter& printer) const
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return QString();
    return printer.printerName();
}

void SetPrintSystem(std::unique_ptr<PrintSystem> system)
{
    System() = std::move(system);
}

bool SendJob(QPrinter& printer, const QString& title, const JobDrawing& draw, QString* error)
{
    printer.setDocName(title);
    PrintSystem& system = *System();
    const QString queue = system.QueueOf(printer);
    QueueJob before;
    if (!queue.isEmpty()) {
        QueueState state;
        QString reason;
        if (!system.State(queue, &state, &reason))
            return Fail(error,
                        MsgPrintSystemUnreachable(queue.toStdString(), reason.toStdString()));
        if (!state.known)
            return Fail(error, MsgPrinterUnknown(queue.toStdString()));
        if (!state.accepting)
            return Fail(error,
                        MsgPrinterRefusesJobs(queue.toStdString(), state.reason.toStdString()));
        if (state.stopped)
            return Fail(error, MsgPrinterStopped(queue.toStdString(), state.reason.toStdString()));
        before = system.NewestJob(queue);
    }
    if (!draw(printer, error))
        return false;
    if (!queue.isEmpty()) {
        const QueueJob after = system.NewestJob(queue);
        if (after.id <= before.id || after.title != title)
            return Fail(error, MsgJobNotTaken(queue.toStdString()));
    }
    const QString file = printer.outputFileName();
    if (!file.isEmpty() && !FileComplete(file))
        return Fail(error, MsgFileIncomplete(file.toStdString()));
    return true;
}

QString JobTitle(PrintPart part, const std::string& simName)
{
    static const char* const parts[] = {"Report", "Diagram", "Charts", "Calculations"};
    QString title = QStringLiteral("Tarnel - ") + QLatin1String(parts[int(part)]);
    // Letters, digits and a few marks; anything else (a slash, a quote) becomes a blank.
    QString name;
    for (const QChar c : QString::fromStdString(simName))
        name += c.isLetterOrNumber() || QStringLiteral(" -_.,()").contains(c) ? c : QChar(' ');
    name = name.simplified().left(40).trimmed();
    if (!name.isEmpty())
        title += QStringLiteral(" - ") + name;
    return title;
}
