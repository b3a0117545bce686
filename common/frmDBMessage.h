// The save-to-database dialog: opened by an input window's Save when the shown chemical or
// environment is stored under its name with other values. It offers to change the stored entry
// or to add the shown values under a new name, and opens the confirmation window of its
// database with the chosen operation. The window that opens it says what it saves (SaveTarget)
// and acts on what the dialog returns: what the confirmation window did, or no confirmation.
#pragma once

#include "common/savetarget.h"
#include "platform/dialogbase.h"
#include "widgets/wrapbutton.h"

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TitleStrip;

class frmDBMessage : public DialogBase
{
    Q_OBJECT
public:
    frmDBMessage();

    TitleStrip* lblTitle = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* fmSave = nullptr;
    std::array<TabStopOption*, 2> optSave{};
    QLabel* lblNewNmPrompt = nullptr;
    QLineEdit* txtNewName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void optSave_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void txtNewName_Click();
    void txtNewName_Change();

    // Loads the dialog for `target` and shows it modally; it unloads itself when it closes.
    // Returns what the confirmation window it opened did; after its Cancel, no confirmation.
    static DBOutcome Open(SaveTarget& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LoadTexts();
    // Refuses the new name: highlight, the message, focus back to the box.
    void RefuseNewName(const std::string& title, const std::string& text, bool emptyBox);

    SaveTarget* target_ = nullptr;
    DBOutcome* outcome_ = nullptr; // what Open returns
};
