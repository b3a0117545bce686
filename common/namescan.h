// Finding a stored name in a table whose first column holds the names: the windows' searches,
// the names their lists hold and the save-to-database dialog's check whether a new name is
// already stored.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class NameColumn;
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

// Hands `take` each name of `names` (RecordSet::ReadNames) that a window lists, in table order,
// as the window shows it (Q). Only a name stored as a text is listed, as no pick or write could
// reach a row named by a number, a blob or a null (NotTextCount counts those).
void ForEachListedName(const NameColumn& names, const std::function<void(QString)>& take);
