#include "report/reportpages.h"

#include "report/printengine.h"

#include <QDateTime>
#include <QPagedPaintDevice>

bool PrintReport(QPagedPaintDevice& device, const SimulationRecords& records, bool withDate,
                 const QDateTime& now, QString* error)
{
    ReportPrinter p(device);
    if (!p.Begin(error))
        return false;
    PrintReportPage1(p, records, withDate, now);
    // Pages 2 and 3 keep the size in force at the end of the page before.
    if (!p.NewPage(error)) {
        p.End(nullptr);
        return false;
    }
    PrintReportPage2(p, records);
    if (!p.NewPage(error)) {
        p.End(nullptr);
        return false;
    }
    PrintReportPage3(p, records);
    return p.End(error);
}
