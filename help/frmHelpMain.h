// The database help viewer: the confirmation windows and the save-to-database dialog.
// Loading it reads WorkflowState.HelpTopic and shows that topic's title and text; its close
// button puts the caller's title strip back, unloads the viewer and clears the key.
#pragma once

#include "platform/dialogbase.h"

class QPushButton;
class QTextEdit;
class TitleStrip;

class frmHelpMain : public DialogBase
{
    Q_OBJECT
public:
    frmHelpMain();

    TitleStrip* Label1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* Command1 = nullptr;

    void LoadFile();
    void ResetTitle();
    void Command1_Click();
};
