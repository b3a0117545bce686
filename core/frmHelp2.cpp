/*
 * A small help viewer: a title strip, a read-only text area and a Close button placed in twips,
 * with its topic loaded through the Small viewer routines while the window is built. Close resets
 * the caller's strip, except after the charts topic, then unloads the window and clears
 * WorkflowState.HelpTopic.
 */
#include "core/frmHelp2.h"

#include "core/helpviewers.h"
#include "core/model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

frmHelp2::frmHelp2()
{
    SetSizeTwips(6405, 4710);

    // The strip starts without a title; it is handed to LoadHelpTopic along with the text area.
    Label1 = new TitleStrip(QString(), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, 0, 6375, 255);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setReadOnly(true);
    PlaceTwips(RichTextBox1, 0, 240, 6375, 3855);

    Command1 = new QPushButton(QStringLiteral("C&lose"), this);
    Command1->setFont(SansFont(8.25, true));
    Command1->setDefault(true);
    PlaceTwips(Command1, 2760, 4200, 855, 375);
    connect(Command1, &QPushButton::clicked, this, &frmHelp2::Command1_Click);

    // Load: centred, the text area on the system's window background, then the topic's text.
    SetHourglass();
    CentreOnScreen();
    QPalette p = RichTextBox1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    RichTextBox1->setPalette(p);
    SetFile();
    RestorePointer();
    Command1->setFocus();
}

void frmHelp2::ResetColour()
{
    ResetHelpStrip(HelpViewer::Small);
}

void frmHelp2::SetFile()
{
    LoadHelpTopic(HelpViewer::Small, Label1, RichTextBox1);
}

void frmHelp2::Command1_Click()
{
    // After the charts window's help its strip stays grey until that window closes.
    if (WorkflowState.HelpTopic != "CHARTS")
        ResetColour();
    // The topic is tested above and cleared below, so the charts check sees the topic this viewer
    // showed.
    Form<frmHelp2>::Unload();
    WorkflowState.HelpTopic.clear();
}
