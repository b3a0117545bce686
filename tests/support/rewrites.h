// Another program rewriting a table just as a window's write begins, after the window found the
// row it shows: the cases shared by the chemical and environment window tests, and what the table
// is to hold afterwards.
#pragma once

#include "platform/recordset.h"
#include "tests/support/scratchdb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

enum class WriteCommand { Change, Delete, Add };

struct RewriteCase {
    const char* what;
    WriteCommand command;
    std::string meanwhile; // what the other program runs as the write begins
    std::string intended;  // what the window's write then does; empty where it is refused
};

// The table `table` (names in `nameColumn`) holds `earlier` before `shown`, and `later` after it.
// The window changes `shown` by `change` (an SQL assignment) or deletes it, or adds `fresh`.
inline std::vector<RewriteCase> RewriteCases(const std::string& table,
                                             const std::string& nameColumn,
                                             const std::string& earlier, const std::string& shown,
                                             const std::string& change, const std::string& fresh)
{
    const std::string where = " WHERE " + nameColumn + " = '" + shown + "'";
    // An earlier row deleted and the file compacted: the rows after it move to other rowids.
    const std::string compacted =
        "DELETE FROM " + table + " WHERE " + nameColumn + " = '" + earlier + "'; VACUUM;";
    const std::string twin =
        "INSERT INTO " + table + " SELECT * FROM " + table + where + "; VACUUM;";
    return {
        {"change after compaction", WriteCommand::Change, compacted,
         "UPDATE " + table + " SET " + change + where},
        {"delete after compaction", WriteCommand::Delete, compacted,
         "DELETE FROM " + table + where},
        {"change of a row deleted meanwhile", WriteCommand::Change,
         "DELETE FROM " + table + where + "; VACUUM;", ""},
        {"delete of a name stored twice meanwhile", WriteCommand::Delete, twin, ""},
        {"change of a name stored twice meanwhile", WriteCommand::Change, twin, ""},
        // The add's check that the name is free, made again in the write.
        {"add of a name stored meanwhile", WriteCommand::Add,
         "INSERT INTO " + table + " (" + nameColumn + ") VALUES ('" + fresh + "'); VACUUM;", ""},
    };
}

// Every cell of every row of `table` in the database made from DataFile/<base>.sql, then changed
// by `prelude`, `meanwhile` and `intended` in turn: what the window's table is to hold.
inline std::vector<std::string> ExpectedRows(const std::string& base, const std::string& table,
                                             const std::string& prelude, const RewriteCase& c)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("expected.db").toStdString();
    MakeScratchDb(path, base);
    for (const std::string& sql : {prelude, c.meanwhile, c.intended})
        if (!sql.empty())
            ExecSql(path, sql);
    return TableRows(path, table, "*");
}

// While one lives, `meanwhile` runs on the database at `path` through a connection of its own as
// each write of a record set begins.
class RewriteAsWriteBegins
{
public:
    RewriteAsWriteBegins(std::string path, std::string meanwhile)
    {
        RecordSet::SetWriteStartHook(
            [path = std::move(path), sql = std::move(meanwhile)] { ExecSql(path, sql); });
    }
    ~RewriteAsWriteBegins() { RecordSet::SetWriteStartHook({}); }
    RewriteAsWriteBegins(const RewriteAsWriteBegins&) = delete;
    RewriteAsWriteBegins& operator=(const RewriteAsWriteBegins&) = delete;
};
