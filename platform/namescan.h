// Looking a name up in a table whose first column holds the names, letter case ignored, as the
// database searches and the save-to-database dialog's duplicate check do.
#pragma once

#include <string>
#include <string_view>

class RecordSet;

// Names equal when lower-cased.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Walks `table` of the database `path` through `rs` and compares the first column with `name`,
// letter case ignored. Returns false when the table cannot be read (the reason is in
// rs.LastError()); `found` tells whether a stored name matched, and the record set then stands
// on that row.
bool ScanForName(RecordSet& rs, const std::string& path, const char* table, const std::string& name,
                 bool& found);
