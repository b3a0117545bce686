#include "app/connect.h"

#include "app/frmMain.h"
#include "chemical/frmDBMessage.h"
#include "common/envname.h"
#include "common/windowevents.h"
#include "environment/frmEnvProp.h"
#include "platform/forms.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// A step accepted: its marker shows and the next step's button is enabled and takes the focus.
void StepAccepted(QLabel* marker, QPushButton* next)
{
    next->setEnabled(true);
    marker->show();
    next->setFocus();
}

// A step cancelled: the focus goes to the next step's button when this step was accepted before.
void StepCancelled(frmMain* main, QLabel* marker, QPushButton* next)
{
    if (marker->isVisibleTo(main))
        next->setFocus();
}

// The main window's answer to a window's event; nothing when the main window is not loaded.
void OnWindowEvent(WindowEvent event)
{
    frmMain* main = Form<frmMain>::IfLoaded();
    if (!main)
        return;
    switch (event) {
    case WindowEvent::ChemAccepted:
        StepAccepted(main->Image2, main->cmdEnvP);
        break;
    case WindowEvent::EnvAccepted:
        StepAccepted(main->Image3, main->cmdEmis);
        break;
    case WindowEvent::EmisAccepted:
        StepAccepted(main->Image4, main->cmdRunSm);
        break;
    case WindowEvent::ChemCancelled:
        StepCancelled(main, main->Image2, main->cmdEnvP);
        break;
    case WindowEvent::EnvCancelled:
        StepCancelled(main, main->Image3, main->cmdEmis);
        break;
    case WindowEvent::EmisCancelled:
        StepCancelled(main, main->Image4, main->cmdRunSm);
        break;
    case WindowEvent::ChemParaClosed:
        main->cmdSimParam->setFocus();
        break;
    case WindowEvent::EnvParaClosed:
        main->cmdResults->setFocus();
        break;
    case WindowEvent::ResultsClosed:
        main->cmdDiag->setFocus();
        break;
    case WindowEvent::PrintClosed:
        main->cmdFile->setFocus();
        break;
    case WindowEvent::DiagramClosed:
        main->cmdCharts->setFocus();
        break;
    case WindowEvent::ChartsClosed:
        main->cmdCalcs->setFocus();
        break;
    }
}

} // namespace

void ConnectWindows()
{
    SetWindowEventHandler(OnWindowEvent);
    frmEnvProp::SaveDialog() = [](SaveTarget& target) { frmDBMessage::Open(target); };
    // The name box of the environment window when it is loaded; without that window (a new
    // simulation unloads it) no environment is shown and the name is empty.
    SetShownEnvNameSource([] {
        const frmEnvProp* env = Form<frmEnvProp>::IfLoaded();
        return env ? env->cboEnvName->currentText() : QString();
    });
}
