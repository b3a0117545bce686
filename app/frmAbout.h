// The about box: the program's name, version, owner line, the model's source and credits.
#pragma once

#include "platform/dialogbase.h"

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public DialogBase
{
    Q_OBJECT
public:
    frmAbout();

    void cmdNew_Click();
    void Command1_Click();

    QFrame* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* cmdNew = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command1 = nullptr;
};
