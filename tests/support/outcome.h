// What a database dialog returned, as one text to compare: "closed|operation|name|changed", with
// 1 or 0 for whether a confirmation window closed and whether the table was changed.
#pragma once

#include "common/dboutcome.h"

#include <string>

inline std::string OutcomeText(const DBOutcome& o)
{
    return std::string(o.confirmationClosed ? "1" : "0") + "|" + o.operation + "|" +
           o.name.toStdString() + "|" + (o.changedTable ? "1" : "0");
}
