#include "platform/namecase.h"
#include "platform/recordset.h"

#include "tests/support/scratchdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

// A table whose first column holds names of every kind a lookup must tell apart; each seek is
// run once walking the table and once answered from the names the record set read, with the
// same answers.
class NameLookup : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("t.db").toStdString();
        ASSERT_TRUE(ExecSql(path_, "CREATE TABLE T (Name, B);"
                                   "INSERT INTO T VALUES ('first', 1), ('Second', 2),"
                                   " ('second', 3), ('\u00C9thanol', 4), (NULL, 5), ('', 6),"
                                   " ('\u212Aelvin', 7), ('kelvin', 8), (5, 9),"
                                   " (CAST(x'436166E9' AS TEXT), 10)," // Latin-1, not UTF-8
                                   " (CAST(x'4C616BE9' AS TEXT), 11)," // two that show alike
                                   " (CAST(x'4C616BE8' AS TEXT), 12), ('Lake', 13);"));
    }

    // Opens the table and, when the test's parameter asks for it, reads its names (as the
    // windows fill their lists), so that the seeks may answer from them.
    void Open(RecordSet& rs)
    {
        ASSERT_TRUE(rs.Open(path_, "T")) << rs.LastError();
        if (GetParam())
            rs.ReadNames();
    }

    QTemporaryDir dir_;
    std::string path_;
};

TEST_P(NameLookup, FindsTheExactNameFirstThenTheFirstMatchByTheRule)
{
    struct Case {
        const char* name;
        NameMatch rule;
        int64_t row; // 0: not found
    } cases[] = {
        {"first", NameMatch::Exact, 1},
        {"FIRST", NameMatch::Exact, 0},
        {"FIRST", NameMatch::IgnoreCase, 1},
        {"second", NameMatch::IgnoreCase, 3}, // stored exactly so after a twin in other case
        {"Second", NameMatch::IgnoreCase, 2}, // stored exactly so before it
        {"SECOND", NameMatch::IgnoreCase, 2}, // neither: the first in table order
        {"second", NameMatch::Exact, 3},
        {"\u00E9THANOL", NameMatch::IgnoreCase, 4}, // lower-cased beyond ASCII
        {"\u00E9thanol", NameMatch::Exact, 0},
        {"KELVIN", NameMatch::IgnoreCase, 7}, // the Kelvin sign lower-cases to k
        {"kelvin", NameMatch::Exact, 8},
        {"", NameMatch::Exact, 6},
        {"", NameMatch::ExactNotEmpty, 0},
        {"5", NameMatch::Exact, 0}, // a number is no name
        {"first ", NameMatch::IgnoreCase, 0},
        {"Not Stored", NameMatch::IgnoreCase, 0},
        // A name that is not UTF-8 is found by the text it shows as, under every rule ...
        {"Caf\uFFFD", NameMatch::Exact, 10},
        {"Caf\uFFFD", NameMatch::ExactNotEmpty, 10},
        {"Caf\uFFFD", NameMatch::IgnoreCase, 10},
        {"CAF\uFFFD", NameMatch::IgnoreCase, 0},
        // ... unless another one shows alike: neither is taken for the other.
        {"Lak\uFFFD", NameMatch::Exact, 0},
        {"Lak\uFFFD", NameMatch::IgnoreCase, 0},
    };
    RecordSet rs;
    Open(rs);
    for (const Case& c : cases) {
        const SeekResult seek = rs.SeekName(c.name, c.rule);
        EXPECT_EQ(seek, c.row ? SeekResult::Found : SeekResult::NotFound) << c.name;
        EXPECT_EQ(rs.EndOfTable(), c.row == 0) << c.name;
        if (c.row) {
            EXPECT_EQ(rs.RowId(), c.row) << c.name;
            ASSERT_TRUE(rs.Field("B")) << c.name;
            EXPECT_EQ(rs.Field("B")->Number(), double(c.row)) << "the row itself is read";
        }
    }
    // The walk goes on after a found row.
    ASSERT_EQ(rs.SeekName("Second", NameMatch::Exact), SeekResult::Found);
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(*rs.Field(0)->Text(), "second");
}

TEST_P(NameLookup, AFailedReadIsReportedNeverTakenAsNotFound)
{
    // On the first row: another program holds the file locked.
    {
        RecordSet rs;
        Open(rs);
        rs.Release();
        ExclusiveLock lock(path_);
        EXPECT_EQ(rs.SeekName("Not Stored", NameMatch::IgnoreCase), SeekResult::Failed);
        EXPECT_NE(rs.LastError().find("locked"), std::string::npos) << rs.LastError();
        EXPECT_TRUE(rs.EndOfTable());
        EXPECT_TRUE(rs.ReadFailed());
    }
    // On a later row: the rows at the end of the file are damaged; a name stored before them is
    // still found, one stored among them is a failure.
    {
        RecordSet rs;
        Open(rs);
    }
    std::string sql = "BEGIN;";
    for (int i = 0; i < 300; ++i)
        sql += "INSERT INTO T VALUES ('Filler " + std::to_string(i) + "', zeroblob(1000));";
    sql += "INSERT INTO T VALUES ('Last', 0); COMMIT;";
    ASSERT_TRUE(ExecSql(path_, sql));
    DamageLastPage(path_);
    RecordSet rs;
    Open(rs);
    RecordSet whole;
    whole.SetDatabaseName(path_);
    whole.SetRecordSource("T");
    ASSERT_FALSE(whole.ReadToEnd()) << "the damage is in the table";
    EXPECT_EQ(rs.SeekName("Second", NameMatch::IgnoreCase), SeekResult::Found);
    EXPECT_EQ(rs.RowId(), 2);
    // A name matched only in other letter case may still be stored exactly among the damage.
    const std::pair<const char*, NameMatch> unknown[] = {{"Last", NameMatch::Exact},
                                                         {"Last", NameMatch::IgnoreCase},
                                                         {"SECOND", NameMatch::IgnoreCase}};
    for (const auto& [name, rule] : unknown) {
        EXPECT_EQ(rs.SeekName(name, rule), SeekResult::Failed) << name;
        EXPECT_NE(rs.LastError().find("malformed"), std::string::npos) << rs.LastError();
        EXPECT_TRUE(rs.EndOfTable());
    }
}

// Whatever changed the table since its names were read, a seek finds the rows as they are now:
// a row renamed, added or deleted by another connection or through the record set itself.
TEST_P(NameLookup, SeesEveryChangeMadeSinceTheNamesWereRead)
{
    struct Case {
        const char* what;
        std::function<void(RecordSet&)> change;
        const char* name;
        int64_t row; // 0: not found
    } cases[] = {
        {"renamed by another connection",
         [this](RecordSet&) { ExecSql(path_, "UPDATE T SET Name = 'moved' WHERE B = 1;"); },
         "first", 0},
        {"added by another connection",
         [this](RecordSet&) { ExecSql(path_, "INSERT INTO T VALUES ('added', 14);"); }, "added",
         14},
        {"deleted by another connection",
         [this](RecordSet&) { ExecSql(path_, "DELETE FROM T WHERE B = 2;"); }, "SECOND", 3},
        {"renamed through the record set",
         [](RecordSet& rs) {
             ASSERT_EQ(rs.SeekName("first", NameMatch::Exact), SeekResult::Found);
             ASSERT_TRUE(rs.Edit());
             ASSERT_TRUE(rs.SetField("Name", "moved"));
             ASSERT_TRUE(rs.Update()) << rs.LastError();
         },
         "moved", 1},
        {"deleted through the record set",
         [](RecordSet& rs) {
             ASSERT_EQ(rs.SeekName("Second", NameMatch::Exact), SeekResult::Found);
             ASSERT_TRUE(rs.Delete()) << rs.LastError();
         },
         "second", 3},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path_)));
        SetUp();
        RecordSet rs;
        Open(rs);
        rs.Release();
        c.change(rs);
        ASSERT_TRUE(rs.Refresh()) << c.what;
        EXPECT_EQ(rs.SeekName(c.name, NameMatch::IgnoreCase),
                  c.row ? SeekResult::Found : SeekResult::NotFound)
            << c.what;
        EXPECT_EQ(rs.RowId(), c.row ? std::optional<int64_t>(c.row) : std::nullopt) << c.what;
    }
}

// A change writes the name as shown, except where the stored name shows as that text without
// being it: then the user did not retype it and its bytes stay.
TEST(NameToWrite, KeepsTheStoredBytesOfANameNotRetyped)
{
    struct Case {
        const char* stored;
        const char* shown;
        const char* written;
    } cases[] = {
        {"Caf\xE9", "Caf\uFFFD", "Caf\xE9"},
        {"Caf\xE9", "Caf\u00E9", "Caf\u00E9"}, // retyped
        {"Toluene", "TOLUENE", "TOLUENE"},     // letter case as shown
        {"\uFEFFBenzene", "Benzene", "Benzene"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameToWrite(c.stored, c.shown), c.written) << c.shown;
}

INSTANTIATE_TEST_SUITE_P(WalkedAndKept, NameLookup, ::testing::Bool(),
                         [](const auto& kept) { return kept.param ? "KeptNames" : "Walked"; });

} // namespace
