// The chemical window's data side over a table Chemicals of 100,000 rows: what a user meets the
// first time (the window's first opening and the first drop-down of its name list, each timed in
// a process of its own that has never built the window) and one name search. Every benchmark
// also checks that the database file is byte for byte what it was: reading writes nothing.
#include "app/connect.h"
#include "app/frmMain.h"
#include "chemical/frmChemProp.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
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

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The database file as it was made, before any window read it.
const std::string& MadeBytes()
{
    static const std::string bytes = FileBytes(BigDatabase());
    return bytes;
}

bool FileUnchanged()
{
    return FileBytes(BigDatabase()) == MadeBytes();
}

void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void Prepare()
{
    // The window needs an application object; the benchmarks' main makes none.
    static int argc = 1;
    static char name[] = "tarnel_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        UseOffscreenPlatform();
        new QApplication(argc, argv);
    }
    InitMessages();
    ProgramSetup.ChemDBPath = BigDatabase();
    MadeBytes();
    ProgramSetup.DegreeSign = "\u00B0";
    ProgramSetup.CubedSign = "\u00B3";
    MsgBoxLog::StartScript();
}

// --- Measured in a process of its own ----------------------------------------------------------

constexpr const char* FirstOpening = "--first-opening";
constexpr const char* FirstDropDown = "--first-drop-down";

// Calls `then` once, after the first paint of a widget for which `painted` holds has been done.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(std::function<bool(QWidget*)> painted, std::function<void()> then)
        : painted_(std::move(painted)), then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            painted_(static_cast<QWidget*>(watched))) {
            done_ = true;
            QTimer::singleShot(0, qApp, then_);
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> painted_;
    std::function<void()> then_;
    bool done_ = false;
};

bool IsChemicalWindow(QWidget* w)
{
    return qobject_cast<frmChemProp*>(w->window()) != nullptr;
}

// The program as the user starts it: the main window on the screen, then its Chemical
// Properties button. Prints the milliseconds from the button to the chemical window painted on
// the screen, or to its name list dropped down and painted; no message box may have been shown.
int MeasureFirstTime(int argc, char** argv)
{
    const bool dropDown = std::strcmp(argv[1], FirstDropDown) == 0;
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    ConnectWindows();
    frmMain* main = Form<frmMain>::Get();
    {
        AfterFirstPaint shown([main](QWidget* w) { return w->window() == main; },
                              [] { qApp->exit(); });
        main->show();
        app.exec();
    }
    ProgramSetup.ChemDBPath = argv[2];
    MsgBoxLog::StartScript();

    QElapsedTimer timer;
    qint64 elapsed = -1;
    auto stop = [&elapsed, &timer] {
        elapsed = timer.nsecsElapsed();
        QComboBox* box = Form<frmChemProp>::Get()->cboChemName;
        box->hidePopup();
        box->window()->hide();
    };
    auto dropDownList = [&timer] {
        timer.start();
        Form<frmChemProp>::Get()->cboChemName->showPopup();
    };
    AfterFirstPaint listShown(
        [](QWidget* w) {
            return w->window()->windowType() == Qt::Popup &&
                   IsChemicalWindow(w->window()->parentWidget());
        },
        stop);
    AfterFirstPaint windowShown(IsChemicalWindow, dropDown ? std::function<void()>(dropDownList)
                                                           : std::function<void()>(stop));
    timer.start();
    main->cmdChemP_Click();
    if (elapsed < 0 || !MsgBoxLog::Shown().empty())
        return 1;
    std::printf("%.6f\n", double(elapsed) / 1e6);
    return 0;
}

// Runs the measurement in a new process of this program; the time it took in milliseconds, or
// nothing when it failed.
std::optional<double> RunFreshProcess(const char* what)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {what, QString::fromStdString(BigDatabase())});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return ms;
}

void MeasureFresh(benchmark::State& state, const char* what)
{
    Prepare();
    double worst = 0;
    for (auto _ : state) {
        const std::optional<double> ms = RunFreshProcess(what);
        if (!ms) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        worst = std::max(worst, *ms);
        state.SetIterationTime(*ms / 1000);
    }
    state.counters["worst_ms"] = worst;
    if (!FileUnchanged())
        state.SkipWithError("the database file changed");
}

void BM_FirstOpeningOfChemicalWindow(benchmark::State& state)
{
    MeasureFresh(state, FirstOpening);
}
BENCHMARK(BM_FirstOpeningOfChemicalWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_FirstDropDownOfNameList(benchmark::State& state)
{
    MeasureFresh(state, FirstDropDown);
}
BENCHMARK(BM_FirstDropDownOfNameList)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The name typed is the last row's (found after walking the whole table) or none at all.
void BM_SearchChemDB(benchmark::State& state)
{
    Prepare();
    frmChemProp* w = Form<frmChemProp>::Get();
    w->Form_Load();
    const QString name =
        state.range(0) ? QString("generated chemical %1").arg(Rows - 1) : QString("Not Stored");
    w->cboChemName->setEditText(name);
    SeekResult seek = SeekResult::Failed;
    for (auto _ : state) {
        seek = w->Search_ChemDB();
        benchmark::DoNotOptimize(seek);
    }
    if ((seek == SeekResult::Found) != (state.range(0) != 0))
        state.SkipWithError("the search gave the wrong answer");
    Form<frmChemProp>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!FileUnchanged())
        state.SkipWithError("the database file changed");
}
BENCHMARK(BM_SearchChemDB)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 &&
        (std::strcmp(argv[1], FirstOpening) == 0 || std::strcmp(argv[1], FirstDropDown) == 0))
        return MeasureFirstTime(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
