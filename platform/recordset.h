// A record set over one SQLite table: the rows in rowid order with a current row, walked with
// MoveFirst / MoveNext until EndOfTable, read by column name or position, and changed with
// AddNew / Edit, SetField, Update and Delete.
//
// - The database is opened read-write and never created: a missing file is an error.
// - The file is the one the path names now: when the path names another file than the one open
//   (another device or inode), or none, the next Refresh opens it anew or fails, and a write is
//   refused; a replaced or deleted file is never read or written through the old connection.
// - Every operation reports failure by its return value; LastError() then gives the reason
//   (SQLite's message where SQLite refused). Nothing reports success after a failure.
// - Every write is one write transaction with bound parameters: all or nothing. A change or a
//   deletion finds its row in that transaction by the current row's stored name (its exact
//   characters, compared in the file's own text encoding whatever collation or affinity the
//   table declares), never by a rowid from an earlier read, which another program's VACUUM may
//   have given to another row; where that name is not held by as many rows as when the row was
//   read, nothing is written. An add that is to take a free name checks in the same transaction
//   that no row holds it. No conflict rule of the table may replace or drop another row (OR
//   ABORT), and before it commits a write checks that the row reads back as written: the name as
//   that text, each value as that number; otherwise nothing is written. Values are handed over as
//   text; the name is stored as text, and a numeric column takes only a text that is a number as
//   a whole (blanks around it aside), otherwise the write fails and changes nothing.
// - Only a row whose name (first column) is a text can be sought and written by its name; the
//   other rows are walked and read as any other.
// - The table's own row numbers are reached through whichever of rowid, _rowid_ and oid the table
//   does not take for a column of its own. A table that takes all three is walked and read in its
//   stored order, and every write to it is refused before anything is written. Every change and
//   deletion reaches exactly one row, and a deletion leaves one row fewer holding the name, or
//   nothing is written. The connection enforces the file's foreign keys.
// - Refresh reads the table anew from the file and makes the first row current. The walk streams
//   rows from the file; Release() ends an unfinished walk's read lock while keeping the current
//   row, and a later MoveNext goes on after it. The current row's cells are read as one, with the
//   count of the rows that hold its name, in the read that made it current, and kept until another
//   row becomes current: a row is never read in part from another row.
// - SeekName finds the row stored under exactly the name sought where there is one, and only
//   otherwise another match by its rule (NameSearch in namecase.h). It walks the table from the
//   first row, or compares the names that ReadNames read from the first row to the end, by the same
//   rule and in the same order, as long as SQLite reports the file unchanged since then (PRAGMA
//   data_version, on the same connection, and no write through it). Nothing is ever written
//   to the file for a lookup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// How SeekName compares a name with the first column of a row. Only a text matches; under every
// rule a stored name that is not UTF-8 also matches the text it shows as.
enum class NameMatch {
    Exact,         // the whole text, letter case counting
    ExactNotEmpty, // as Exact, and an empty text matches no row
    IgnoreCase, // the whole texts, both lower-cased by the platform's rule (SameNameIgnoringCase)
};

enum class SeekResult { Found, NotFound, Failed };

// A row as a window showed it: the stored name a read found it under and how many rows held that
// name in that read. A write handed it reaches the row only while as many rows hold the name.
struct ShownRow {
    std::string name;
    int64_t holders = 0;
};

// One column's value of the current row.
struct FieldValue {
    // A blob's bytes: neither a text nor a number.
    struct Blob {
        std::string bytes;
    };
    // Null, a whole number, a real number, a text or a blob, as the file holds it.
    std::variant<std::monostate, int64_t, double, std::string, Blob> value;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // The number held; a text gives the number it spells as a whole, else nothing; an infinity
    // (or NaN) and null nothing.
    std::optional<double> Number() const;
    // The text held; numbers give nothing (the window formats them itself); null and a blob
    // nothing.
    const std::string* Text() const { return std::get_if<std::string>(&value); }
};

// The first column of a run of rows in table order, as RecordSet::ReadNames read it: the texts
// exactly as stored, kept one after another, and the other values (numbers, nulls) beside them.
class NameColumn
{
public:
    size_t Size() const { return rows_.size(); }
    int64_t RowId(size_t i) const { return rows_[i]; }
    // The text of entry i; nothing for a null or a number.
    std::optional<std::string_view> Text(size_t i) const;
    // Entry i as the file holds it.
    FieldValue Value(size_t i) const;
    // The bytes of all texts together.
    size_t TextBytes() const { return texts_.size(); }
    // How many entries are no text (null, a number, a blob): rows that cannot be named.
    size_t NotTextCount() const { return others_.size(); }
    // The first entry that is a text; empty when there is none.
    std::string FirstText() const;

private:
    friend class RecordSet;
    void Clear();
    void Add(int64_t row, FieldValue value);

    std::string texts_;        // the texts one after another
    std::vector<size_t> ends_; // where each entry's text ends in texts_ (none: where it begins)
    std::vector<bool> isText_;
    std::vector<std::pair<size_t, FieldValue>> others_; // the entries that are no text
    std::vector<int64_t> rows_;
};

class RecordSet
{
public:
    RecordSet();
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // Where the rows come from. Changing either takes effect at the next Refresh.
    void SetDatabaseName(std::string path);
    void SetRecordSource(std::string table);

    // SetDatabaseName, SetRecordSource, then Refresh.
    bool Open(std::string path, std::string table);
    // Reads the table again from the file; the first row becomes current (none when empty). A
    // view in place of the table fails as a table that cannot be read: its rows have no row ids
    // to be read again or written by.
    bool Refresh();
    bool MoveFirst();
    bool MoveNext();
    // True when there is no current row: past the last row, an empty table, or nothing read.
    bool EndOfTable() const { return !hasRow_; }
    // Ends a walk's read lock; the current row stays current.
    void Release();

    // Columns of the table as the last Refresh found them (rowid not counted).
    int ColumnCount() const { return int(columns_.size()); }
    int ColumnIndex(std::string_view name) const; // -1 when the table has no such column

    // Reads a column of the current row; nothing when there is no current row or no such
    // column (LastError says which).
    std::optional<FieldValue> Field(int index);
    std::optional<FieldValue> Field(std::string_view name);
    std::optional<int64_t> RowId() const;

    // Starts a new row / a change of the current row; SetField collects values until Update
    // writes them in one transaction. CancelUpdate drops them. A change writes the row that
    // holds the current row's stored name when Edit is called.
    bool AddNew();
    // As AddNew, for a row whose name (the first column's value) must be free: Update stores it
    // only when no row's name answers a search for it by `rule`, in the write's own transaction.
    bool AddNewUnderFreeName(NameMatch rule);
    bool Edit();
    // As Edit, for the row `shown`: the count it carries is the one the write compares with,
    // whatever a later read of the row counted.
    bool Edit(const ShownRow& shown);
    bool SetField(std::string_view name, std::string text);
    bool Update();
    void CancelUpdate();
    // Deletes the row that holds the current row's stored name; afterwards there is no current
    // row until the next move.
    bool Delete();
    // As Delete, for the row `shown` (as Edit(shown)).
    bool Delete(const ShownRow& shown);
    // The current row as the read that made it current found it; nothing when there is no
    // current row, its name is no text or the count of its name could not be read.
    std::optional<ShownRow> Shown() const;

    // For tests: runs `hook` as each write begins, before its transaction, as another program
    // might change the file at that moment. An empty function removes it.
    static void SetWriteStartHook(std::function<void()> hook);
    // For tests: runs `hook` when a seek has found its row, before the row's cells are read.
    static void SetSeekFoundHook(std::function<void()> hook);

    const std::string& LastError() const { return error_; }
    // True from a read that failed (the file, the table or a row) until a walk next reaches the
    // end of the table: a table in that state is not to be written to.
    bool ReadFailed() const { return readFailed_; }
    // Reads the whole table from its first row to its end; false when some part cannot be read.
    bool ReadToEnd();

    // Makes current the row whose first column answers a search for `name` by `rule`: the first
    // row stored under exactly that name, else the first match by the rule (NameSearch).
    // NotFound leaves no row current (past the last row). Failed means a read failed before the
    // row was read whole (LastError says why): no row is current, and it never stands for "not
    // stored". The search and the read of the row are one read of the file. No read lock is kept
    // afterwards.
    SeekResult SeekName(std::string_view name, NameMatch rule);
    // Makes current the first row whose name is a text, read as SeekName reads it: the row a
    // window shows first. NotFound when no row has a text for its name.
    SeekResult SeekFirstNamed();
    // The name an Edit of the current row writes for the text `shown`: the stored name where it
    // shows as that text, so that a name the user did not retype keeps its bytes (NameToWrite).
    // For a new row, or with no change begun, `shown`.
    std::string NameToWrite(std::string shown);
    // Reads the first column of every row from the current one to the end of the table into
    // Names(), in table order. False when a row could not be read; Names() then holds the rows
    // read before it. Read in one go from the first row, the names also answer SeekName.
    bool ReadNames();
    const NameColumn& Names() const { return names_; }

private:
    struct Column {
        std::string name;
        char affinity = 'B'; // 'I' integer, 'R' real, 'N' numeric, 'T' text, 'B' none
    };
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* st) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
    using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;
    enum class Pending { None, Add, Edit };

    bool Fail(std::string reason);
    bool FailSql(const std::string& what);
    // A failed read: FailSql, and the table counts as not read.
    bool FailRead(const std::string& what);
    bool Connect();
    // False, with the reason, when the path no longer names the file that is open.
    bool StillTheOpenFile();
    bool Prepare(StmtPtr& st, const std::string& sql);
    bool StepWalk();
    // Reads every cell of the current row by its rowid, with the count of the rows holding its
    // name (`holders` where the caller knows it), into loaded_, unless they are read already. A
    // row that now holds another name than the one it was found under is taken for gone: no row
    // is current then.
    bool LoadRow(std::optional<int64_t> holders = std::nullopt);
    // Reads the current row whole where a statement stands on it, before its read lock ends.
    void LoadRowBeforeRelease();
    // A transaction of the connection: one read of the file, or one write.
    class Transaction;
    // What a seek begins with: no current row, and the seek's read of the file begun in `read`.
    bool BeginSeek(Transaction& read);
    // What a seek finishes with: the found row read whole in the seek's own read, or none.
    SeekResult FinishSeek(SeekResult result);
    bool SeekFrom(int64_t rowid, bool inclusive);
    bool ReadColumns();
    std::string QuotedTable() const;
    // What tells whether the file changed: SQLite's data version of the file and the rows this
    // connection has written; nothing when it cannot be read.
    std::optional<std::pair<int64_t, int64_t>> FileVersion();
    // The stored name of the current row, by which a write finds it again: the name a seek found
    // it under, else the walk's or the row's first column; nothing when it holds no text.
    std::optional<std::string> CurrentRowName();
    // The name a change or a deletion is to find its row by, and how many rows held that name
    // when the row was read; false, with the reason, when the row has no name or the table
    // cannot be read.
    // `shown`, where given, is the row as the window showed it: its name and count are taken.
    bool TakeWriteTarget(const ShownRow* shown = nullptr);
    // Edit and Delete, of the row `shown` where given, else of the current row as read.
    bool BeginEdit(const ShownRow* shown);
    bool DeleteRow(const ShownRow* shown);
    // False, with the reason, when the table's rows cannot be addressed to be written.
    bool Writable();
    // The name the table's own row numbers are read by in SQL.
    const std::string& RowIdName() const { return *rowIdName_; }
    // Which of rowid, _rowid_ and oid names the row numbers of a table with these columns;
    // nothing when the table takes all three for columns of its own.
    static std::optional<std::string> FreeRowIdName(const std::vector<Column>& columns);
    bool PrepareStatements();
    // After a deletion, in its transaction: false, with the reason, unless it deleted one row and
    // the rows that hold `name` are one fewer than the `before` that held it.
    bool DeletedOne(const std::string& name, int64_t before);
    // The FROM and WHERE of a query for the rows whose name is exactly the text bound to ?1, in
    // the file's text encoding, character for character.
    std::string HoldersOf() const;
    // The first of the rows holding exactly the name `name` and how many do; false when the
    // table cannot be read.
    bool CountHolders(const std::string& name, int64_t& first, int64_t& count);
    struct WriteTarget;
    // In the write's transaction: the rowid of the first row that holds the target's name;
    // false, with the reason, when the name is not held by as many rows as when it was read.
    bool FindWriteTarget(const WriteTarget& target, int64_t& rowid);
    // The steps of Update: the pending write taken over, the statement of it, its values bound to
    // it, the write run in its transaction (the row it writes returned in `row`), and the check
    // that row `rowid` reads back as written.
    struct PendingWrite;
    PendingWrite TakePending();
    bool RunWrite(const PendingWrite& write, sqlite3_stmt* st, int64_t& row);
    bool PrepareWrite(Pending kind, const std::vector<std::pair<int, std::string>>& values,
                      StmtPtr& st);
    bool BindValues(sqlite3_stmt* st, const std::vector<std::pair<int, std::string>>& values);
    bool StoredAsWritten(int64_t rowid, const std::vector<std::pair<int, std::string>>& values,
                         const char* nothing);
    // In the write's transaction: false, with the reason, when a row's name answers a search for
    // `name` by `rule`.
    bool NameStillFree(std::string_view name, NameMatch rule);
    // SeekName from the names ReadNames read: nothing when they may differ from the table's,
    // so that the walk answers instead.
    std::optional<SeekResult> SeekKeptNames(std::string_view name, NameMatch rule);
    // SeekFirstNamed from the names ReadNames read, as SeekKeptNames.
    std::optional<SeekResult> SeekKeptFirstNamed();
    // Whether the names ReadNames kept are the table's in this read.
    bool KeptNamesCurrent();
    // Entry `i` of the kept names becomes the current row, with the count of the kept names that
    // hold its name.
    void TakeKeptRow(size_t i);
    SeekResult SeekWalking(std::string_view name, NameMatch rule);
    void NoCurrentRow();

    std::string path_;
    std::string table_;
    std::string connectedPath_;
    std::optional<std::pair<uint64_t, uint64_t>> connectedFile_; // its device and inode
    DbPtr db_;
    StmtPtr walk_;    // streams the rows of the table from the first one
    StmtPtr seek_;    // streams the rows after a given rowid (after Release or a write)
    StmtPtr row_;     // reads every column of one row by its rowid
    StmtPtr version_; // PRAGMA data_version
    // The current row's cells as one read found them, and how many rows held its name then.
    struct LoadedRow {
        int64_t rowid = 0;
        std::vector<FieldValue> cells;
        int64_t holders = 0; // none where the count could not be read
    };
    std::optional<LoadedRow> loaded_;
    // How many kept names are the one SeekKeptNames found, for the read of its row.
    std::optional<int64_t> keptHolders_;
    sqlite3_stmt* cur_ = nullptr; // the one of the two that stands on the current row
    bool hasRow_ = false;
    bool onFirstRow_ = false;  // the walk stands on the first row, read in its first step
    bool afterDelete_ = false; // a MoveNext goes on after the deleted row
    int64_t rowid_ = 0;
    std::vector<Column> columns_;
    // The name of the table's row numbers (FreeRowIdName); without one, a row's number is its
    // place in the table's stored order, counted by the walk in walkPlace_.
    std::optional<std::string> rowIdName_;
    int64_t walkPlace_ = 0;
    // The stored name the current row was found under by SeekName; a read of the row by its
    // rowid that finds another name there takes the row for gone.
    std::optional<std::string> rowName_;
    // What a change or a deletion finds its row by (TakeWriteTarget).
    struct WriteTarget {
        std::string name;
        int64_t holders = 1; // how many rows held the name when the row was read
    };
    std::optional<WriteTarget> target_;
    // A write taken over from the pending change by Update.
    struct PendingWrite {
        Pending kind;
        std::vector<std::pair<int, std::string>> values;
        std::optional<WriteTarget> target;
        std::optional<NameMatch> freeName;
        std::optional<std::string> newName; // the name written, where one is
    };

    std::optional<NameMatch> freeNameRule_; // the pending add's name must be free by this rule
    Pending pending_ = Pending::None;
    std::vector<std::pair<int, std::string>> values_;
    std::string error_;
    bool readFailed_ = false;
    uint64_t connection_ = 0; // counts the connections made

    NameColumn names_;
    // Where the last ReadNames read from, when it read the whole table in one go.
    struct NamesSource {
        bool wholeTable = false;
        uint64_t connection = 0;
        std::string table;
        std::pair<int64_t, int64_t> version;
    };
    NamesSource namesSource_;
};

// Ends the record set's read lock when a command ends, whichever way it ends; the current row
// stays current.
class ReleaseGuard
{
public:
    explicit ReleaseGuard(RecordSet& rs) : rs_(rs) {}
    ~ReleaseGuard() { rs_.Release(); }
    ReleaseGuard(const ReleaseGuard&) = delete;
    ReleaseGuard& operator=(const ReleaseGuard&) = delete;

private:
    RecordSet& rs_;
};
