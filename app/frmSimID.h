// The simulation identity dialog, step 1: a name and comments for the simulation. It has no
// Cancel: its O&K always accepts and hides it, so the boxes keep what was typed.
#pragma once

#include "platform/dialogbase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TitleStrip;

class frmSimID : public DialogBase
{
    Q_OBJECT
public:
    frmSimID();

    void cmdSimOK_Click();
    void cmdSimHelp_Click();

    TitleStrip* lblUseID = nullptr;
    QLabel* lblSimID = nullptr;
    QLineEdit* txtSimName = nullptr;
    QLabel* lblAddComments = nullptr;
    QLineEdit* txtComments = nullptr;
    QPushButton* cmdSimOK = nullptr;
    QPushButton* cmdSimHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
