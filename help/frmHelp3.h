// The large help viewer: general help, the input windows, the chemical parameters, the results,
// printing and the new features.
// Loading it reads WorkflowState.HelpTopic and shows that topic's title and text; its close
// button puts the caller's title strip back, unloads the viewer and clears the key.
#pragma once

#include "platform/dialogbase.h"

class QPushButton;
class QTextEdit;
class TitleStrip;

class frmHelp3 : public DialogBase
{
    Q_OBJECT
public:
    frmHelp3();

    TitleStrip* Label1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* cmdClose = nullptr;

    void ResetColour();
    void SetFile();
    void cmdClose_Click();
};
