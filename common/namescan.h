// The save-to-database dialog's check whether a new name is already stored, in a table whose
// first column holds the names; the windows' save targets call it.
#pragma once

#include <string>

class RecordSet;

// Opens `table` of the database `path` through `rs` and seeks `name`, letter case ignored.
// Returns false when the table cannot be read (the reason is in rs.LastError()); `found` tells
// whether a stored name matched, and the record set then stands on that row.
bool SeekNameToSave(RecordSet& rs, const std::string& path, const char* table,
                    const std::string& name, bool& found);
