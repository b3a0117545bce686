/*
 * Builds the small help viewer, unloaded through its own form, with Close named Command1.
 */
#include "help/frmHelp2.h"

#include "platform/forms.h"

frmHelp2::frmHelp2()
    : HelpViewerWindow(HelpViewer::Small, &Form<frmHelp2>::Unload), Command1(CloseButton())
{
}
