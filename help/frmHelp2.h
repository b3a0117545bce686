// The small help viewer: simulation identity, environmental parameters, diagram and charts.
// One HelpViewerWindow (help/helpwindow.h) under the name the other windows use.
#pragma once

#include "help/helpwindow.h"

class QPushButton;

class frmHelp2 : public HelpViewerWindow
{
    Q_OBJECT
public:
    frmHelp2();

    QPushButton* Command1 = nullptr;

    void Command1_Click() { CloseViewer(); }
};
