// The printed report: three pages of tables from the records it is handed, printed as one job.
#pragma once

#include "model/model.h"

class QDateTime;
class QPagedPaintDevice;
class QString;
class ReportPrinter;

// Prints pages 1 to 3 on `device` and ends the job; page 1 carries the date and time of `now`
// when `withDate`. Returns false, with the reason in `error`, when the job could not start or
// finish.
bool PrintReport(QPagedPaintDevice& device, const SimulationRecords& records, bool withDate,
                 const QDateTime& now, QString* error);

// Title, identity, names and chemical parameters.
void PrintReportPage1(ReportPrinter& p, const SimulationRecords& records, bool withDate,
                      const QDateTime& now);
// Environment, mass balance and phase properties.
void PrintReportPage2(ReportPrinter& p, const SimulationRecords& records);
// Advection and reaction.
void PrintReportPage3(ReportPrinter& p, const SimulationRecords& records);
