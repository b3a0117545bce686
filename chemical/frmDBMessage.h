/*
 * Declares a DialogBase dialog that exposes a title label pointer.
 */
#pragma once

#include "platform/dialogbase.h"

class QLabel;
class frmDBMessage : public DialogBase
{
    Q_OBJECT
public:
    frmDBMessage();
    QLabel* lblTitle = nullptr;
};
