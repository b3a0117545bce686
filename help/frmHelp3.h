// The large help viewer: general help, the input windows, the chemical parameters, the results,
// printing and the new features.
// One HelpViewerWindow (help/helpwindow.h) under the name the other windows use.
#pragma once

#include "help/helpwindow.h"

class QPushButton;

class frmHelp3 : public HelpViewerWindow
{
    Q_OBJECT
public:
    frmHelp3();

    QPushButton* cmdClose = nullptr;

    void cmdClose_Click() { CloseViewer(); }
};
