// Where each print job gets its printer, and how a job is sent and checked. The printer is the
// system's default printer, unless a test hands in a source of its own (a PDF printer per job, or
// none); the print system that is asked about the printer's queue may be handed in likewise.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QPrinter;

// What prints, each as a job of its own: the parts of a simulation, in this order, and the
// calculation text.
enum class PrintPart { Report, Diagram, Charts, Calculations };

// A printer for the next job, or nullptr with the reason in `error` when there is none.
using PrinterSource = std::function<std::unique_ptr<QPrinter>(PrintPart part, QString* error)>;

std::unique_ptr<QPrinter> PrinterForJob(PrintPart part, QString* error);
// An empty source goes back to the default printer.
void SetPrinterSource(PrinterSource source);

// What the print system says of a queue.
struct QueueState {
    bool known = false;     // the print system has a queue of that name
    bool accepting = false; // it takes new jobs
    bool stopped = false;   // it holds its jobs instead of printing them
    QString reason;         // why, as the print system puts it; may be empty
};

// One job of a queue: its number (0 when there is none) and its title.
struct QueueJob {
    int id = 0;
    QString title;
};

// The print system behind the printers. Before a job it is asked whether the printer's queue
// takes jobs, and after it whether the job arrived: the printer itself does not tell.
class PrintSystem
{
public:
    virtual ~PrintSystem() = default;
    // The queue a job on `printer` goes to; empty when the job writes a file of its own.
    virtual QString QueueOf(const QPrinter& printer) const;
    // The state of `queue`; false, with the reason in `error`, when the print system cannot
    // be asked.
    virtual bool State(const QString& queue, QueueState* state, QString* error) = 0;
    // The newest of this user's jobs on `queue`, finished ones included.
    virtual QueueJob NewestJob(const QString& queue) = 0;
};

// Null goes back to the system's own print system.
void SetPrintSystem(std::unique_ptr<PrintSystem> system);

// Draws one job on a printer and ends it; false, with the reason, when it failed.
using JobDrawing = std::function<bool(QPrinter& printer, QString* error)>;

// Sends one job titled `title` on `printer`: refused, with the printer and the reason in `error`,
// when its queue does not take jobs; failed when the queue shows no new job afterwards, or when
// the file it writes is missing or incomplete.
bool SendJob(QPrinter& printer, const QString& title, const JobDrawing& draw, QString* error);

// The title of a part's job: the program, the part and, when there is one, the simulation's
// identifier, in characters that are safe in a file name.
QString JobTitle(PrintPart part, const std::string& simName);
