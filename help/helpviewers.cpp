/*
 * Holds the fixed table of help topics and answers lookups into it by key. It picks which of the
 * three viewer forms to open for WorkflowState.HelpTopic. It keeps a map from topic key to a
 * registered title strip, held by QPointer. The help folder is a static that a setter can
 * override, and ShowRtfFile reads one file from it into a text area.
 */
#include "help/helpviewers.h"

#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/programfolder.h"
#include "platform/rtf.h"
#include "platform/titlestrip.h"

#include <QFile>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <array>
#include <map>

namespace
{
using enum HelpViewer;

// The keys are all different, and FindHelpTopic returns the first exact match; the last field says
// whether closing the viewer puts the caller's strip back.
constexpr std::array<HelpTopicInfo, 15> topics{{
    {"MAIN", Large, "Help  -  General Program Information", "General.rtf", false},
    {"SIM_ID", Small, "Help  -  Simulation ID", "SimID.rtf", true},
    {"CHEMPROP", Large, "Help  -  Chemical Properties", "ChemProp.rtf", true},
    {"ENVPROP", Large, "Help - Environment Properties", "EnvProp.rtf", true},
    {"EMISSIONS", Large, "Help  -  Emissions and Inflows", "Emis.rtf", true},
    {"CHEMPARA", Large, "Help  -  Chemical Parameters", "ChemPara.rtf", true},
    {"SIMPARA", Small, "Help  -  Environmental Parameters", "EnvPara.rtf", true},
    {"RESULTS", Large, "Help  -  Results", "Results.rtf", true},
    {"DIAG", Small, "Help  -  Diagram", "Diag.rtf", false},
    // The charts window keeps its strip grey until it closes.
    {"CHARTS", Small, "Help  -  Charts", "Charts.rtf", false},
    {"PRINT", Large, "Help  -  Print Simulation", "Print.rtf", true},
    {"NEWFEAT", Large, "New Features", "NewFeat.rtf", false},
    {"ChemDB_OP", Database, "Help  -  Database Addition/Change/Deletion", "ChemDBOps.rtf", true},
    {"EnvDB_OP", Database, "Help  -  Database Addition/Change/Deletion", "EnvDBOps.rtf", true},
    {"ChemDBMessS", Database, "Help  -  Database Message (Save)", "ChemDBMessS.rtf", true},
}};

// Built on first call; a QPointer turns null once its strip is deleted, so a lookup then yields
// nullptr, not a dangling pointer.
std::map<std::string, QPointer<TitleStrip>>& strips()
{
    static std::map<std::string, QPointer<TitleStrip>> s;
    return s;
}

QString& helpFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

const HelpTopicInfo* FindHelpTopic(const std::string& key)
{
    // A linear scan over the 15 entries, comparing each std::string to the const char* key
    // exactly, so "main" does not find "MAIN".
    for (const HelpTopicInfo& t : topics)
        if (key == t.key)
            return &t;
    return nullptr;
}

const HelpTopicInfo* FindHelpTopic(const std::string& key, HelpViewer viewer)
{
    // E.g. "DIAG" with Large gives nullptr, because the DIAG topic belongs to the small viewer.
    const HelpTopicInfo* t = FindHelpTopic(key);
    return t && t->viewer == viewer ? t : nullptr;
}

void ShowHelpViewer()
{
    const HelpTopicInfo* t = FindHelpTopic(WorkflowState.HelpTopic);
    // An empty key, as left after a viewer closes, also falls back to Large here.
    switch (t ? t->viewer : Large) {
    case Large:
        Form<frmHelp3>::Get()->ShowModal();
        break;
    case Database:
        Form<frmHelpMain>::Get()->ShowModal();
        break;
    case Small:
        Form<frmHelp2>::Get()->ShowModal();
        break;
    }
}

void RegisterHelpStrip(const std::string& topicKey, TitleStrip* strip)
{
    // A second registration under the same key replaces the first strip.
    strips()[topicKey] = strip;
}

TitleStrip* HelpStrip(const std::string& topicKey)
{
    // find, not operator[], so looking up an unregistered key adds nothing to the map.
    auto it = strips().find(topicKey);
    return it == strips().end() ? nullptr : it->second.data();
}

QString HelpFolder()
{
    // Any non-empty override wins; setting an empty one brings back the program folder's HelpFile.
    if (!helpFolderOverride().isEmpty())
        return helpFolderOverride();
    return ProgramFolder() + QStringLiteral("/HelpFile");
}

void SetHelpFolder(const QString& folder)
{
    helpFolderOverride() = folder;
}

void ShowRtfFile(QTextEdit* text, const QString& path,
                 std::string (*unreadable)(const std::string& path))
{
    // Cleared first, so a failed load never leaves the previous topic's text in view.
    text->clear();
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    // The file is read only after a successful open; a failed open leaves the content empty.
    const QByteArray content = opened ? file.readAll() : QByteArray();
    // trimmed() lets whitespace before the "{\rtf" header pass; an empty or plain-text file fails
    // the prefix test and gets the single fallback line instead.
    if (!opened || file.error() != QFileDevice::NoError ||
        !content.trimmed().startsWith("{\\rtf")) {
        text->setPlainText(QString::fromStdString(unreadable(path.toStdString())));
        return;
    }
    RtfToDocument(content, *text->document());
    text->moveCursor(QTextCursor::Start); // open at the top of the text
}
