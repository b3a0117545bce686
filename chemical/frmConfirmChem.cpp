#include "chemical/frmConfirmChem.h"

frmConfirmChem::frmConfirmChem()
{
    SetCancelHandler([this] { hide(); });
}
