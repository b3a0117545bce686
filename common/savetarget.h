// What the save-to-database dialog saves. The input window that opens the dialog hands in its
// database: the dialog's texts, the duplicate check of a new name and the confirmation window of
// each operation.
#pragma once

#include "common/dboutcome.h"

#include <QString>
#include <string>

class SaveTarget
{
public:
    virtual ~SaveTarget() = default;

    virtual QString Title() const = 0;         // the dialog's title strip
    virtual QString Explanation() const = 0;   // why the dialog is shown
    virtual QString ChangeCaption() const = 0; // the option that changes the stored entry
    virtual QString RenameCaption() const = 0; // the option that adds under a new name

    // Opens the confirmation window that changes the stored entry; returns what it did.
    virtual DBOutcome SaveChanged() = 0;
    // Looks `name` up in the database. Returns false when the database could not be read (the
    // failure has been reported); otherwise `found` tells whether the name is stored.
    virtual bool LookUpName(const std::string& name, bool& found) = 0;
    // Opens the confirmation window that adds the shown values under `name`; returns what it did.
    virtual DBOutcome SaveRenamed(const std::string& name) = 0;
};
