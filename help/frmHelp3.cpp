#include "help/frmHelp3.h"

#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/forms.h"

#include <QPushButton>

frmHelp3::frmHelp3()
{
    const HelpViewerControls c = BuildHelpViewer(
        this, HelpViewer::Large, {9030, 6360, -15, 9015, 9000, 5490, 4170, 5880, 8.25});
    Label1 = c.title;
    RichTextBox1 = c.text;
    cmdClose = c.close;
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp3::cmdClose_Click);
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
