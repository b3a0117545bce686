#include "help/helpviewers.h"

#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "model/model.h"
#include "platform/dialogbase.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/programfolder.h"
#include "platform/rtf.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <array>
#include <map>

namespace
{
using enum HelpViewer;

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

// Reads an RTF help file into the text area. A file that cannot be read, or that is not RTF at
// all, leaves the text area empty.
void ShowRtfFile(QTextEdit* text, const QString& path)
{
    text->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError || !content.trimmed().startsWith("{\\rtf"))
        return;
    RtfToDocument(content, *text->document());
    text->moveCursor(QTextCursor::Start); // open at the top of the text
}
} // namespace

const HelpTopicInfo* FindHelpTopic(const std::string& key)
{
    for (const HelpTopicInfo& t : topics)
        if (key == t.key)
            return &t;
    return nullptr;
}

const HelpTopicInfo* FindHelpTopic(const std::string& key, HelpViewer viewer)
{
    const HelpTopicInfo* t = FindHelpTopic(key);
    return t && t->viewer == viewer ? t : nullptr;
}

void ShowHelpViewer()
{
    const HelpTopicInfo* t = FindHelpTopic(WorkflowState.HelpTopic);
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
    strips()[topicKey] = strip;
}

TitleStrip* HelpStrip(const std::string& topicKey)
{
    auto it = strips().find(topicKey);
    return it == strips().end() ? nullptr : it->second.data();
}

void LoadHelpTopic(HelpViewer viewer, TitleStrip* title, QTextEdit* text)
{
    const HelpTopicInfo* t = FindHelpTopic(WorkflowState.HelpTopic, viewer);
    if (!t)
        return;
    title->setText(QString::fromUtf8(t->title));
    ShowRtfFile(text, HelpFolder() + QLatin1Char('/') + QString::fromUtf8(t->file));
}

HelpViewerControls BuildHelpViewer(DialogBase* window, HelpViewer viewer, const HelpViewerLayout& l)
{
    window->SetSizeTwips(l.width, l.height);
    HelpViewerControls c{new TitleStrip(QString(), window), new QTextEdit(window),
                         new QPushButton(QStringLiteral("C&lose"), window)};
    c.title->setFont(SansFont(9.75, true));
    PlaceTwips(c.title, 0, l.stripTop, l.stripWidth, 255);
    c.text->setReadOnly(true);
    PlaceTwips(c.text, 0, 240, l.textWidth, l.textHeight);
    c.close->setFont(SansFont(l.closePoints, true));
    c.close->setDefault(true);
    PlaceTwips(c.close, l.closeLeft, l.closeTop, 855, 375);

    HourglassGuard busy;
    window->CentreOnScreen();
    QPalette p = c.text->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    c.text->setPalette(p);
    LoadHelpTopic(viewer, c.title, c.text);
    c.close->setFocus();
    return c;
}

void ResetHelpStrip(HelpViewer viewer)
{
    HourglassGuard busy;
    const HelpTopicInfo* t = FindHelpTopic(WorkflowState.HelpTopic, viewer);
    if (!t || !t->resetsStrip)
        return;
    if (TitleStrip* strip = HelpStrip(t->key))
        strip->SetNormal();
}

QString HelpFolder()
{
    if (!helpFolderOverride().isEmpty())
        return helpFolderOverride();
    return ProgramFolder() + QStringLiteral("/HelpFile");
}

void SetHelpFolder(const QString& folder)
{
    helpFolderOverride() = folder;
}
