// Scratch databases for the window tests: made from the project's SQL text, changed and read back
// through connections of their own, so a test sees what is stored and not what a window holds.
#pragma once

#include <string>
#include <vector>

// Runs SQL on the database at `path`; a failure is reported to the running test. True on success.
bool ExecSql(const std::string& path, const std::string& sql);
// Creates the database at `path` from DataFile/<base>.sql (schema and seed rows).
bool MakeScratchDb(const std::string& path, const std::string& base);
// Every row of `table` in rowid order, the given columns read as text and joined by '|'.
std::vector<std::string> TableRows(const std::string& path, const std::string& table,
                                   const std::string& columns);
// Overwrites the last page (4096 bytes) of the database file at `path` with garbage: the rows
// stored there can no longer be read.
void DamageLastPage(const std::string& path);
// While one lives, a connection of its own holds an exclusive lock on the database at `path`
// (as another program might), so the program's reads fail with "database is locked".
class ExclusiveLock
{
public:
    explicit ExclusiveLock(const std::string& path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    struct sqlite3* db_ = nullptr;
};

// Runs the deletions that Form<T>::Unload() and deleteLater() have queued.
void FlushDeletes();
