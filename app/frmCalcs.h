// The calculation-text viewer: shows the account of the model's equations and prints it.
#pragma once

#include "platform/dialogbase.h"

class QPrinter;
class QPushButton;
class QTextEdit;
class TitleStrip;

class frmCalcs : public DialogBase
{
    Q_OBJECT
public:
    frmCalcs();

    // Prints on the system's default printer; with no printer a message says so.
    void cmdPrint_Click();
    void cmdClose_Click();

    // Prints the selected text, or all of it when nothing is selected, on `printer`. Returns
    // false when the print job failed.
    bool PrintTo(QPrinter& printer);

    TitleStrip* Label1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
};
