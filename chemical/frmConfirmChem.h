#pragma once

#include "platform/dialogbase.h"

class frmConfirmChem : public DialogBase
{
    Q_OBJECT
public:
    frmConfirmChem();
};
