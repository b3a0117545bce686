// What a database dialog did, for the input window that opened it to act on: after an operation
// carried out the window reloads itself from its table, and once a confirmation window has closed
// it gives its title strip back its colour.
#pragma once

#include <QString>
#include <string>

class DialogBase;

struct DBOutcome {
    // A confirmation window was shown and has closed, by its OK or its Cancel; false when the
    // save-to-database dialog was cancelled before it opened one.
    bool confirmationClosed = false;
    // The operation the confirmation window carried out (its code); empty for none: its Cancel,
    // or a write the table refused.
    std::string operation;
    // The name on the confirmation window, which the reload seeks.
    QString name;
    // The operation changed the table: a reload that then cannot read it says that the change
    // was made.
    bool changedTable = false;
};

// Shows `window` modally and returns what it wrote through `slot`, its own pointer to the outcome,
// while it was shown. The slot points at the outcome only meanwhile: the window, closed but
// perhaps not yet deleted, keeps nothing of it.
DBOutcome ShowForOutcome(DialogBase& window, DBOutcome*& slot);
