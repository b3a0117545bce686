// What a database dialog returned, as one text to compare: "closed|operation|name|changed", with
// 1 or 0 for whether a confirmation window closed and whether the table was changed.
#pragma once

#include "common/dboutcome.h"

#include <string>
#include <string_view>

// A confirmation window opened for `code` under `name` and closed by OK or Cancel, where the
// table may refuse the write, and the outcome it returns as OutcomeText gives it.
struct OutcomeCase {
    std::string_view code;
    const char* name;
    bool ok;      // OK, else Cancel
    bool refused; // the table refuses the deletion
    std::string returned;
};

inline std::string OutcomeText(const DBOutcome& o)
{
    return std::string(o.confirmationClosed ? "1" : "0") + "|" + o.operation + "|" +
           o.name.toStdString() + "|" + (o.changedTable ? "1" : "0");
}
