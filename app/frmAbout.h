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

    QFrame* Frame1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label7;
    QPushButton* cmdNew;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* Command1;
};
