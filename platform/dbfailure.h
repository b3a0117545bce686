// The message of a database that could not be read or changed, in one form for both databases:
// which database, its file, whether it was read or changed, and the engine's reason.
#pragma once

#include <string>

// `database` names it in the text ("chemical", "environment"). Shown with the normal pointer.
void ReportDatabaseFailure(const std::string& database, const std::string& path, bool writing,
                           const std::string& reason);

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
