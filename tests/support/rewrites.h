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
    std::string before;    // what the table holds besides the seed before the window opens
    // `meanwhile` runs as the confirmation's button is pressed, before the confirmation reads
    // anything, in place of as the write begins.
    bool atClick = false;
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
    // The shown name stored twice under the same characters, the second with other values; the
    // window shows the first, which the other program deletes.
    const std::string firstOf = " WHERE rowid = (SELECT min(rowid) FROM " + table + where + ")";
    const std::string twins = twin + "UPDATE " + table + " SET " + change +
                              " WHERE rowid = (SELECT max(rowid) FROM " + table + where + ");";
    return {
        {"change after compaction", WriteCommand::Change, compacted,
         "UPDATE " + table + " SET " + change + where, ""},
        {"delete after compaction", WriteCommand::Delete, compacted, "DELETE FROM " + table + where,
         ""},
        {"change of a row deleted meanwhile", WriteCommand::Change,
         "DELETE FROM " + table + where + "; VACUUM;", "", ""},
        {"delete of a name stored twice meanwhile", WriteCommand::Delete, twin, "", ""},
        {"change of a name stored twice meanwhile", WriteCommand::Change, twin, "", ""},
        // The add's check that the name is free, made again in the write.
        {"add of a name stored meanwhile", WriteCommand::Add,
         "INSERT INTO " + table + " (" + nameColumn + ") VALUES ('" + fresh + "'); VACUUM;", "",
         ""},
        {"change of the first of twins deleted meanwhile", WriteCommand::Change,
         "DELETE FROM " + table + firstOf, "", twins},
        {"delete of the first of twins deleted meanwhile", WriteCommand::Delete,
         "DELETE FROM " + table + firstOf, "", twins},
        {"change of the first of twins deleted at the confirmation's click", WriteCommand::Change,
         "DELETE FROM " + table + firstOf, "", twins, true},
        {"delete of the first of twins deleted at the confirmation's click", WriteCommand::Delete,
         "DELETE FROM " + table + firstOf, "", twins, true},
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
    for (const std::string& sql : {prelude, c.before, c.meanwhile, c.intended})
        if (!sql.empty())
            ExecSql(path, sql);
    return TableRows(path, table, "*");
}

// What another program does as the user presses a confirmation window's button: the tests that
// answer a confirmation run it just before they press the button.
inline std::function<void()>& AtConfirmationClick()
{
    static std::function<void()> hook;
    return hook;
}
inline void RunAtConfirmationClick()
{
    if (AtConfirmationClick())
        AtConfirmationClick()();
}

// While one lives, `c.meanwhile` runs on the database at `path` through a connection of its own
// as each write of a record set begins, or as a confirmation's button is pressed where the case
// says so.
class RewriteAsWriteBegins
{
public:
    RewriteAsWriteBegins(std::string path, const RewriteCase& c)
    {
        std::function<void()> rewrite = [path = std::move(path), sql = c.meanwhile] {
            ExecSql(path, sql);
        };
        if (c.atClick)
            AtConfirmationClick() = std::move(rewrite);
        else
            RecordSet::SetWriteStartHook(std::move(rewrite));
    }
    ~RewriteAsWriteBegins()
    {
        RecordSet::SetWriteStartHook({});
        AtConfirmationClick() = {};
    }
    RewriteAsWriteBegins(const RewriteAsWriteBegins&) = delete;
    RewriteAsWriteBegins& operator=(const RewriteAsWriteBegins&) = delete;
};

// A table another tool made, or another program's writes while a pick reads a row: the cases
// shared by the chemical and environment window tests. The table `table` (names in `nameColumn`,
// declared "<nameColumn> TEXT," in the seed) holds `first` and `shown` among its seeded rows; the
// window picks `shown` and changes it by `change` (an SQL assignment) or deletes it, or adds a
// new row.
struct ToolTableCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> seedEdits; // replacements in the seed's text
    std::string before;     // run after the seed, before the window opens
    std::string duringPick; // run by another program as the pick of `shown` reads its row
    WriteCommand command;
    std::string added;         // the name an add saves
    std::string intended;      // what the write does; empty where it is refused
    bool namesLeftOut = false; // the load reports rows whose names are no text
};

// How the seed declares a strict table; a seed whose table is not strict lacks it.
inline constexpr char StrictTable[] = ") STRICT;";

inline std::vector<ToolTableCase> ToolTableCases(const std::string& table,
                                                 const std::string& nameColumn,
                                                 const std::string& first, const std::string& shown,
                                                 const std::string& change)
{
    const std::string where = " WHERE " + nameColumn + " = '" + shown + "'";
    const std::string update = "UPDATE " + table + " SET " + change + where;
    const std::string remove = "DELETE FROM " + table + where;
    const std::string seeded = nameColumn + " TEXT,";
    // The name column declared otherwise; a table declared strict takes only the strict types.
    auto declared = [&](const std::string& declaration, bool strict = true) {
        std::vector<std::pair<std::string, std::string>> edits = {
            {seeded, nameColumn + " " + declaration + ","}};
        if (!strict)
            edits.emplace_back(StrictTable, ");");
        return edits;
    };
    std::vector<ToolTableCase> cases;
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        const std::vector<std::pair<std::string, std::string>> encoded = {
            {"CREATE TABLE", "PRAGMA encoding = '" + std::string(encoding) + "'; CREATE TABLE"}};
        cases.push_back({"change in a file in another encoding", encoded, "", "",
                         WriteCommand::Change, "", update});
        cases.push_back({"delete in a file in another encoding", encoded, "", "",
                         WriteCommand::Delete, "", remove});
    }
    // The first row deleted, stored again and the file compacted while the pick reads: every row
    // after it moves to another rowid.
    const std::string moved = "CREATE TEMP TABLE kept AS SELECT * FROM " + table + " WHERE " +
                              nameColumn + " = '" + first + "'; DELETE FROM " + table + " WHERE " +
                              nameColumn + " = '" + first + "'; INSERT INTO " + table +
                              " SELECT * FROM kept; VACUUM;";
    cases.push_back({"change after a pick while the rows move",
                     {},
                     "PRAGMA journal_mode = WAL;",
                     moved,
                     WriteCommand::Change,
                     "",
                     moved + update});
    cases.push_back({"add that a conflict rule would let replace a row",
                     declared("TEXT COLLATE RTRIM UNIQUE ON CONFLICT REPLACE"), "", "",
                     WriteCommand::Add, shown + " ", ""});
    for (const char* number : {"1E5", "0123"})
        cases.push_back({"add of a name a numeric column stores as a number",
                         declared("NUMERIC", false), "", "", WriteCommand::Add, number, ""});
    // Names another tool stored as a number and as a blob, the blob before the text it spells.
    const std::string others = "INSERT INTO " + table + " (" + nameColumn +
                               ") VALUES (123); INSERT INTO " + table + " SELECT * FROM " + table +
                               where + "; UPDATE " + table + " SET " + nameColumn + " = CAST(" +
                               nameColumn + " AS BLOB) WHERE rowid = (SELECT min(rowid) FROM " +
                               table + where + ");";
    const std::string textWhere =
        " WHERE typeof(" + nameColumn + ") = 'text' AND " + nameColumn + " = '" + shown + "'";
    cases.push_back({"change after names stored as a number and a blob", declared("BLOB", false),
                     others, "", WriteCommand::Change, "",
                     "UPDATE " + table + " SET " + change + textWhere, true});
    cases.push_back({"delete after names stored as a number and a blob", declared("BLOB", false),
                     others, "", WriteCommand::Delete, "", "DELETE FROM " + table + textWhere,
                     true});
    // A record number of another tool's in a column named as SQL names the row numbers, the
    // same in every row.
    const std::string recordNumbers =
        "ALTER TABLE " + table + " ADD COLUMN RowID INTEGER; UPDATE " + table + " SET RowID = 1;";
    cases.push_back({"change in a table with a column named RowID",
                     {},
                     recordNumbers,
                     "",
                     WriteCommand::Change,
                     "",
                     update});
    cases.push_back({"delete in a table with a column named RowID",
                     {},
                     recordNumbers,
                     "",
                     WriteCommand::Delete,
                     "",
                     remove});
    const std::string everyName = "ALTER TABLE " + table + " ADD COLUMN RowID; ALTER TABLE " +
                                  table + " ADD COLUMN _rowid_; ALTER TABLE " + table +
                                  " ADD COLUMN oid; UPDATE " + table +
                                  " SET RowID = 1, _rowid_ = 1, oid = 1;";
    cases.push_back({"change in a table that takes every name of the row numbers",
                     declared("TEXT", false), everyName, "", WriteCommand::Change, "", ""});
    cases.push_back({"delete in a table that takes every name of the row numbers",
                     declared("TEXT", false), everyName, "", WriteCommand::Delete, "", ""});
    cases.push_back({"delete that the table undoes",
                     {},
                     "CREATE TRIGGER keep BEFORE DELETE ON " + table + " BEGIN INSERT INTO " +
                         table + " SELECT * FROM " + table + " WHERE rowid = old.rowid; END;",
                     "",
                     WriteCommand::Delete,
                     "",
                     ""});
    cases.push_back({"delete another table's key restricts", declared("TEXT UNIQUE"),
                     "CREATE TABLE Uses (n TEXT REFERENCES " + table + " (" + nameColumn +
                         ") ON DELETE RESTRICT); INSERT INTO Uses VALUES ('" + shown + "');",
                     "", WriteCommand::Delete, "", ""});
    return cases;
}

// The seed of `base` edited as `c` says.
inline std::string ToolTableSeed(const std::string& base, const ToolTableCase& c)
{
    std::string sql = SeedSql(base);
    for (const auto& [from, to] : c.seedEdits) {
        const size_t at = sql.find(from);
        if (from != StrictTable) {
            EXPECT_NE(at, std::string::npos) << from;
        }
        if (at != std::string::npos)
            sql.replace(at, from.size(), to);
    }
    return sql;
}

// Makes the database at `path` as `c` says: the edited seed, then what it holds before.
inline void MakeToolTable(const std::string& path, const std::string& base, const ToolTableCase& c)
{
    ExecSql(path, ToolTableSeed(base, c));
    if (!c.before.empty())
        ExecSql(path, c.before);
}

// Every cell of every row of `table` in a database made as `c` says, then changed as the write
// is to change it: what the window's table is to hold.
inline std::vector<std::string> ExpectedToolRows(const std::string& base, const std::string& table,
                                                 const ToolTableCase& c)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("expected.db").toStdString();
    MakeToolTable(path, base, c);
    if (!c.intended.empty())
        ExecSql(path, c.intended);
    return TableRows(path, table, "*");
}

// While one lives, `sql` runs once on the database at `path` through a connection of its own,
// the first time a seek of a record set has found its row; nothing when `sql` is empty.
class RewriteWhenSeekFinds
{
public:
    RewriteWhenSeekFinds(std::string path, std::string sql)
    {
        if (sql.empty())
            return;
        RecordSet::SetSeekFoundHook(
            [path = std::move(path), sql = std::move(sql), ran = false]() mutable {
                if (!ran)
                    ExecSql(path, sql);
                ran = true;
            });
    }
    ~RewriteWhenSeekFinds() { RecordSet::SetSeekFoundHook({}); }
    RewriteWhenSeekFinds(const RewriteWhenSeekFinds&) = delete;
    RewriteWhenSeekFinds& operator=(const RewriteWhenSeekFinds&) = delete;
};
