// The small help viewer: simulation identity, environmental parameters, diagram and charts.
// Loading it reads WorkflowState.HelpTopic and shows that topic's title and text; its close
// button puts the caller's title strip back, unloads the viewer and clears the key.
#pragma once

#include "platform/dialogbase.h"

class QPushButton;
class QTextEdit;
class TitleStrip;

class frmHelp2 : public DialogBase
{
    Q_OBJECT
public:
    frmHelp2();

    TitleStrip* Label1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* Command1 = nullptr;

    void ResetColour();
    void SetFile();
    void Command1_Click();
};
