/*
 * Builds the large help viewer, unloaded through its own form, with Close named cmdClose.
 */
#include "help/frmHelp3.h"

#include "platform/forms.h"

frmHelp3::frmHelp3()
    : HelpViewerWindow(HelpViewer::Large, &Form<frmHelp3>::Unload), cmdClose(CloseButton())
{
}
