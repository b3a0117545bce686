#include "app/connect.h"

#include "common/envname.h"
#include "environment/frmEnvProp.h"
#include "platform/forms.h"

#include <QComboBox>

void ConnectWindows()
{
    // The name box of the environment window when it is loaded; without that window (a new
    // simulation unloads it) no environment is shown and the name is empty.
    SetShownEnvNameSource([] {
        const frmEnvProp* env = Form<frmEnvProp>::IfLoaded();
        return env ? env->cboEnvName->currentText() : QString();
    });
}
