/*
 * The database help viewer: a title strip, a read-only text area and a Close button placed in
 * twips, with its topic loaded through the Database viewer routines while the window is built.
 * Close resets the caller's title strip, then unloads the window and clears
 * WorkflowState.HelpTopic.
 */
#include "core/frmHelpMain.h"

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

frmHelpMain::frmHelpMain()
{
    SetSizeTwips(8895, 6195);

    Label1 = new TitleStrip(QString(), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, 0, 8910, 255);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setReadOnly(true);
    PlaceTwips(RichTextBox1, 0, 240, 8910, 5280);

    Command1 = new QPushButton(QStringLiteral("C&lose"), this);
    // Unlike the other viewers' Close buttons, this one uses the 9.75-point bold face, the same as
    // the strip.
    Command1->setFont(SansFont(9.75, true));
    Command1->setDefault(true);
    PlaceTwips(Command1, 3945, 5685, 855, 375);
    connect(Command1, &QPushButton::clicked, this, &frmHelpMain::Command1_Click);

    // Load: centred, the text area on the system's window background, then the topic's text.
    SetHourglass();
    CentreOnScreen();
    QPalette p = RichTextBox1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    RichTextBox1->setPalette(p);
    LoadFile();
    RestorePointer();
    Command1->setFocus();
}

void frmHelpMain::ResetTitle()
{
    ResetHelpStrip(HelpViewer::Database);
}

void frmHelpMain::LoadFile()
{
    LoadHelpTopic(HelpViewer::Database, Label1, RichTextBox1);
}

void frmHelpMain::Command1_Click()
{
    ResetTitle();
    Form<frmHelpMain>::Unload();
    WorkflowState.HelpTopic.clear();
}
