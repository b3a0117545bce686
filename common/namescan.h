// The lookup of the database searches and the save-to-database dialog's duplicate check, in a
// table whose first column holds the names.
#pragma once

#include "platform/namecase.h"

#include <string>

// Opens `table` of the database `path` through `rs` and seeks `name`, letter case ignored.
// Returns false when the table cannot be read (the reason is in rs.LastError()); `found` tells
// whether a stored name matched, and the record set then stands on that row.
bool ScanForName(RecordSet& rs, const std::string& path, const char* table, const std::string& name,
                 bool& found);
