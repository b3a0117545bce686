// Save To File on the main window: the file is written after Compute, the counter counts only
// complete saves, and a failed save leaves the earlier file as it was and says why.
#include "app/frmMain.h"
#include "model/engine.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "report/csvexport.h"
#include "tests/report/fixture.h"
#include "tests/support/unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> LinesOf(const QByteArray& bytes)
{
    return bytes.split('\n');
}

class SaveToFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        main = Form<frmMain>::Get();
        FillSimulation(1);
        SimulationId.SimComments = "Lake, first try";
        ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
        MsgBoxLog::StartScript();
    }
    void TearDown() override
    {
        frmMain::SetSaveNameSource(nullptr);
        MsgBoxLog::StopScript();
        Form<frmMain>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModelState();
    }
    void SaveAs(const QString& name)
    {
        frmMain::SetSaveNameSource([name](QFileDialog&) { return name; });
        main->cmdFile_Click();
    }

    QTemporaryDir dir;
    frmMain* main = nullptr;
};

TEST_F(SaveToFile, WritesTheComputedSimulationAndCountsTheSave)
{
    const QString name = dir.filePath("Sim1.csv");
    SaveAs(name);
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(WorkflowState.SimFileNo, 2);
    EXPECT_FALSE(HourglassShown());
    const QByteArray first = ReadAll(name);
    EXPECT_TRUE(first.startsWith("Tarnel Model\r\n"));
    EXPECT_TRUE(first.contains("\r\nAddition Description/Comments:,\"Lake, first try\"\r\n"));
    // The file is the export of the records, dated when it was written.
    QList<QByteArray> saved = LinesOf(first), built = LinesOf(BuildSimulationCsv(SharedRecords()));
    ASSERT_EQ(saved.size(), 131);
    ASSERT_EQ(built.size(), 131);
    EXPECT_TRUE(saved[5].startsWith("Date:,"));
    saved.removeAt(5);
    built.removeAt(5);
    EXPECT_EQ(saved, built);

    // Saving again to the same name replaces the file: a shorter simulation leaves nothing over.
    SimulationId = {};
    ChemParams.ChemType = 2;
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    SaveAs(name);
    EXPECT_EQ(WorkflowState.SimFileNo, 3);
    EXPECT_EQ(LinesOf(ReadAll(name)).size(), 117);
}

// However the dialog ends (a save, a cancel, a save that fails), the main window has the focus
// again, also where the window manager left it elsewhere when the dialog closed (as it may after
// the replace question).
TEST_F(SaveToFile, TheMainWindowTakesTheFocusBack)
{
    main->show();
    const struct {
        const char* what;
        QString name;
    } cases[] = {{"saved", dir.filePath("Sim1.csv")},
                 {"cancelled", QString()},
                 {"failed", dir.filePath("missing/Sim1.csv")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget elsewhere;
        frmMain::SetSaveNameSource([&](QFileDialog&) {
            elsewhere.show();
            elsewhere.activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return elsewhere.isActiveWindow(); }, 2000));
            return c.name;
        });
        main->cmdFile_Click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }, 2000));
    }
}

TEST_F(SaveToFile, FailureInAReadOnlyFolderKeepsTheFileAndTheCounter)
{
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const QString folder = dir.filePath("readonly");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString name = folder + "/Sim1.csv";
    const QByteArray old = "earlier file\r\n";
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_EQ(chmod(name.toLocal8Bit().constData(), 0666), 0);
    ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);

    {
        Unprivileged user;
        SaveAs(name);
    }
    chmod(folder.toLocal8Bit().constData(), 0755);

    EXPECT_EQ(ReadAll(name), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Sim1.csv"});
    EXPECT_EQ(WorkflowState.SimFileNo, 1);
    EXPECT_FALSE(HourglassShown());
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    const std::string text = MsgBoxLog::Shown()[0].text;
    const std::string shownName = QDir::toNativeSeparators(name).toStdString();
    ASSERT_NE(text.find(shownName), std::string::npos) << text;
    EXPECT_GT(text.size(), text.find(shownName) + shownName.size() + 4) << "no reason: " << text;
}

// Saves onto `name`, which is or links to `node`, a thing that is no regular file (of file type
// `kind`): the save is refused with a message that names the file and says why, the thing and the
// link are left as they were, nothing is left beside them and the save is not counted.
void ExpectRefused(const QString& name, const QString& node, mode_t kind)
{
    const QDir folder = QFileInfo(name).dir();
    const auto entries = [&folder] {
        return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
    };
    const QStringList before = entries();
    const bool linked = name != node;
    MsgBoxLog::StartScript();
    WorkflowState.SimFileNo = 1;
    frmMain::SetSaveNameSource([name](QFileDialog&) { return name; });
    Form<frmMain>::Get()->cmdFile_Click();

    struct stat st {
    };
    ASSERT_EQ(lstat(QFile::encodeName(node).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, kind) << "replaced";
    if (linked) {
        EXPECT_TRUE(QFileInfo(name).isSymLink()) << "the link was replaced";
    }
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(WorkflowState.SimFileNo, 1);
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Save To File");
    const std::string text = MsgBoxLog::Shown()[0].text;
    EXPECT_NE(text.find("\"" + QDir::toNativeSeparators(name).toStdString() + "\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("not a regular file"), std::string::npos) << text;
}

TEST_F(SaveToFile, ALinkToADeviceIsRefusedAndLeftAsItWas)
{
    // A node like /dev/full's, made in a scratch folder; only root may make one.
    const QString node = dir.filePath("full");
    if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node here (needs root)";
    const QString name = dir.filePath("Sim1.csv");
    ASSERT_TRUE(QFile::link(node, name));
    ExpectRefused(name, node, S_IFCHR);
}

TEST_F(SaveToFile, APipeOrAFolderIsRefusedAndLeftAsItWas)
{
    struct Case {
        const char* what;
        std::function<int(const char* path)> make;
        mode_t kind;
        bool linked; // saved through a symbolic link to it
    };
    const Case cases[] = {
        {"pipe", [](const char* p) { return mkfifo(p, 0666); }, S_IFIFO, false},
        {"link to a pipe", [](const char* p) { return mkfifo(p, 0666); }, S_IFIFO, true},
        {"link to a folder", [](const char* p) { return mkdir(p, 0755); }, S_IFDIR, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString node = folder.filePath("node");
        ASSERT_EQ(c.make(QFile::encodeName(node).constData()), 0);
        const QString name = c.linked ? folder.filePath("Sim1.csv") : node;
        if (c.linked) {
            ASSERT_TRUE(QFile::link(node, name));
        }
        ExpectRefused(name, node, c.kind);
    }
}

// A link to a regular file stays a link; its target gets the new export.
TEST_F(SaveToFile, ALinkToAFileStaysALinkAndItsTargetIsReplaced)
{
    const QString target = dir.filePath("target.csv");
    const QString name = dir.filePath("Sim1.csv");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier file\r\n");
    }
    ASSERT_TRUE(QFile::link(target, name));
    SaveAs(name);
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(WorkflowState.SimFileNo, 2);
    EXPECT_TRUE(QFileInfo(name).isSymLink());
    EXPECT_EQ(QFileInfo(name).symLinkTarget(), target);
    EXPECT_TRUE(ReadAll(target).startsWith("Tarnel Model\r\n"));
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{"Sim1.csv", "target.csv"}));
}

} // namespace
