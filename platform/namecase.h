// The letter-case rules of name comparisons, as the platform's lower-casing gives them.
#pragma once

#include "platform/recordset.h"

#include <string_view>

// Names equal when lower-cased.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// Whether a stored name matches `name` by `rule`.
bool NameMatches(std::string_view stored, std::string_view name, NameMatch rule);
