#include "help/frmHelpMain.h"

#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/forms.h"

#include <QPushButton>

frmHelpMain::frmHelpMain()
{
    const HelpViewerControls c = BuildHelpViewer(
        this, HelpViewer::Database, {8895, 6195, 0, 8910, 8910, 5280, 3945, 5685, 9.75});
    Label1 = c.title;
    RichTextBox1 = c.text;
    Command1 = c.close;
    connect(Command1, &QPushButton::clicked, this, &frmHelpMain::Command1_Click);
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
