// The chemical window's data side over a table Chemicals of 100,000 rows: opening the window
// (record set opened, name list filled, first row shown) and one name search.
#include "chemical/frmChemProp.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{

constexpr int Rows = 100000;

// Builds the database once: the project's schema and seed rows, then generated type-1 rows.
const std::string& BigDatabase()
{
    static QTemporaryDir dir;
    static std::string path;
    if (!path.empty())
        return path;
    path = dir.filePath("TnChemDB.db").toStdString();
    std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/DataFile/TnChemDB.sql");
    std::stringstream sql;
    sql << in.rdbuf();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h,"
        " HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)"
        " VALUES (?1, 1, ?2, 25, 17, 17, 170, 1700, 170, 550, 1700, 2.5, 100, 10, 50)",
        -1, &st, nullptr);
    for (int i = 12; i < Rows; ++i) {
        const std::string name = "Generated Chemical " + std::to_string(i);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, 100.0 + i % 500);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void Prepare()
{
    // The window needs an application object; the benchmarks' main makes none.
    static int argc = 1;
    static char name[] = "tarnel_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    InitMessages();
    ProgramSetup.ChemDBPath = BigDatabase();
    ProgramSetup.DegreeSign = "\u00B0";
    ProgramSetup.CubedSign = "\u00B3";
    MsgBoxLog::StartScript();
}

void BM_OpenChemicalWindow(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        frmChemProp* w = Form<frmChemProp>::Get();
        w->Form_Load();
        benchmark::DoNotOptimize(w->cboChemName->count());
        state.PauseTiming();
        Form<frmChemProp>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChemicalWindow)->Unit(benchmark::kMillisecond);

// The name typed is the last row's (found after walking the whole table) or none at all.
void BM_SearchChemDB(benchmark::State& state)
{
    Prepare();
    frmChemProp* w = Form<frmChemProp>::Get();
    w->Form_Load();
    const QString name =
        state.range(0) ? QString("generated chemical %1").arg(Rows - 1) : QString("Not Stored");
    w->cboChemName->setEditText(name);
    for (auto _ : state) {
        w->Search_ChemDB();
        benchmark::DoNotOptimize(w->ChemNameFound);
    }
    Form<frmChemProp>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SearchChemDB)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
