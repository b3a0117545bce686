/*
 * Builds the database help viewer, unloaded through its own form, with Close named Command1.
 */
#include "help/frmHelpMain.h"

#include "platform/forms.h"

frmHelpMain::frmHelpMain()
    : HelpViewerWindow(HelpViewer::Database, &Form<frmHelpMain>::Unload), Command1(CloseButton())
{
}
