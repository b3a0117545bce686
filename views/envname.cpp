/*
 * Returns the current text of the environment window's name box.
 */
#include "views/envname.h"

#include "environment/frmEnvProp.h"
#include "platform/forms.h"

#include <QComboBox>

QString ShownEnvName()
{
    return Form<frmEnvProp>::Get()->cboEnvName->currentText();
}
