// Finding a stored name in a table whose first column holds the names: the windows' searches and
// the save-to-database dialog's check whether a new name is already stored.
#pragma once

#include <string>
#include <string_view>

class RecordSet;
enum class NameMatch;
enum class SeekResult;

// Opens `table` of the database `path` through `rs` and seeks the first row whose name matches
// `name` by `rule`: Found with that row current. Failed when the table cannot be read (the
// reason is in rs.LastError()); it never stands for "not stored".
SeekResult OpenAndSeekName(RecordSet& rs, const std::string& path, const char* table,
                           std::string_view name, NameMatch rule);

// Opens `table` of the database `path` through `rs` and seeks `name`, letter case ignored.
// Returns false when the table cannot be read (the reason is in rs.LastError()); `found` tells
// whether a stored name matched, and the record set then stands on that row.
bool SeekNameToSave(RecordSet& rs, const std::string& path, const char* table,
                    const std::string& name, bool& found);
