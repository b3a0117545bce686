// The message of a database that could not be read or changed, in one form for both databases:
// which database, its file, whether it was read or changed, and the engine's reason.
#pragma once

#include <string>
#include <vector>

// `database` names it in the text ("chemical", "environment"). Shown with the normal pointer.
void ReportDatabaseFailure(const std::string& database, const std::string& path, bool writing,
                           const std::string& reason);

// A stored row whose cells in `columns` are empty or hold no number (or are missing from the
// table): their boxes were left empty. One message names the row and the columns.
void ReportBadCells(const std::string& database, const std::string& path, const std::string& row,
                    const std::vector<std::string>& columns);

// While one lives, a failed read is reported as the read-back after a change that succeeded, so
// the user learns that the change was made.
class AfterWrite
{
public:
    AfterWrite();
    ~AfterWrite();
    AfterWrite(const AfterWrite&) = delete;
    AfterWrite& operator=(const AfterWrite&) = delete;
};
