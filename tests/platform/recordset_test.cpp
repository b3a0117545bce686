#include "platform/recordset.h"

#include "tests/support/unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// A scratch database with a small table: a name column, an integer and two reals.
class RecordSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("t.db").toStdString();
        Exec("CREATE TABLE T (Name TEXT, Kind INTEGER, A REAL, B REAL) STRICT;"
             "INSERT INTO T VALUES ('first', 1, 1.5, NULL);"
             "INSERT INTO T VALUES ('second', 2, 2.5, 3);"
             "INSERT INTO T VALUES ('third', 3, 0.1, 4);");
    }

    void Exec(const std::string& sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    // Every row as "name|kind|a|b" in rowid order, read through a fresh record set.
    std::vector<std::string> Rows()
    {
        RecordSet rs;
        EXPECT_TRUE(rs.Open(path_, "T")) << rs.LastError();
        std::vector<std::string> out;
        for (; !rs.EndOfTable(); rs.MoveNext()) {
            std::string line;
            for (int c = 0; c < rs.ColumnCount(); ++c) {
                const auto f = rs.Field(c);
                if (c)
                    line += "|";
                if (!f || f->IsNull())
                    line += "null";
                else if (f->Text())
                    line += *f->Text();
                else
                    line += std::to_string(*f->Number());
            }
            out.push_back(line);
        }
        return out;
    }

    std::string Bytes()
    {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    QTemporaryDir dir_;
    std::string path_;
};

TEST_F(RecordSetTest, WalksRowsInRowidOrderAndReadsByNameOrPosition)
{
    Exec("UPDATE T SET rowid = 10 WHERE Name = 'first';"); // first row now last in rowid order
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T")) << rs.LastError();
    ASSERT_EQ(rs.ColumnCount(), 4);
    EXPECT_EQ(rs.ColumnIndex("kind"), 1);
    EXPECT_EQ(rs.ColumnIndex("nope"), -1);

    std::vector<std::string> names;
    while (!rs.EndOfTable()) {
        names.push_back(*rs.Field(0)->Text());
        ASSERT_TRUE(rs.MoveNext());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"second", "third", "first"}));
    EXPECT_FALSE(rs.Field(0)) << "past the last row there is nothing to read";
    EXPECT_FALSE(rs.MoveNext());

    ASSERT_TRUE(rs.MoveFirst());
    EXPECT_EQ(*rs.Field("Name")->Text(), "second");
    EXPECT_EQ(rs.Field("Kind")->Number(), 2.0);
    EXPECT_EQ(rs.Field("B")->Number(), 3.0);
    EXPECT_FALSE(rs.Field("Missing"));
    EXPECT_NE(rs.LastError().find("Missing"), std::string::npos);

    rs.Release(); // a walk standing on a row holds a read lock until released
    Exec("DELETE FROM T;");
    ASSERT_TRUE(rs.Refresh());
    EXPECT_TRUE(rs.EndOfTable());
    EXPECT_TRUE(rs.MoveFirst());
    EXPECT_TRUE(rs.EndOfTable());
}

TEST_F(RecordSetTest, MissingOrBadFileIsReportedAndNeverCreated)
{
    RecordSet rs;
    const std::string missing = dir_.filePath("none.db").toStdString();
    EXPECT_FALSE(rs.Open(missing, "T"));
    EXPECT_NE(rs.LastError().find("unable to open"), std::string::npos) << rs.LastError();
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(rs.EndOfTable());
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_FALSE(rs.AddNew());

    EXPECT_FALSE(rs.Open(path_, "NoSuchTable"));
    EXPECT_NE(rs.LastError().find("no such table"), std::string::npos) << rs.LastError();

    const std::string junk = dir_.filePath("junk.db").toStdString();
    std::ofstream(junk) << "this is not a database, only some text that fills a page or so";
    EXPECT_FALSE(rs.Open(junk, "T"));
    EXPECT_FALSE(rs.LastError().empty());
}

TEST_F(RecordSetTest, WritesAreBoundAndLandOnTheCurrentRow)
{
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    // Texts that would break a statement built from them go in as plain values.
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("Name", "p,p'-DDT"));
    ASSERT_TRUE(rs.SetField("Kind", "1"));
    ASSERT_TRUE(rs.SetField("A", "1.00E+11"));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("Name", "x'); DROP TABLE T; --"));
    ASSERT_TRUE(rs.SetField("A", " 5.000 "));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("Name", "SECOND")); // differs from a stored name only in case
    ASSERT_TRUE(rs.Update()) << rs.LastError();

    // Change the second row, then delete the third: each touches only its own row.
    ASSERT_TRUE(rs.Refresh());
    ASSERT_TRUE(rs.MoveNext());
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("B", "-2.5E-07"));
    ASSERT_TRUE(rs.SetField("Name", "Second"));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    ASSERT_TRUE(rs.MoveNext());
    ASSERT_TRUE(rs.Delete()) << rs.LastError();
    EXPECT_TRUE(rs.EndOfTable());
    ASSERT_TRUE(rs.MoveNext()) << "the walk goes on after the deleted row";
    EXPECT_EQ(*rs.Field(0)->Text(), "p,p'-DDT");
    EXPECT_EQ(rs.Field("A")->Number(), 1e11);

    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "first|1.000000|1.500000|null",
                          "Second|2.000000|2.500000|-0.000000",
                          "p,p'-DDT|1.000000|100000000000.000000|null",
                          "x'); DROP TABLE T; --|null|5.000000|null",
                          "SECOND|null|null|null",
                      }));
    RecordSet check;
    ASSERT_TRUE(check.Open(path_, "T"));
    ASSERT_TRUE(check.MoveNext());
    EXPECT_EQ(check.Field("B")->Number(), -2.5e-07) << "numbers read back exactly as written";
}

TEST_F(RecordSetTest, RefusedWritesChangeNothingAndSaySo)
{
    const std::string before = Bytes();
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));

    struct Case {
        const char* column;
        const char* text;
    } cases[] = {{"A", "abc"},
                 {"A", "12abc"},
                 {"A", ""},
                 {"A", "1E400"},
                 {"Kind", "2.5"},
                 {"A", "inf"},
                 // beyond the 64-bit range of an integer column
                 {"Kind", "1E+30"},
                 {"Kind", "-1E+30"},
                 {"Kind", "9223372036854775808"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(rs.Edit());
        ASSERT_TRUE(rs.SetField("Name", "changed"));
        ASSERT_TRUE(rs.SetField(c.column, c.text));
        EXPECT_FALSE(rs.Update()) << c.column << " took \"" << c.text << "\"";
        EXPECT_NE(rs.LastError().find(c.column), std::string::npos) << rs.LastError();
        ASSERT_TRUE(rs.AddNew());
        ASSERT_TRUE(rs.SetField(c.column, c.text));
        EXPECT_FALSE(rs.Update());
    }
    EXPECT_FALSE(rs.SetField("Name", "x")) << "no row begun after a failed update";
    EXPECT_FALSE(rs.Edit() && rs.SetField("Nope", "1"));
    rs.CancelUpdate();
    EXPECT_EQ(Bytes(), before);

    // A write the database itself refuses is reported with the database's reason.
    rs.Release();
    Exec("CREATE TRIGGER refuse BEFORE DELETE ON T BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    const std::string guarded = Bytes();
    ASSERT_TRUE(rs.Refresh());
    EXPECT_FALSE(rs.Delete());
    EXPECT_NE(rs.LastError().find("kept"), std::string::npos) << rs.LastError();
    EXPECT_EQ(Bytes(), guarded);
}

TEST_F(RecordSetTest, ReadOnlyFileRefusesWritesWithSqlitesReason)
{
    namespace fs = std::filesystem;
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path_, readable);
    fs::permissions(dir_.path().toStdString(), readable | fs::perms::owner_exec |
                                                   fs::perms::group_exec | fs::perms::others_exec);
    const std::string before = Bytes();
    Unprivileged user;
    ASSERT_FALSE(std::ofstream(path_, std::ios::app)) << "the file is writable to this user";
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T")) << "a read-only file can still be read";
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("A", "9"));
    EXPECT_FALSE(rs.Update());
    EXPECT_NE(rs.LastError().find("readonly"), std::string::npos) << rs.LastError();
    EXPECT_FALSE(rs.Delete());
    ASSERT_TRUE(rs.AddNew());
    EXPECT_FALSE(rs.Update());
    EXPECT_EQ(Bytes(), before);
}

// A row found by its name is found again by that name: a read after another program compacted
// the table never stands for another row, and rows stored under one name before a change began
// are told apart by their order, the first written as a seek finds it.
TEST_F(RecordSetTest, ARowFoundByItsNameIsNeverTakenForTheRowThatHasItsRowidNow)
{
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    ASSERT_EQ(rs.SeekName("second", NameMatch::Exact), SeekResult::Found);
    Exec("DELETE FROM T WHERE Name = 'first'; VACUUM;");
    ASSERT_TRUE(rs.Field("A"));
    EXPECT_EQ(rs.Field("A")->Number(), 2.5) << "read the row that has its rowid now";
    // A row a walk stood on is read later by its rowid only while it still holds its name.
    ASSERT_TRUE(rs.Refresh());
    rs.Release();
    Exec("DELETE FROM T WHERE Name = 'second'; VACUUM;");
    EXPECT_FALSE(rs.Field("A")) << "read the row that has its rowid now";
    Exec("INSERT INTO T VALUES ('second', 2, 2.5, 3);");

    Exec("INSERT INTO T VALUES ('second', 5, 5, 5);");
    ASSERT_EQ(rs.SeekName("second", NameMatch::Exact), SeekResult::Found);
    EXPECT_EQ(rs.Field("A")->Number(), 2.5);
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("B", "7"));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    ASSERT_TRUE(rs.Delete()) << rs.LastError();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"third|3.000000|0.100000|4.000000",
                                                "second|5.000000|5.000000|5.000000"}));
}

TEST_F(RecordSetTest, ReleasedWalkKeepsItsRowAndLetsOthersWrite)
{
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    ASSERT_TRUE(rs.MoveNext());
    rs.Release();
    Exec("UPDATE T SET A = 7 WHERE Name = 'second';"); // another connection writes meanwhile
    EXPECT_EQ(rs.Field("A")->Number(), 7.0);
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(*rs.Field(0)->Text(), "third");
    rs.Release();
    Exec("DELETE FROM T WHERE Name = 'third';");
    EXPECT_FALSE(rs.Field(0)) << "a row deleted elsewhere is not read as another row";
    EXPECT_TRUE(rs.EndOfTable());
}

} // namespace

// The path names another file (replaced) or none (deleted) after the record set read it: the
// next Refresh reads the file the path names now, or fails; a write through the old connection
// is refused and the file the path names is left as it is.
TEST_F(RecordSetTest, AFileReplacedOrDeletedUnderTheRecordSetIsNeverReadOrWrittenThroughIt)
{
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    ASSERT_EQ(*rs.Field(0)->Text(), "first");

    const std::string other = dir_.filePath("other.db").toStdString();
    const std::string kept = path_;
    path_ = other;
    Exec("CREATE TABLE T (Name TEXT, Kind INTEGER, A REAL, B REAL) STRICT;"
         "INSERT INTO T VALUES ('newcomer', 9, 9, 9);");
    path_ = kept;
    std::filesystem::rename(other, path_);
    const std::string replaced = Bytes();

    // A write begun on the old file's row is refused.
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("A", "7"));
    EXPECT_FALSE(rs.Update());
    EXPECT_NE(rs.LastError().find("replaced or deleted"), std::string::npos) << rs.LastError();
    EXPECT_FALSE(rs.Delete());
    EXPECT_EQ(Bytes(), replaced);

    // The next Refresh reads the new file, and writes land in it.
    ASSERT_TRUE(rs.Refresh()) << rs.LastError();
    EXPECT_EQ(*rs.Field(0)->Text(), "newcomer");
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("A", "7"));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    EXPECT_EQ(Rows(), std::vector<std::string>{"newcomer|9.000000|7.000000|9.000000"});

    // Deleted: the Refresh fails and no file is made.
    std::filesystem::remove(path_);
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("A", "8"));
    EXPECT_FALSE(rs.Update());
    EXPECT_FALSE(rs.Refresh());
    EXPECT_NE(rs.LastError().find("unable to open"), std::string::npos) << rs.LastError();
    EXPECT_FALSE(std::filesystem::exists(path_));
}

// A table made by another tool may ignore a write, let a conflict rule replace another row,
// store a name as a number or rewrite the row in a trigger: each such write is refused with its
// reason and the file stays as it was, never reported as done.
TEST_F(RecordSetTest, AWriteTheTableWouldNotStoreAsWrittenIsRefused)
{
    enum class Op { Add, Change, Delete };
    struct Case {
        const char* what;
        const char* table; // made in place of T, holding the row 'first'
        Op op;
        const char* name; // the name added or written
        const char* reason;
    };
    const Case cases[] = {
        {"a conflict rule that ignores",
         "CREATE TABLE T (Name TEXT UNIQUE ON CONFLICT IGNORE, Kind INTEGER);", Op::Add, "first",
         "UNIQUE constraint failed: T.Name"},
        {"a conflict rule that replaces",
         "CREATE TABLE T (Name TEXT COLLATE RTRIM UNIQUE ON CONFLICT REPLACE, Kind INTEGER);",
         Op::Add, "first ", "UNIQUE constraint failed: T.Name"},
        {"a change the conflict rule would make replace",
         "CREATE TABLE T (Name TEXT UNIQUE ON CONFLICT REPLACE, Kind INTEGER);"
         "INSERT INTO T VALUES ('other', 5);",
         Op::Change, "other", "UNIQUE constraint failed: T.Name"},
        {"an insert a trigger ignores",
         "CREATE TABLE T (Name TEXT, Kind INTEGER);"
         "CREATE TRIGGER skip BEFORE INSERT ON T BEGIN SELECT RAISE(IGNORE); END;",
         Op::Add, "fresh", "table T did not take the new row; nothing was stored"},
        {"a name column of numeric affinity", "CREATE TABLE T (Name NUMERIC, Kind INTEGER);",
         Op::Add, "1E5",
         "table T stores 100000 in column Name in place of \"1E5\"; nothing was stored"},
        {"a name with a leading zero", "CREATE TABLE T (Name STRING, Kind INTEGER);", Op::Change,
         "0123", "table T stores 123 in column Name in place of \"0123\"; nothing was written"},
        {"a change a trigger ignores",
         "CREATE TABLE T (Name TEXT, Kind INTEGER);"
         "CREATE TRIGGER skip BEFORE UPDATE ON T BEGIN SELECT RAISE(IGNORE); END;",
         Op::Change, "renamed",
         "table T stores the text \"first\" in column Name in place of \"renamed\"; nothing was "
         "written"},
        {"a change a trigger rewrites",
         "CREATE TABLE T (Name TEXT, Kind INTEGER);"
         "CREATE TRIGGER redo AFTER UPDATE ON T BEGIN UPDATE T SET Kind = 9; END;",
         Op::Change, "renamed",
         "table T stores 9 in column Kind in place of \"2\"; nothing was written"},
        {"a deletion a trigger ignores",
         "CREATE TABLE T (Name TEXT, Kind INTEGER);"
         "CREATE TRIGGER skip BEFORE DELETE ON T BEGIN SELECT RAISE(IGNORE); END;",
         Op::Delete, "", "table T kept the row \"first\"; nothing was deleted"},
        {"a deletion the table undoes",
         "CREATE TABLE T (Name TEXT, Kind INTEGER);"
         "CREATE TRIGGER keep AFTER DELETE ON T BEGIN INSERT INTO T VALUES (old.Name, old.Kind);"
         " END;",
         Op::Delete, "", "table T kept the row \"first\"; nothing was deleted"},
        {"a deletion another table's key restricts",
         "CREATE TABLE T (Name TEXT UNIQUE, Kind INTEGER);"
         "CREATE TABLE Uses (chem TEXT REFERENCES T (Name) ON DELETE RESTRICT);"
         "INSERT INTO Uses VALUES ('first');",
         Op::Delete, "", "FOREIGN KEY constraint failed"},
        {"a rename another table's deferred key refuses",
         "CREATE TABLE T (Name TEXT UNIQUE, Kind INTEGER);"
         "CREATE TABLE Uses (chem TEXT REFERENCES T (Name) DEFERRABLE INITIALLY DEFERRED);"
         "INSERT INTO Uses VALUES ('first');",
         Op::Change, "renamed", "FOREIGN KEY constraint failed"},
        {"a table that takes every name of its row numbers",
         "CREATE TABLE T (Name TEXT, Kind INTEGER, RowID, _ROWID_, Oid);", Op::Change, "first",
         "table T has columns of its own named rowid, _rowid_ and oid, so its rows cannot be "
         "told apart to be written; nothing was written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(std::string("DROP TABLE IF EXISTS Uses; DROP TABLE T;") + c.table +
             "INSERT INTO T (Name, Kind) VALUES ('first', 1);");
        const std::string before = Bytes();
        RecordSet rs;
        ASSERT_TRUE(rs.Open(path_, "T"));
        bool begun = false;
        if (c.op == Op::Add) {
            begun = rs.AddNew();
        } else {
            ASSERT_EQ(rs.SeekName("first", NameMatch::Exact), SeekResult::Found);
            begun = c.op == Op::Delete || rs.Edit();
        }
        // Refused where it begins or where it is written.
        if (begun && c.op == Op::Delete) {
            EXPECT_FALSE(rs.Delete());
        } else if (begun) {
            ASSERT_TRUE(rs.SetField("Name", c.name));
            ASSERT_TRUE(rs.SetField("Kind", "2"));
            EXPECT_FALSE(rs.Update());
        }
        EXPECT_NE(rs.LastError().find(c.reason), std::string::npos) << rs.LastError();
        EXPECT_EQ(Bytes(), before);
    }
    // The same name column stores a name that stays a text, as written.
    Exec(std::string("DROP TABLE T;") + "CREATE TABLE T (Name NUMERIC, Kind INTEGER);");
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("Name", "Toluene"));
    EXPECT_TRUE(rs.Update()) << rs.LastError();
    ASSERT_EQ(rs.SeekName("Toluene", NameMatch::Exact), SeekResult::Found);
    EXPECT_EQ(*rs.Field(0)->Text(), "Toluene");
}

namespace
{

// Another tool's table with a record number of its own in a column named as SQL names the row
// numbers: each write reaches the one row it names, and a table that takes all three names is
// read, walked and sought as any other but written to never.
TEST_F(RecordSetTest, ColumnsNamedAsTheRowNumbersNeverWidenAWrite)
{
    Exec("DROP TABLE T; CREATE TABLE T (Name TEXT, Kind INTEGER, RowID INTEGER);"
         "INSERT INTO T VALUES ('a', 1, 1), ('b', 2, 2), ('c', 3, 1), ('d', 4, 2);");
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    ASSERT_EQ(rs.SeekName("c", NameMatch::Exact), SeekResult::Found);
    EXPECT_EQ(*rs.Field("Kind")->Number(), 3);
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("Name", "c2"));
    ASSERT_TRUE(rs.SetField("Kind", "30"));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    ASSERT_EQ(rs.SeekName("b", NameMatch::Exact), SeekResult::Found);
    ASSERT_TRUE(rs.Delete()) << rs.LastError();
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField("Name", "e"));
    ASSERT_TRUE(rs.Update()) << rs.LastError();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a|1.000000|1.000000", "c2|30.000000|1.000000",
                                                "d|4.000000|2.000000", "e|null|null"}));

    Exec("DROP TABLE T; CREATE TABLE T (Name TEXT, Kind INTEGER, rowid, _rowid_, oid);"
         "INSERT INTO T VALUES ('a', 1, 7, 7, 7), ('b', 2, 7, 7, 7), ('c', 3, 7, 7, 7);");
    const std::string before = Bytes();
    ASSERT_TRUE(rs.Open(path_, "T")) << rs.LastError();
    EXPECT_EQ(*rs.Field(0)->Text(), "a");
    ASSERT_TRUE(rs.ReadNames());
    EXPECT_EQ(rs.Names().Size(), 3u);
    ASSERT_TRUE(rs.Refresh());
    for (const char* name : {"c", "b", "a"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(rs.SeekName(name, NameMatch::Exact), SeekResult::Found) << rs.LastError();
        EXPECT_EQ(*rs.Field(0)->Text(), name);
        EXPECT_EQ(*rs.Field("Kind")->Number(), name[0] - 'a' + 1);
    }
    ASSERT_TRUE(rs.MoveFirst());
    ASSERT_TRUE(rs.MoveNext());
    rs.Release();
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(*rs.Field(0)->Text(), "c") << "a walk goes on after its release";
    EXPECT_FALSE(rs.Edit());
    EXPECT_NE(rs.LastError().find("cannot be told apart"), std::string::npos) << rs.LastError();
    EXPECT_FALSE(rs.Delete());
    EXPECT_FALSE(rs.AddNew());
    EXPECT_EQ(Bytes(), before);
}

// A write is of the row a window showed: the count it compares with is the one of that read,
// not of a read made after the user's last click.
TEST_F(RecordSetTest, TwinsAreCountedAsTheRowWasShown)
{
    Exec("INSERT INTO T VALUES ('first', 9, 9, 9);");
    RecordSet rs;
    ASSERT_EQ(rs.Open(path_, "T") ? rs.SeekName("first", NameMatch::Exact) : SeekResult::Failed,
              SeekResult::Found);
    const std::optional<ShownRow> shown = rs.Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "first");
    EXPECT_EQ(shown->holders, 2);
    Exec("DELETE FROM T WHERE Kind = 1;"); // the twin shown
    const std::string before = Bytes();
    // The read after the click finds one row under the name, the other twin.
    ASSERT_EQ(rs.SeekName("first", NameMatch::Exact), SeekResult::Found);
    EXPECT_FALSE(rs.Delete(*shown));
    EXPECT_NE(rs.LastError().find("1 row now holds the name \"first\", where 2 did"),
              std::string::npos)
        << rs.LastError();
    ASSERT_TRUE(rs.Edit(*shown));
    ASSERT_TRUE(rs.SetField("Kind", "5"));
    EXPECT_FALSE(rs.Update());
    EXPECT_EQ(Bytes(), before);
    // The count of that later read is what a write without the shown row compares with.
    ASSERT_TRUE(rs.Delete()) << rs.LastError();
}

TEST_F(RecordSetTest, AnotherTablesKeysHoldAsTheFileDeclaresThem)
{
    Exec("DROP TABLE T; CREATE TABLE T (Name TEXT UNIQUE, Kind INTEGER);"
         "CREATE TABLE Uses (chem TEXT REFERENCES T (Name) ON DELETE CASCADE);"
         "INSERT INTO T VALUES ('a', 1), ('b', 2); INSERT INTO Uses VALUES ('a'), ('b');");
    RecordSet rs;
    ASSERT_TRUE(rs.Open(path_, "T"));
    ASSERT_EQ(rs.SeekName("a", NameMatch::Exact), SeekResult::Found);
    ASSERT_TRUE(rs.Edit());
    ASSERT_TRUE(rs.SetField("Name", "a"));
    ASSERT_TRUE(rs.SetField("Kind", "10"));
    EXPECT_TRUE(rs.Update()) << "a change of columns no key refers to: " << rs.LastError();
    ASSERT_TRUE(rs.Delete()) << rs.LastError();
    RecordSet uses;
    ASSERT_TRUE(uses.Open(path_, "Uses"));
    ASSERT_TRUE(uses.ReadNames());
    ASSERT_EQ(uses.Names().Size(), 1u) << "the cascade deleted the row that named 'a'";
    EXPECT_EQ(uses.Names().Text(0), "b");
}

// An open or a write that fails for the place of the file says so, not only SQLite's words.
TEST_F(RecordSetTest, APathTooLongOrAFolderThatTakesNoJournalIsNamed)
{
    namespace fs = std::filesystem;
    fs::path deep = dir_.path().toStdString();
    while (deep.string().size() < 600)
        deep /= std::string(60, 'd');
    fs::create_directories(deep);
    const std::string far = (deep / "t.db").string();
    fs::copy_file(path_, far);
    RecordSet rs;
    EXPECT_FALSE(rs.Open(far, "T"));
    EXPECT_NE(rs.LastError().find("the path is too long to be opened"), std::string::npos)
        << rs.LastError();

    fs::permissions(path_, fs::perms::all);
    fs::permissions(dir_.path().toStdString(), fs::perms::owner_read | fs::perms::owner_exec |
                                                   fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec);
    const std::string before = Bytes();
    {
        Unprivileged user;
        ASSERT_TRUE(rs.Open(path_, "T")) << rs.LastError();
        ASSERT_TRUE(rs.Edit());
        ASSERT_TRUE(rs.SetField("A", "9"));
        EXPECT_FALSE(rs.Update());
    }
    fs::permissions(dir_.path().toStdString(), fs::perms::owner_all);
    EXPECT_NE(rs.LastError().find("the folder " + dir_.path().toStdString() + " is not writable"),
              std::string::npos)
        << rs.LastError();
    EXPECT_EQ(Bytes(), before);
}

} // namespace
