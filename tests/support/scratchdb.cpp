/*
 * Implements the scratch-database helpers with raw sqlite3 connections that each call opens and
 * closes itself, so a test reads and writes the file apart from any connection a window keeps.
 * Seeding reads the project's SQL text and runs it in one exec. Reads turn each row into
 * '|'-joined text. The lock classes keep their own connection and its open transaction for an
 * object's lifetime. Failures are reported through gtest expectations and return values, never
 * thrown.
 */
#include "tests/support/scratchdb.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

bool ExecSql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    EXPECT_TRUE(opened) << path;
    char* err = nullptr;
    // The && skips the exec when the open failed, so err stays null and no second failure is
    // reported.
    const bool ran = opened && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK;
    if (opened) {
        EXPECT_TRUE(ran) << (err ? err : "");
    }
    // sqlite3_free and sqlite3_close both accept null, so this cleanup runs on every path.
    sqlite3_free(err);
    sqlite3_close(db);
    return ran;
}

std::string SeedSql(const std::string& base)
{
    // A missing file leaves the stream failed and yields empty text.
    std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/DataFile/" + base + ".sql");
    std::stringstream sql;
    sql << in.rdbuf();
    return sql.str();
}

bool MakeScratchDb(const std::string& path, const std::string& base)
{
    return ExecSql(path, SeedSql(base));
}

std::vector<std::string> TableRows(const std::string& path, const std::string& table,
                                   const std::string& columns)
{
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    // Read-only, so reading back can neither create nor change the file.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Table and columns are spliced in as text, which lets TableColumns pass a table-valued
    // function as the table.
    const std::string sql = "SELECT " + columns + " FROM " + table + " ORDER BY rowid";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string line;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            // A NULL column reads as "null"; a row (1, NULL, 'x') becomes "1|null|x".
            line += (c ? "|" : "") + std::string(t ? t : "null");
        }
        out.push_back(line);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::vector<std::string> TableColumns(const std::string& path, const std::string& table)
{
    return TableRows(path, "pragma_table_info('" + table + "')", "name");
}

void DamageLastPage(const std::string& path)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Seeking 4096 bytes back from the end needs a file of at least that size; good() below
    // reports a failed seek or write.
    f.seekp(-4096, std::ios::end);
    const std::string garbage(4096, '\xA5');
    f.write(garbage.data(), std::streamsize(garbage.size()));
    EXPECT_TRUE(f.good()) << path;
}

HeldTransaction::HeldTransaction(const std::string& path, const char* begin)
{
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
    EXPECT_EQ(sqlite3_exec(db_, begin, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
}

HeldTransaction::~HeldTransaction()
{
    // ROLLBACK ends the held transaction without committing, so the file keeps its contents; it
    // runs even if the begin failed.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

LockWhenNameEmptied::LockWhenNameEmptied(QComboBox* box, std::string path) : path_(std::move(path))
{
    // The lambda captures this, so the connection is kept and cut in the destructor before path_
    // and lock_ go. The lock is taken only while lock_ is null: later empties do nothing until
    // Release(), after which the next empty locks again.
    watch_ = QObject::connect(box, &QComboBox::editTextChanged, [this](const QString& text) {
        if (text.isEmpty() && !lock_)
            lock_ = std::make_unique<ExclusiveLock>(path_);
    });
}

LockWhenNameEmptied::~LockWhenNameEmptied()
{
    QObject::disconnect(watch_);
}

void FlushDeletes()
{
    // Runs every deleteLater queued so far at once, for all objects, without waiting for an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
