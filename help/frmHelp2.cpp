#include "help/frmHelp2.h"

#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/forms.h"

#include <QPushButton>

frmHelp2::frmHelp2()
{
    const HelpViewerControls c = BuildHelpViewer(
        this, HelpViewer::Small, {6405, 4710, 0, 6375, 6375, 3855, 2760, 4200, 8.25});
    Label1 = c.title;
    RichTextBox1 = c.text;
    Command1 = c.close;
    connect(Command1, &QPushButton::clicked, this, &frmHelp2::Command1_Click);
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
    Form<frmHelp2>::Unload();
    WorkflowState.HelpTopic.clear();
}
