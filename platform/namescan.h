// The letter-case rules of name lookups in a table whose first column holds the names, and the
// lookup of the database searches and the save-to-database dialog's duplicate check.
#pragma once

#include "platform/recordset.h"

#include <string>
#include <string_view>

// Names equal when lower-cased.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// Whether a stored name matches `name` by `rule`.
bool NameMatches(std::string_view stored, std::string_view name, NameMatch rule);
// Whether the lower-cased name holds ASCII characters only.
bool LowersToAscii(std::string_view name);

// Opens `table` of the database `path` through `rs` and seeks `name`, letter case ignored.
// Returns false when the table cannot be read (the reason is in rs.LastError()); `found` tells
// whether a stored name matched, and the record set then stands on that row.
bool ScanForName(RecordSet& rs, const std::string& path, const char* table, const std::string& name,
                 bool& found);
