/*
 * The large help viewer: a title strip, a read-only text area and a Close button placed in twips,
 * with its topic loaded through the Large viewer routines while the window is built. Close always
 * resets the strip, with no charts exception, then unloads the window and clears
 * WorkflowState.HelpTopic.
 */
#include "core/frmHelp3.h"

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

frmHelp3::frmHelp3()
{
    SetSizeTwips(9030, 6360);

    Label1 = new TitleStrip(QString(), this);
    Label1->setFont(SansFont(9.75, true));
    // Starting at -15 with a height of 255, the strip ends at 240, exactly where the text area
    // begins.
    PlaceTwips(Label1, 0, -15, 9015, 255);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setReadOnly(true);
    PlaceTwips(RichTextBox1, 0, 240, 9000, 5490);

    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setFont(SansFont(8.25, true));
    cmdClose->setDefault(true);
    PlaceTwips(cmdClose, 4170, 5880, 855, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp3::cmdClose_Click);

    // Load: centred, the text area on the system's window background, then the topic's text.
    SetHourglass();
    CentreOnScreen();
    QPalette p = RichTextBox1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    RichTextBox1->setPalette(p);
    SetFile();
    RestorePointer();
    cmdClose->setFocus();
}

void frmHelp3::ResetColour()
{
    ResetHelpStrip(HelpViewer::Large);
}

void frmHelp3::SetFile()
{
    LoadHelpTopic(HelpViewer::Large, Label1, RichTextBox1);
}

void frmHelp3::cmdClose_Click()
{
    ResetColour();
    Form<frmHelp3>::Unload();
    WorkflowState.HelpTopic.clear();
}
