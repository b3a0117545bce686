// The printed diagram and chart pages: each prints as one job on the printer it is given.
#pragma once

#include "model/model.h"

class QPrinter;
class QString;

// Prints the page of `records` as one job on `printer`; `withDate` is the print dialog's date
// choice. Returns false, with the reason in `error`, when the job could not start or finish.
bool PrintDiagramPage(QPrinter& printer, const SimulationRecords& records, bool withDate,
                      QString* error);
bool PrintChartPage(QPrinter& printer, const SimulationRecords& records, bool withDate,
                    QString* error);
