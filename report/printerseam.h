// Where each print job gets its printer: the system's default printer, unless a test hands in a
// source of its own (a PDF printer per job, or none).
#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QString;

// The parts of a simulation that print, each as a job of its own, in this order.
enum class PrintPart { Report, Diagram, Charts };

// A printer for the next job, or nullptr with the reason in `error` when there is none.
using PrinterSource = std::function<std::unique_ptr<QPrinter>(PrintPart part, QString* error)>;

std::unique_ptr<QPrinter> PrinterForJob(PrintPart part, QString* error);
// An empty source goes back to the default printer.
void SetPrinterSource(PrinterSource source);
