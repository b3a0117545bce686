// Scratch databases for the window tests: made from the project's SQL text, changed and read back
// through connections of their own, so a test sees what is stored and not what a window holds.
#pragma once

#include <QMetaObject>

#include <memory>
#include <string>
#include <vector>

class QComboBox;

// Runs SQL on the database at `path`; a failure is reported to the running test. True on success.
bool ExecSql(const std::string& path, const std::string& sql);
// Creates the database at `path` from DataFile/<base>.sql (schema and seed rows).
bool MakeScratchDb(const std::string& path, const std::string& base);
// The text of DataFile/<base>.sql.
std::string SeedSql(const std::string& base);
// Every row of `table` in rowid order, the given columns read as text and joined by '|'.
std::vector<std::string> TableRows(const std::string& path, const std::string& table,
                                   const std::string& columns);
// The names of the columns of `table`, in their order.
std::vector<std::string> TableColumns(const std::string& path, const std::string& table);
// Overwrites the last page (4096 bytes) of the database file at `path` with garbage: the rows
// stored there can no longer be read.
void DamageLastPage(const std::string& path);
// While one lives, a connection of its own holds the transaction that `begin` starts on the
// database at `path`; it is rolled back at the end.
class HeldTransaction
{
public:
    HeldTransaction(const HeldTransaction&) = delete;
    HeldTransaction& operator=(const HeldTransaction&) = delete;

protected:
    HeldTransaction(const std::string& path, const char* begin);
    ~HeldTransaction();

private:
    struct sqlite3* db_ = nullptr;
};

// An exclusive lock (as another program might hold one): the program's reads fail with
// "database is locked".
class ExclusiveLock : public HeldTransaction
{
public:
    explicit ExclusiveLock(const std::string& path) : HeldTransaction(path, "BEGIN EXCLUSIVE") {}
};

// A read transaction (as another program reading the file might hold one): others read, but
// nothing can be committed.
class ReadLock : public HeldTransaction
{
public:
    explicit ReadLock(const std::string& path)
        : HeldTransaction(path, "BEGIN; SELECT count(*) FROM sqlite_schema;")
    {
    }
};

// Takes an exclusive lock on the database at `path`, as another program might, the first time
// the name box `box` is emptied (as a window's reload begins), and holds it until Release().
class LockWhenNameEmptied
{
public:
    LockWhenNameEmptied(QComboBox* box, std::string path);
    ~LockWhenNameEmptied();
    LockWhenNameEmptied(const LockWhenNameEmptied&) = delete;
    LockWhenNameEmptied& operator=(const LockWhenNameEmptied&) = delete;
    void Release() { lock_.reset(); }

private:
    std::string path_;
    std::unique_ptr<ExclusiveLock> lock_;
    QMetaObject::Connection watch_;
};

// Runs the deletions that Form<T>::Unload() and deleteLater() have queued.
void FlushDeletes();
