// The help viewers: each key opens its viewer with its title and text, and closing the viewer
// puts the caller's strip back (or leaves it grey where it should), unloads it and clears the key.
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/colour.h"
#include "platform/forms.h"
#include "platform/rtf.h"
#include "platform/titlestrip.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

struct Seen {
    QString viewer;
    QString title;
    QString text;
    bool closeHasFocus = false;
    bool closedByEnter = false;
};

// Opens the viewer for `key` through ShowHelpViewer, records what it shows and closes it with
// Enter.
Seen OpenAndClose(const std::string& key)
{
    Seen seen;
    WorkflowState.HelpTopic = key;
    WhenModal([&seen](QWidget* w) {
        seen.viewer = QString::fromLatin1(w->metaObject()->className());
        auto* strip = w->findChild<TitleStrip*>();
        auto* text = w->findChild<QTextEdit*>();
        auto* close = w->findChild<QPushButton*>();
        seen.title = strip ? strip->text() : QString();
        seen.text = text ? text->toPlainText() : QString();
        seen.closeHasFocus = close && w->focusWidget() == close;
        QTest::keyClick(w, Qt::Key_Return);
        seen.closedByEnter = !w->isVisible();
        if (!seen.closedByEnter && close)
            close->click(); // keep the test from hanging
    });
    ShowHelpViewer();
    QApplication::processEvents(); // lets the unloaded viewer go
    return seen;
}

struct TopicCase {
    std::string key;
    const char* viewer;
    const char* title;
    const char* file;
    bool resets; // the caller's strip is back to normal after the close
};

const TopicCase topicCases[] = {
    {"MAIN", "frmHelp3", "Help  -  General Program Information", "General.rtf", false},
    {"SIM_ID", "frmHelp2", "Help  -  Simulation ID", "SimID.rtf", true},
    {"CHEMPROP", "frmHelp3", "Help  -  Chemical Properties", "ChemProp.rtf", true},
    {"ENVPROP", "frmHelp3", "Help - Environment Properties", "EnvProp.rtf", true},
    {"EMISSIONS", "frmHelp3", "Help  -  Emissions and Inflows", "Emis.rtf", true},
    {"CHEMPARA", "frmHelp3", "Help  -  Chemical Parameters", "ChemPara.rtf", true},
    {"SIMPARA", "frmHelp2", "Help  -  Environmental Parameters", "EnvPara.rtf", true},
    {"RESULTS", "frmHelp3", "Help  -  Results", "Results.rtf", true},
    {"DIAG", "frmHelp2", "Help  -  Diagram", "Diag.rtf", false},
    {"CHARTS", "frmHelp2", "Help  -  Charts", "Charts.rtf", false},
    {"PRINT", "frmHelp3", "Help  -  Print Simulation", "Print.rtf", true},
    {"NEWFEAT", "frmHelp3", "New Features", "NewFeat.rtf", false},
    {"ChemDB_OP", "frmHelpMain", "Help  -  Database Addition/Change/Deletion", "ChemDBOps.rtf",
     true},
    {"EnvDB_OP", "frmHelpMain", "Help  -  Database Addition/Change/Deletion", "EnvDBOps.rtf", true},
    {"ChemDBMessS", "frmHelpMain", "Help  -  Database Message (Save)", "ChemDBMessS.rtf", true},
};

class HelpViewers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetModelState();
        SetHelpFolder(QString());
    }
    void TearDown() override { SetHelpFolder(QString()); }
};

TEST_F(HelpViewers, EveryKeyOpensItsViewerAndRestoresItsCallersStrip)
{
    for (const TopicCase& c : topicCases) {
        SCOPED_TRACE(c.key);
        // Every key's strip is registered and grey, so a viewer resetting the wrong one shows.
        std::vector<std::unique_ptr<TitleStrip>> strips;
        for (const TopicCase& other : topicCases) {
            strips.push_back(std::make_unique<TitleStrip>(QStringLiteral("strip")));
            strips.back()->SetGrey();
            RegisterHelpStrip(other.key, strips.back().get());
        }

        const Seen seen = OpenAndClose(c.key);

        EXPECT_EQ(seen.viewer, QString::fromLatin1(c.viewer));
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        QTextDocument expected;
        ASSERT_TRUE(LoadRtfFile(QStringLiteral(TARNEL_BIN_DIR "/HelpFile/") + c.file, expected));
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(seen.text, expected.toPlainText());
        EXPECT_TRUE(seen.closeHasFocus);
        EXPECT_TRUE(seen.closedByEnter);
        EXPECT_TRUE(WorkflowState.HelpTopic.empty());
        EXPECT_FALSE(Form<frmHelp3>::Loaded() || Form<frmHelp2>::Loaded() ||
                     Form<frmHelpMain>::Loaded());
        for (size_t i = 0; i < std::size(topicCases); ++i) {
            const bool shouldBeNormal = topicCases[i].key == c.key && c.resets;
            EXPECT_EQ(strips[i]->BackColor(), shouldBeNormal ? TitleStripColour : TitleStripGrey)
                << "strip of " << topicCases[i].key;
        }
    }
}

// A viewer given a key it does not show (other letter case, another viewer's key, nothing):
// empty title and text, no strip reset, and it still closes and clears the key.
TEST_F(HelpViewers, UnknownKeyShowsAnEmptyViewerThatCloses)
{
    TitleStrip strip(QStringLiteral("Chemical Properties"));
    RegisterHelpStrip("CHEMPROP", &strip);
    RegisterHelpStrip("SIM_ID", &strip);
    RegisterHelpStrip("ChemDB_OP", &strip);

    struct Case {
        std::string key;
        std::function<DialogBase*()> open;
    };
    const Case cases[] = {
        {"chemprop", [] { return Form<frmHelp3>::Get(); }},
        {"SIM_ID", [] { return Form<frmHelp3>::Get(); }},
        {"CHEMPROP", [] { return Form<frmHelp2>::Get(); }},
        {"ChemDB_OP", [] { return Form<frmHelp2>::Get(); }},
        {"CHEMPROP", [] { return Form<frmHelpMain>::Get(); }},
        {"", [] { return Form<frmHelpMain>::Get(); }},
        {"Chemprop", nullptr}, // through ShowHelpViewer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        strip.SetGrey();
        Seen seen;
        if (c.open) {
            WorkflowState.HelpTopic = c.key;
            WhenModal([&seen](QWidget* w) {
                seen.title = w->findChild<TitleStrip*>()->text();
                seen.text = w->findChild<QTextEdit*>()->toPlainText();
                w->findChild<QPushButton*>()->click();
                seen.closedByEnter = !w->isVisible();
            });
            c.open()->ShowModal();
            QApplication::processEvents();
        } else {
            seen = OpenAndClose(c.key);
        }
        EXPECT_TRUE(seen.title.isEmpty());
        EXPECT_TRUE(seen.text.isEmpty());
        EXPECT_TRUE(seen.closedByEnter);
        EXPECT_TRUE(strip.IsGrey());
        EXPECT_TRUE(WorkflowState.HelpTopic.empty());
    }
}

// A help file that is missing, cannot be read or is not RTF: the viewer shows its title and, in
// its text area, one line naming the file and saying that it could not be read; it closes
// normally.
TEST_F(HelpViewers, MissingOrBrokenFileIsNamedInTheTextArea)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile broken(dir.filePath(QStringLiteral("ChemProp.rtf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an rtf file {\\b unbalanced");
    broken.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("SimID.rtf"))); // a folder, not a file
    SetHelpFolder(dir.path());                                        // ChemDBMessS.rtf is missing

    for (const std::string key : {"CHEMPROP", "SIM_ID", "ChemDBMessS"}) {
        SCOPED_TRACE(key);
        TitleStrip strip(QStringLiteral("strip"));
        strip.SetGrey();
        RegisterHelpStrip(key, &strip);
        const Seen seen = OpenAndClose(key);
        const HelpTopicInfo* topic = FindHelpTopic(key);
        EXPECT_EQ(seen.title, QString::fromUtf8(topic->title));
        EXPECT_EQ(seen.text.toStdString(),
                  "The help file " + dir.filePath(QString::fromUtf8(topic->file)).toStdString() +
                      " could not be read.");
        EXPECT_TRUE(seen.closedByEnter);
        EXPECT_FALSE(strip.IsGrey());
        EXPECT_TRUE(WorkflowState.HelpTopic.empty());
    }
}

// The registry follows windows that come and go: a deleted strip is skipped, a new one replaces it.
TEST_F(HelpViewers, StripRegistrySurvivesWindowsComingAndGoing)
{
    auto first = std::make_unique<TitleStrip>(QStringLiteral("Print Simulation"));
    RegisterHelpStrip("PRINT", first.get());
    first.reset();
    EXPECT_EQ(HelpStrip("PRINT"), nullptr);
    OpenAndClose("PRINT"); // nothing to reset, nothing crashes

    TitleStrip second(QStringLiteral("Print Simulation"));
    second.SetGrey();
    RegisterHelpStrip("PRINT", &second);
    OpenAndClose("PRINT");
    EXPECT_FALSE(second.IsGrey());
}

} // namespace
