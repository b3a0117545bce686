// The calculation-text viewer: shows the account of the model's equations and prints it.
#pragma once

#include "platform/dialogbase.h"

class QPrinter;
class QString;
class QPushButton;
class QTextEdit;
class TitleStrip;

class frmCalcs : public DialogBase
{
    Q_OBJECT
public:
    frmCalcs();

    // Prints as one job titled "Tarnel - Calculations" on the printer of the print jobs; a job
    // that is refused or fails is reported with the printer and the reason.
    void cmdPrint_Click();
    void cmdClose_Click();

    // Prints the selected text, or all of it when nothing is selected, on `printer`. Returns
    // false, with the reason in `error`, when the printer reported an error.
    bool PrintTo(QPrinter& printer, QString* error = nullptr);

    TitleStrip* Label1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
};
