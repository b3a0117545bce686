// The database help viewer: the confirmation windows and the save-to-database dialog.
// One HelpViewerWindow (help/helpwindow.h) under the name the other windows use.
#pragma once

#include "help/helpwindow.h"

class QPushButton;

class frmHelpMain : public HelpViewerWindow
{
    Q_OBJECT
public:
    frmHelpMain();

    QPushButton* Command1 = nullptr;

    void Command1_Click() { CloseViewer(); }
};
