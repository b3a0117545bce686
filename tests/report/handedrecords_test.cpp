// The file, the printed report, the printed pages and the print dialog show the records they are
// handed, and read no shared record behind them.
#include "platform/forms.h"
#include "report/csvexport.h"
#include "report/frmChartPrint.h"
#include "report/frmDiagPrt.h"
#include "report/frmPrint.h"
#include "report/reportpages.h"
#include "tests/report/fixture.h"
#include "tests/report/recorder.h"
#include "tests/support/copiedrecords.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

namespace
{

const QDateTime When(QDate(2026, 12, 16), QTime(8, 3, 12));

QByteArray Png(QWidget& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.grab().save(&buffer, "PNG");
    return bytes;
}

// What each output shows of the records it is handed (and the print dialog of the identification).
struct Output {
    const char* name;
    std::function<QByteArray(const SimulationRecords&, SimulationIdRec&)> shown;
};

const Output Outputs[] = {
    {"file",
     [](const SimulationRecords& r, SimulationIdRec&) { return BuildSimulationCsv(r, When); }},
    {"report",
     [](const SimulationRecords& r, SimulationIdRec&) {
         RecordingDevice device(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Point));
         EXPECT_TRUE(PrintReport(device, r, true, When, nullptr));
         QByteArray drawn;
         for (const Drawn& d : device.Items())
             drawn += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                          .arg(d.page)
                          .arg(d.left)
                          .arg(d.baseline)
                          .arg(d.points)
                          .arg(d.italic)
                          .arg(d.text)
                          .toUtf8();
         return drawn;
     }},
    {"diagram page",
     [](const SimulationRecords& r, SimulationIdRec&) {
         frmDiagPrt page(r, true, When);
         return Png(page);
     }},
    {"chart page",
     [](const SimulationRecords& r, SimulationIdRec&) {
         frmChartPrint page(r, true, When);
         return Png(page);
     }},
    {"print dialog",
     [](const SimulationRecords& r, SimulationIdRec& identification) {
         frmPrint* dialog = Form<frmPrint>::Get(r, identification);
         const QString shown = dialog->lblChemName->text() + "|" + dialog->lblEnvName->text() +
                               "|" + dialog->txtSimID->text() + "|" + dialog->txtComments->text();
         Form<frmPrint>::Unload();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         return shown.toUtf8();
     }},
};

// Handed a copy of the records while the shared records stand cleared, each output shows exactly
// what it shows handed the shared records themselves.
TEST(HandedRecords, EveryPrintedOrSavedOutputShowsTheRecordsItIsHanded)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Output& o : Outputs) {
        SCOPED_TRACE(o.name);
        FillSimulation(1);
        // Shown once before: the diagram page's drawing draws its own words a shade differently
        // the first time a process draws them.
        o.shown(SharedRecords(), SimulationId);
        const QByteArray shared = o.shown(SharedRecords(), SimulationId);
        CopiedRecords copy;
        ResetModelState();
        EXPECT_TRUE(o.shown(copy.Bound(), copy.sim) == shared);
    }
    ResetModelState();
    QLocale::setDefault(QLocale::system());
}

} // namespace
