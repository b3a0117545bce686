/*
 * Shows a dialog modally while it writes into a local outcome through its slot.
 */
#include "common/dboutcome.h"

#include "platform/dialogbase.h"

#include <QPointer>

DBOutcome ShowForOutcome(DialogBase& window, DBOutcome*& slot)
{
    DBOutcome outcome;
    const QPointer<DialogBase> alive(&window);
    slot = &outcome;
    window.ShowModal();
    if (alive)
        slot = nullptr;
    return outcome;
}
