#include "chemical/frmDBMessage.h"

#include <QLabel>

frmDBMessage::frmDBMessage()
{
    lblTitle = new QLabel(this);
    SetCancelHandler([this] { hide(); });
}
