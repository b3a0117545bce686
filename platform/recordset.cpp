#include "platform/recordset.h"

#include "model/convert.h"
#include "platform/namecase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The number a text spells as a whole (blanks around it aside), read exactly; nothing otherwise.
std::optional<double> WholeNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Column affinity from the declared type, by SQLite's own rules.
char AffinityOf(const char* declared)
{
    std::string t = declared ? declared : "";
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (t.find("INT") != std::string::npos)
        return 'I';
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return 'T';
    if (t.empty() || t.find("BLOB") != std::string::npos)
        return 'B';
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return 'R';
    return 'N';
}

// The text in column `c` of the row `st` stands on, valid until the statement moves; nothing
// when the column holds no text.
std::optional<std::string_view> TextAt(sqlite3_stmt* st, int c)
{
    if (sqlite3_column_type(st, c) != SQLITE_TEXT)
        return std::nullopt;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return std::string_view(p ? p : "", size_t(sqlite3_column_bytes(st, c)));
}

// Whether column `c` of the row `st` stands on holds exactly the text `text`.
bool HoldsText(sqlite3_stmt* st, int c, const std::string& text)
{
    return TextAt(st, c) == text;
}

// The device and inode of the file a path names now; nothing when it names none.
std::optional<std::pair<uint64_t, uint64_t>> FileIdentity(const std::string& path)
{
    struct stat st {
    };
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return std::pair{uint64_t(st.st_dev), uint64_t(st.st_ino)};
}

// The folder that holds the file `path` names.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// `path` from the root, as SQLite opens it.
std::string AbsolutePath(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    char here[4096];
    return ::getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
}

// The longest path of a database SQLite opens: its file layer's longest path, less the room the
// name of the file's journal takes after it; nothing when the file layer does not say.
std::optional<size_t> LongestPath()
{
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || vfs->mxPathname <= 8)
        return std::nullopt;
    return size_t(vfs->mxPathname) - 8;
}

std::function<void()>& WriteStartHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& SeekFoundHook()
{
    static std::function<void()> hook;
    return hook;
}

// The value of column `c` of the row `st` stands on, as the file holds it.
FieldValue CellOf(sqlite3_stmt* st, int c)
{
    FieldValue f;
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        f.value = int64_t(sqlite3_column_int64(st, c));
        break;
    case SQLITE_FLOAT:
        f.value = sqlite3_column_double(st, c);
        break;
    case SQLITE_NULL:
        break;
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, c));
        f.value = FieldValue::Blob{std::string(p ? p : "", size_t(sqlite3_column_bytes(st, c)))};
        break;
    }
    default:
        f.value = std::string(TextAt(st, c).value_or(""));
    }
    return f;
}

// A cell as a message names it.
std::string Described(const FieldValue& f)
{
    if (const auto* i = std::get_if<int64_t>(&f.value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&f.value))
        return ExactText(*d);
    if (const std::string* text = f.Text())
        return "the text \"" + *text + "\"";
    if (std::holds_alternative<FieldValue::Blob>(f.value))
        return "a blob";
    return "no value";
}

// Whether two names in SQL are one: they compare without regard to ASCII case.
bool SameSqlName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string QuotedName(std::string_view name)
{
    std::string q = "\"";
    for (char c : name) {
        q += c;
        if (c == '"')
            q += '"';
    }
    return q + "\"";
}

} // namespace

// A transaction of the record set's connection, rolled back at the end of its life unless
// committed.
class RecordSet::Transaction
{
public:
    explicit Transaction(sqlite3* db) : db_(db) {}
    ~Transaction()
    {
        if (open_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // One read of the file: every statement run until the end reads the file as it stood when
    // the first of them began. Inside a transaction already, none is added.
    bool BeginRead() { return !sqlite3_get_autocommit(db_) || Open("BEGIN"); }
    // A write, taken at once (BEGIN IMMEDIATE) so that nothing another program writes comes
    // between its reads and its write. Runs the test hook first, as another program might write
    // just before.
    bool BeginWrite()
    {
        if (const std::function<void()>& hook = WriteStartHook())
            hook();
        return Open("BEGIN IMMEDIATE");
    }
    bool Commit()
    {
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        open_ = false;
        return true;
    }

private:
    bool Open(const char* begin)
    {
        open_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
        return open_;
    }

    sqlite3* db_;
    bool open_ = false;
};

std::optional<double> FieldValue::Number() const
{
    if (const auto* i = std::get_if<int64_t>(&value))
        return double(*i);
    if (const auto* d = std::get_if<double>(&value))
        return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
    if (const auto* s = std::get_if<std::string>(&value))
        return WholeNumber(*s);
    return std::nullopt;
}

void RecordSet::DbCloser::operator()(sqlite3* db) const
{
    sqlite3_close(db);
}
void RecordSet::StmtFinalizer::operator()(sqlite3_stmt* st) const
{
    sqlite3_finalize(st);
}

RecordSet::RecordSet() = default;

RecordSet::~RecordSet()
{
    // Statements first, then the connection they belong to.
    cur_ = nullptr;
    walk_.reset();
    seek_.reset();
    row_.reset();
    version_.reset();
    db_.reset();
}

void RecordSet::SetWriteStartHook(std::function<void()> hook)
{
    WriteStartHook() = std::move(hook);
}

void RecordSet::SetSeekFoundHook(std::function<void()> hook)
{
    SeekFoundHook() = std::move(hook);
}

void RecordSet::SetDatabaseName(std::string path)
{
    path_ = std::move(path);
}
void RecordSet::SetRecordSource(std::string table)
{
    table_ = std::move(table);
}

bool RecordSet::Fail(std::string reason)
{
    error_ = std::move(reason);
    return false;
}

bool RecordSet::FailSql(const std::string& what)
{
    if (!db_)
        return Fail(what + ": no database open");
    // A write needs its journal beside the file: a folder that takes no new file refuses it
    // although the file itself is writable.
    const int code = sqlite3_extended_errcode(db_.get());
    if (code == SQLITE_READONLY_DIRECTORY ||
        (code == SQLITE_READONLY && ::access(connectedPath_.c_str(), W_OK) == 0 &&
         ::access(FolderOf(connectedPath_).c_str(), W_OK) != 0))
        return Fail(what + ": the folder " + FolderOf(connectedPath_) +
                    " is not writable, so the journal of a write cannot be made there");
    return Fail(what + ": " + sqlite3_errmsg(db_.get()));
}

std::string RecordSet::QuotedTable() const
{
    return QuotedName(table_);
}

bool RecordSet::Connect()
{
    // A file replaced or deleted under the open connection is not read through it.
    if (db_ && connectedPath_ == path_ && connectedFile_ && FileIdentity(path_) == connectedFile_)
        return true;
    cur_ = nullptr;
    walk_.reset();
    seek_.reset();
    row_.reset();
    version_.reset();
    db_.reset();
    connectedPath_.clear();
    connectedFile_.reset();
    ++connection_;
    if (path_.empty())
        return Fail("no database file named");
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        readFailed_ = true;
        const size_t length = AbsolutePath(path_).size();
        if (const std::optional<size_t> longest = LongestPath();
            longest && FileIdentity(path_) && length > *longest)
            return Fail(path_ + ": the path is too long to be opened (" + std::to_string(length) +
                        " characters, at most " + std::to_string(*longest) + ")");
        return Fail(path_ + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    sqlite3_busy_timeout(db.get(), 2000);
    // The file's own foreign keys hold for every write; the setting is the connection's and is
    // not stored in the file.
    int enforced = 0;
    if (sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_FKEY, 1, &enforced) != SQLITE_OK ||
        !enforced) {
        readFailed_ = true;
        return Fail(path_ + ": foreign keys cannot be enforced on this connection");
    }
    db_ = std::move(db);
    connectedPath_ = path_;
    connectedFile_ = FileIdentity(path_);
    return true;
}

bool RecordSet::StillTheOpenFile()
{
    if (connectedFile_ && FileIdentity(connectedPath_) == connectedFile_)
        return true;
    return Fail(connectedPath_ + ": the file was replaced or deleted since it was read");
}

bool RecordSet::Prepare(StmtPtr& st, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
    st.reset(raw);
    if (rc != SQLITE_OK)
        return FailRead("cannot read table " + table_);
    return true;
}

bool RecordSet::ReadColumns()
{
    columns_.clear();
    StmtPtr all;
    if (!Prepare(all, "SELECT * FROM " + QuotedTable()))
        return false;
    // A step reads the file's schema where another program changed it since this connection
    // last read it, so that the columns are the table's as it stands now.
    if (const int rc = sqlite3_step(all.get()); rc != SQLITE_ROW && rc != SQLITE_DONE)
        return FailRead("cannot read table " + table_);
    const int n = sqlite3_column_count(all.get());
    for (int i = 0; i < n; ++i)
        columns_.push_back(
            {sqlite3_column_name(all.get(), i), AffinityOf(sqlite3_column_decltype(all.get(), i))});
    return true;
}

bool RecordSet::StepWalk()
{
    afterDelete_ = false;
    onFirstRow_ = false;
    rowName_.reset();
    const int rc = sqlite3_step(cur_);
    // A view's rows have no row ids (null): none of them can be read again or written.
    const bool noRowId = rc == SQLITE_ROW && sqlite3_column_type(cur_, 0) == SQLITE_NULL;
    if (rc == SQLITE_ROW && !noRowId) {
        hasRow_ = true;
        rowid_ = rowIdName_ ? sqlite3_column_int64(cur_, 0) : ++walkPlace_;
        return true;
    }
    sqlite3_reset(cur_);
    cur_ = nullptr;
    hasRow_ = false;
    loaded_.reset();
    if (noRowId) {
        readFailed_ = true;
        return Fail(table_ +
                    " cannot be read as a table: it is a view, whose rows have no row ids");
    }
    if (rc == SQLITE_DONE) {
        readFailed_ = false; // the rows up to the end could be read
        return true;
    }
    return FailRead("cannot read table " + table_);
}

bool RecordSet::FailRead(const std::string& what)
{
    readFailed_ = true;
    return FailSql(what);
}

bool RecordSet::ReadToEnd()
{
    if (!Refresh())
        return false;
    while (!EndOfTable())
        if (!MoveNext())
            return false;
    return true;
}

void RecordSet::NoCurrentRow()
{
    hasRow_ = false;
    Release();
    afterDelete_ = false;
    rowName_.reset();
    loaded_.reset();
}

void NameColumn::Clear()
{
    texts_.clear();
    ends_.clear();
    isText_.clear();
    others_.clear();
    rows_.clear();
}

void NameColumn::Add(int64_t row, FieldValue value)
{
    rows_.push_back(row);
    if (const std::string* text = value.Text()) {
        texts_ += *text;
        isText_.push_back(true);
    } else {
        isText_.push_back(false);
        others_.emplace_back(ends_.size(), std::move(value));
    }
    ends_.push_back(texts_.size());
}

std::optional<std::string_view> NameColumn::Text(size_t i) const
{
    if (!isText_[i])
        return std::nullopt;
    const size_t begin = i ? ends_[i - 1] : 0;
    return std::string_view(texts_).substr(begin, ends_[i] - begin);
}

std::string NameColumn::FirstText() const
{
    for (size_t i = 0; i < Size(); ++i)
        if (const std::optional<std::string_view> text = Text(i))
            return std::string(*text);
    return {};
}

FieldValue NameColumn::Value(size_t i) const
{
    if (const std::optional<std::string_view> text = Text(i))
        return FieldValue{std::string(*text)};
    const auto other = std::lower_bound(others_.begin(), others_.end(), i,
                                        [](const auto& o, size_t at) { return o.first < at; });
    return other->second;
}

bool RecordSet::ReadNames()
{
    // From the first row to the end in the walk's one read of the file, the names are the
    // table's as of the file's version read meanwhile.
    std::optional<std::pair<int64_t, int64_t>> version;
    if (onFirstRow_ && cur_ == walk_.get())
        version = FileVersion();
    names_.Clear();
    namesSource_ = NamesSource{};
    while (!EndOfTable()) {
        names_.Add(rowid_, Field(0).value_or(FieldValue{}));
        if (!MoveNext())
            return false;
    }
    if (version)
        namesSource_ = NamesSource{true, connection_, table_, *version};
    return true;
}

std::optional<std::pair<int64_t, int64_t>> RecordSet::FileVersion()
{
    if (!db_)
        return std::nullopt;
    if (!version_) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(db_.get(), "PRAGMA data_version", -1, &raw, nullptr);
        version_.reset(raw);
        if (!version_)
            return std::nullopt;
    }
    sqlite3_stmt* st = version_.get();
    std::optional<std::pair<int64_t, int64_t>> version;
    if (sqlite3_step(st) == SQLITE_ROW)
        version.emplace(sqlite3_column_int64(st, 0), sqlite3_total_changes64(db_.get()));
    sqlite3_reset(st);
    return version;
}

bool RecordSet::KeptNamesCurrent()
{
    const NamesSource& from = namesSource_;
    return from.wholeTable && from.connection == connection_ && from.table == table_ &&
           FileVersion() == from.version;
}

void RecordSet::TakeKeptRow(size_t i)
{
    hasRow_ = true;
    rowid_ = names_.RowId(i);
    rowName_ = std::string(*names_.Text(i));
    // The kept names are the table's in this read: they count the rows holding the name found.
    int64_t holders = 0;
    for (size_t k = 0; k < names_.Size(); ++k)
        if (names_.Text(k) == rowName_)
            ++holders;
    keptHolders_ = holders;
}

std::optional<SeekResult> RecordSet::SeekKeptNames(std::string_view name, NameMatch rule)
{
    if (!KeptNamesCurrent())
        return std::nullopt;
    // The search is offered each entry's place among the kept names.
    NameSearch search(name, rule);
    for (size_t i = 0; i < names_.Size(); ++i)
        if (const std::optional<std::string_view> stored = names_.Text(i);
            stored && search.Offer(int64_t(i), *stored))
            break;
    readFailed_ = false; // as a walk that reached the end of the table
    if (!search.Answer())
        return SeekResult::NotFound;
    TakeKeptRow(size_t(*search.Answer()));
    return SeekResult::Found;
}

std::optional<SeekResult> RecordSet::SeekKeptFirstNamed()
{
    if (!KeptNamesCurrent())
        return std::nullopt;
    readFailed_ = false;
    for (size_t i = 0; i < names_.Size(); ++i)
        if (names_.Text(i)) {
            TakeKeptRow(i);
            return SeekResult::Found;
        }
    return SeekResult::NotFound;
}

SeekResult RecordSet::SeekWalking(std::string_view name, NameMatch rule)
{
    if (!MoveFirst())
        return SeekResult::Failed;
    NameSearch search(name, rule);
    while (!EndOfTable()) {
        if (const std::optional<FieldValue> stored = Field(0);
            stored && stored->Text() && search.Offer(rowid_, *stored->Text())) {
            rowName_ = search.AnswerName();
            return SeekResult::Found;
        }
        if (!MoveNext())
            return SeekResult::Failed;
    }
    if (!search.Answer())
        return SeekResult::NotFound;
    // Found before the end of the table: that row becomes current, read again by its rowid.
    hasRow_ = true;
    rowid_ = *search.Answer();
    rowName_ = search.AnswerName();
    return SeekResult::Found;
}

bool RecordSet::BeginSeek(Transaction& read)
{
    if (!walk_)
        return Fail("the record set is not open");
    NoCurrentRow();
    return read.BeginRead() || FailRead("cannot read table " + table_);
}

SeekResult RecordSet::SeekName(std::string_view name, NameMatch rule)
{
    // The search and the read of the row found are one read of the file: no other program's
    // write comes between them.
    Transaction read(db_.get());
    if (!BeginSeek(read))
        return SeekResult::Failed;
    std::optional<SeekResult> result = SeekKeptNames(name, rule);
    if (!result)
        result = SeekWalking(name, rule);
    return FinishSeek(*result);
}

SeekResult RecordSet::SeekFirstNamed()
{
    Transaction read(db_.get());
    if (!BeginSeek(read))
        return SeekResult::Failed;
    if (const std::optional<SeekResult> kept = SeekKeptFirstNamed())
        return FinishSeek(*kept);
    if (!MoveFirst())
        return FinishSeek(SeekResult::Failed);
    while (!EndOfTable()) {
        if (const std::optional<std::string_view> name = TextAt(cur_, 1)) {
            rowName_ = std::string(*name);
            return FinishSeek(SeekResult::Found);
        }
        if (!MoveNext())
            return FinishSeek(SeekResult::Failed);
    }
    return FinishSeek(SeekResult::NotFound);
}

SeekResult RecordSet::FinishSeek(SeekResult result)
{
    if (result == SeekResult::Found) {
        if (const std::function<void()>& hook = SeekFoundHook())
            hook();
        if (!LoadRow(std::exchange(keptHolders_, std::nullopt)))
            result = SeekResult::Failed;
    }
    if (result != SeekResult::Found) {
        hasRow_ = false;
        loaded_.reset();
    }
    Release();
    return result;
}

std::string RecordSet::NameToWrite(std::string shown)
{
    if (pending_ == Pending::Edit && target_)
        return ::NameToWrite(target_->name, std::move(shown));
    return shown;
}

bool RecordSet::Open(std::string path, std::string table)
{
    SetDatabaseName(std::move(path));
    SetRecordSource(std::move(table));
    return Refresh();
}

bool RecordSet::Refresh()
{
    cur_ = nullptr;
    hasRow_ = false;
    afterDelete_ = false;
    loaded_.reset();
    rowName_.reset();
    CancelUpdate();
    columns_.clear();
    walk_.reset();
    seek_.reset();
    row_.reset();
    if (table_.empty())
        return Fail("no table named");
    if (!Connect() || !ReadColumns())
        return false;
    if (columns_.empty())
        return Fail("table " + table_ + " has no columns");
    rowIdName_ = FreeRowIdName(columns_);
    if (!PrepareStatements())
        return false;
    walkPlace_ = 0;
    cur_ = walk_.get();
    if (!StepWalk())
        return false;
    onFirstRow_ = hasRow_;
    return true;
}

std::optional<std::string> RecordSet::FreeRowIdName(const std::vector<Column>& columns)
{
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        const bool taken = std::any_of(columns.begin(), columns.end(), [name](const Column& c) {
            return SameSqlName(c.name, name);
        });
        if (!taken)
            return std::string(name);
    }
    return std::nullopt;
}

bool RecordSet::PrepareStatements()
{
    const std::string first = QuotedName(columns_[0].name);
    const std::string from = " FROM " + QuotedTable();
    // The walk reads only the row number and the first column; a row's other columns are read on
    // demand by its number, so walking a large table stays cheap.
    if (rowIdName_) {
        const std::string& id = *rowIdName_;
        return Prepare(row_, "SELECT " + id + ", *" + from + " WHERE " + id + " = ?1") &&
               Prepare(walk_, "SELECT " + id + ", " + first + from + " ORDER BY " + id) &&
               Prepare(seek_, "SELECT " + id + ", " + first + from + " WHERE " + id +
                                  " > ?1 ORDER BY " + id);
    }
    // No name reaches the row numbers: a row is its place in the table's stored order, which a
    // scan of the table itself (no index) walks.
    const std::string scan = from + " NOT INDEXED";
    return Prepare(row_, "SELECT ?1, *" + scan + " LIMIT 1 OFFSET ?1 - 1") &&
           Prepare(walk_, "SELECT 0, " + first + scan) &&
           Prepare(seek_, "SELECT 0, " + first + scan + " LIMIT -1 OFFSET ?1");
}

bool RecordSet::MoveFirst()
{
    if (!walk_)
        return Fail("the record set is not open");
    if (cur_)
        sqlite3_reset(cur_);
    sqlite3_reset(walk_.get());
    cur_ = walk_.get();
    walkPlace_ = 0;
    if (!StepWalk())
        return false;
    onFirstRow_ = hasRow_;
    return true;
}

bool RecordSet::SeekFrom(int64_t rowid, bool inclusive)
{
    if (cur_)
        sqlite3_reset(cur_);
    sqlite3_reset(seek_.get());
    cur_ = nullptr;
    walkPlace_ = inclusive ? rowid - 1 : rowid;
    if (sqlite3_bind_int64(seek_.get(), 1, walkPlace_) != SQLITE_OK) {
        hasRow_ = false;
        return FailRead("cannot read table " + table_);
    }
    cur_ = seek_.get();
    return StepWalk();
}

bool RecordSet::MoveNext()
{
    if (!walk_)
        return Fail("the record set is not open");
    if (afterDelete_) {
        afterDelete_ = false;
        return SeekFrom(rowid_, false);
    }
    if (!hasRow_)
        return Fail("no current row");
    if (cur_)
        return StepWalk();
    return SeekFrom(rowid_, false);
}

void RecordSet::Release()
{
    // A row read later by its rowid is checked to be the one the walk stood on.
    if (cur_ && hasRow_ && !rowName_)
        if (const std::optional<std::string_view> name = TextAt(cur_, 1))
            rowName_ = std::string(*name);
    if (cur_)
        sqlite3_reset(cur_);
    cur_ = nullptr;
    if (row_)
        sqlite3_reset(row_.get());
}

int RecordSet::ColumnIndex(std::string_view name) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (SameSqlName(columns_[i].name, name))
            return int(i);
    return -1;
}

std::optional<int64_t> RecordSet::RowId() const
{
    if (!hasRow_)
        return std::nullopt;
    return rowid_;
}

std::optional<FieldValue> RecordSet::Field(int index)
{
    if (!hasRow_) {
        Fail("no current row");
        return std::nullopt;
    }
    if (index < 0 || index >= ColumnCount()) {
        Fail("no column " + std::to_string(index) + " in table " + table_);
        return std::nullopt;
    }
    // The first column comes with the walk; the others from the row read whole by its rowid.
    const bool loaded = loaded_ && loaded_->rowid == rowid_;
    if (index == 0 && cur_ && !loaded)
        return CellOf(cur_, 1);
    if (!LoadRow())
        return std::nullopt;
    return loaded_->cells[size_t(index)];
}

bool RecordSet::LoadRow(std::optional<int64_t> holders)
{
    if (loaded_ && loaded_->rowid == rowid_)
        return true;
    loaded_.reset();
    // Where no walk holds a read of the file, the row and the count of its name are read in one
    // read of their own.
    Transaction read(db_.get());
    if (!(cur_ && sqlite3_stmt_busy(cur_)) && !read.BeginRead())
        return FailRead("cannot read table " + table_);
    sqlite3_stmt* st = row_.get();
    sqlite3_reset(st);
    const int rc = sqlite3_bind_int64(st, 1, rowid_) == SQLITE_OK ? sqlite3_step(st) : SQLITE_ERROR;
    // A row found under a name that now holds another name is not that row: another program's
    // VACUUM gave its rowid to another row.
    const bool moved = rc == SQLITE_ROW && rowName_ && !HoldsText(st, 1, *rowName_);
    if (rc != SQLITE_ROW || moved) {
        sqlite3_reset(st);
        if (rc == SQLITE_DONE || moved) {
            // Deleted meanwhile: no current row; a MoveNext goes on after it.
            hasRow_ = false;
            Release();
            afterDelete_ = true;
            return Fail("the current row is no longer in table " + table_);
        }
        return FailRead("cannot read table " + table_);
    }
    LoadedRow row{rowid_, {}, 0};
    const int n = sqlite3_column_count(st);
    for (int c = 1; c < n; ++c)
        row.cells.push_back(CellOf(st, c));
    sqlite3_reset(st);
    // A count that cannot be read (a table damaged further on) is left to the write, which
    // then refuses; the row itself reads.
    if (holders) {
        row.holders = *holders;
    } else if (const std::string* name = row.cells[0].Text()) {
        const std::string error = error_;
        if (int64_t first = 0; !CountHolders(*name, first, row.holders)) {
            row.holders = 0;
            error_ = error;
        }
    }
    loaded_ = std::move(row);
    return true;
}

std::optional<FieldValue> RecordSet::Field(std::string_view name)
{
    const int i = ColumnIndex(name);
    if (i < 0) {
        Fail("no column " + std::string(name) + " in table " + table_);
        return std::nullopt;
    }
    return Field(i);
}

bool RecordSet::Writable()
{
    if (!walk_)
        return Fail("the record set is not open");
    if (!rowIdName_)
        return Fail("table " + table_ +
                    " has columns of its own named rowid, _rowid_ and oid, so its rows cannot be "
                    "told apart to be written; nothing was written");
    return true;
}

bool RecordSet::AddNew()
{
    CancelUpdate();
    if (!Writable())
        return false;
    pending_ = Pending::Add;
    return true;
}

bool RecordSet::AddNewUnderFreeName(NameMatch rule)
{
    if (!AddNew())
        return false;
    freeNameRule_ = rule;
    return true;
}

std::optional<std::string> RecordSet::CurrentRowName()
{
    if (rowName_)
        return rowName_;
    const std::optional<FieldValue> name = Field(0);
    if (name && name->Text())
        return *name->Text();
    return std::nullopt;
}

std::string RecordSet::HoldersOf() const
{
    // The unary plus takes the column's affinity away and COLLATE BINARY its collation: the
    // stored text is compared with the bound one character for character, in the file's own
    // encoding, to which SQLite converts the bound text.
    const std::string first = QuotedName(columns_[0].name);
    return " FROM " + QuotedTable() + " WHERE typeof(" + first + ") = 'text' AND +" + first +
           " = ?1 COLLATE BINARY";
}

bool RecordSet::CountHolders(const std::string& name, int64_t& first, int64_t& count)
{
    StmtPtr st;
    const std::string sql = "SELECT " +
                            (rowIdName_ ? "min(" + *rowIdName_ + ")" : std::string("0")) +
                            ", count(*)" + HoldersOf();
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
    st.reset(raw);
    const int rc =
        prepared == SQLITE_OK && sqlite3_bind_text(st.get(), 1, name.data(), int(name.size()),
                                                   SQLITE_TRANSIENT) == SQLITE_OK
            ? sqlite3_step(st.get())
            : SQLITE_ERROR;
    if (rc != SQLITE_ROW)
        return FailSql("cannot read table " + table_);
    first = sqlite3_column_int64(st.get(), 0);
    count = sqlite3_column_int64(st.get(), 1);
    return true;
}

bool RecordSet::TakeWriteTarget(const ShownRow* shown)
{
    target_.reset();
    if (shown) {
        target_ = WriteTarget{shown->name, shown->holders};
        return true;
    }
    std::optional<std::string> name = CurrentRowName();
    if (!name)
        return hasRow_ ? Fail("the current row of table " + table_ + " has no name to find it by")
                       : false;
    // The rows that held the name when the row was read, as its read counted them.
    int64_t holders = 0;
    if (loaded_ && loaded_->rowid == rowid_ && loaded_->holders > 0 && loaded_->cells[0].Text() &&
        *loaded_->cells[0].Text() == *name) {
        holders = loaded_->holders;
    } else if (int64_t first = 0; !CountHolders(*name, first, holders)) {
        readFailed_ = true;
        return false;
    }
    target_ = WriteTarget{std::move(*name), holders};
    return true;
}

bool RecordSet::FindWriteTarget(const WriteTarget& target, int64_t& rowid)
{
    const std::string& name = target.name;
    int64_t first = 0, count = 0;
    if (!CountHolders(name, first, count))
        return false;
    if (count == 0)
        return Fail("no row of table " + table_ + " holds the name \"" + name +
                    "\" any more; nothing was written");
    // Rows stored alike when the row was read are told apart by their order, as a seek does; once
    // their number changed, the first of them may be another row than the one read.
    if (count != target.holders) {
        if (target.holders == 1)
            return Fail("more than one row of table " + table_ + " now holds the name \"" + name +
                        "\"; nothing was written");
        auto rows = [](int64_t n) { return std::to_string(n) + (n == 1 ? " row" : " rows"); };
        return Fail("table " + table_ + " changed since the row was read: " + rows(count) +
                    " now " + (count == 1 ? "holds" : "hold") + " the name \"" + name +
                    "\", where " + std::to_string(target.holders) + " did; nothing was written");
    }
    rowid = first;
    return true;
}

bool RecordSet::NameStillFree(std::string_view name, NameMatch rule)
{
    StmtPtr names;
    if (!Prepare(names, "SELECT " + RowIdName() + ", " + QuotedName(columns_[0].name) + " FROM " +
                            QuotedTable() + " ORDER BY " + RowIdName()))
        return false;
    NameSearch search(name, rule);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(names.get())) == SQLITE_ROW)
        if (const std::optional<std::string_view> stored = TextAt(names.get(), 1);
            stored && search.Offer(sqlite3_column_int64(names.get(), 0), *stored))
            break;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return FailSql("cannot read table " + table_);
    if (search.Answer())
        return Fail("table " + table_ + " holds a row named \"" + *search.AnswerName() +
                    "\" since the name was checked; nothing was stored");
    return true;
}

bool RecordSet::Edit()
{
    return BeginEdit(nullptr);
}

bool RecordSet::Edit(const ShownRow& shown)
{
    return BeginEdit(&shown);
}

bool RecordSet::BeginEdit(const ShownRow* shown)
{
    CancelUpdate();
    if (!Writable())
        return false;
    if (!hasRow_)
        return Fail("no current row to change");
    if (!TakeWriteTarget(shown))
        return false;
    pending_ = Pending::Edit;
    return true;
}

std::optional<ShownRow> RecordSet::Shown() const
{
    if (!hasRow_ || !loaded_ || loaded_->rowid != rowid_ || loaded_->holders <= 0)
        return std::nullopt;
    const std::string* name = loaded_->cells[0].Text();
    if (!name || (rowName_ && *rowName_ != *name))
        return std::nullopt;
    return ShownRow{*name, loaded_->holders};
}

bool RecordSet::SetField(std::string_view name, std::string text)
{
    if (pending_ == Pending::None)
        return Fail("no new or changed row begun");
    const int i = ColumnIndex(name);
    if (i < 0)
        return Fail("no column " + std::string(name) + " in table " + table_);
    for (auto& [col, val] : values_)
        if (col == i) {
            val = std::move(text);
            return true;
        }
    values_.emplace_back(i, std::move(text));
    return true;
}

void RecordSet::CancelUpdate()
{
    pending_ = Pending::None;
    values_.clear();
    target_.reset();
    freeNameRule_.reset();
}

bool RecordSet::PrepareWrite(Pending kind, const std::vector<std::pair<int, std::string>>& values,
                             StmtPtr& st)
{
    // OR ABORT: no conflict rule of the table may replace or drop another row, or skip the write.
    std::string sql;
    if (kind == Pending::Add) {
        sql = "INSERT OR ABORT INTO " + QuotedTable();
        if (values.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (size_t k = 0; k < values.size(); ++k) {
                names += (k ? ", " : "") + QuotedName(columns_[size_t(values[k].first)].name);
                marks += (k ? ", ?" : "?") + std::to_string(k + 1);
            }
            sql += " (" + names + ") VALUES (" + marks + ")";
        }
    } else {
        sql = "UPDATE OR ABORT " + QuotedTable() + " SET ";
        for (size_t k = 0; k < values.size(); ++k)
            sql += (k ? ", " : "") + QuotedName(columns_[size_t(values[k].first)].name) + " = ?" +
                   std::to_string(k + 1);
        sql += " WHERE " + RowIdName() + " = ?" + std::to_string(values.size() + 1);
    }
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
    st.reset(raw);
    if (rc != SQLITE_OK)
        return FailSql("cannot write table " + table_);
    return true;
}

bool RecordSet::BindValues(sqlite3_stmt* st, const std::vector<std::pair<int, std::string>>& values)
{
    for (size_t k = 0; k < values.size(); ++k) {
        const Column& col = columns_[size_t(values[k].first)];
        const std::string& text = values[k].second;
        const int at = int(k + 1);
        // The name is a text whatever the column's affinity; the read-back tells when the table
        // stores it as something else.
        if (values[k].first == 0 || col.affinity == 'T' || col.affinity == 'B') {
            if (sqlite3_bind_text(st, at, text.data(), int(text.size()), SQLITE_TRANSIENT) !=
                SQLITE_OK)
                return FailSql("cannot write table " + table_);
            continue;
        }
        const std::optional<double> v = WholeNumber(text);
        if (!v)
            return Fail("column " + col.name + " cannot take the text \"" + text + "\"");
        if (col.affinity == 'I') {
            // Only a whole number within the 64-bit range converts; 2^63 itself does not.
            constexpr double Limit = 9223372036854775808.0;
            if (!(*v >= -Limit && *v < Limit) || *v != double(int64_t(*v)))
                return Fail("column " + col.name + " cannot take the text \"" + text + "\"");
            if (sqlite3_bind_int64(st, at, int64_t(*v)) != SQLITE_OK)
                return FailSql("cannot write table " + table_);
        } else if (sqlite3_bind_double(st, at, *v) != SQLITE_OK) {
            return FailSql("cannot write table " + table_);
        }
    }
    return true;
}

bool RecordSet::StoredAsWritten(int64_t rowid,
                                const std::vector<std::pair<int, std::string>>& values,
                                const char* nothing)
{
    sqlite3_stmt* st = row_.get();
    sqlite3_reset(st);
    const int rc = sqlite3_bind_int64(st, 1, rowid) == SQLITE_OK ? sqlite3_step(st) : SQLITE_ERROR;
    if (rc != SQLITE_ROW) {
        sqlite3_reset(st);
        if (rc == SQLITE_DONE)
            return Fail("table " + table_ + " kept no row of what was written; " + nothing);
        return FailSql("cannot write table " + table_);
    }
    for (const auto& [index, text] : values) {
        const Column& col = columns_[size_t(index)];
        const int c = index + 1;
        bool same = false;
        if (index == 0 || col.affinity == 'T' || col.affinity == 'B') {
            same = HoldsText(st, c, text);
        } else if (const int type = sqlite3_column_type(st, c);
                   type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            const double v = WholeNumber(text).value_or(0);
            same = col.affinity == 'I' && type == SQLITE_INTEGER
                       ? sqlite3_column_int64(st, c) == int64_t(v)
                       : sqlite3_column_double(st, c) == v;
        }
        if (!same) {
            const std::string stored = Described(CellOf(st, c));
            sqlite3_reset(st);
            return Fail("table " + table_ + " stores " + stored + " in column " + col.name +
                        " in place of \"" + text + "\"; " + nothing);
        }
    }
    sqlite3_reset(st);
    return true;
}

RecordSet::PendingWrite RecordSet::TakePending()
{
    PendingWrite write{pending_, std::move(values_), target_, freeNameRule_, std::nullopt};
    CancelUpdate();
    for (const auto& [index, text] : write.values)
        if (index == 0)
            write.newName = text;
    return write;
}

bool RecordSet::RunWrite(const PendingWrite& write, sqlite3_stmt* st, int64_t& row)
{
    if (write.kind == Pending::Edit) {
        if (!FindWriteTarget(*write.target, row))
            return false;
        if (sqlite3_bind_int64(st, int(write.values.size() + 1), row) != SQLITE_OK)
            return FailSql("cannot write table " + table_);
    } else if (write.freeName && !NameStillFree(write.newName.value_or(""), *write.freeName)) {
        return false;
    }
    if (sqlite3_step(st) != SQLITE_DONE)
        return FailSql("cannot write table " + table_);
    // A change reaches one row; one the table ignored is told by its read-back (Update).
    if (write.kind == Pending::Edit && sqlite3_changes(db_.get()) > 1)
        return Fail("the change of table " + table_ + " reached " +
                    std::to_string(sqlite3_changes(db_.get())) +
                    " rows in place of one; nothing was written");
    if (write.kind == Pending::Add) {
        // A table may ignore an insert (a trigger): what it did not store is not reported as
        // written.
        if (sqlite3_changes(db_.get()) != 1)
            return Fail("table " + table_ + " did not take the new row; nothing was stored");
        row = sqlite3_last_insert_rowid(db_.get());
    }
    return true;
}

bool RecordSet::Update()
{
    if (pending_ == Pending::None)
        return Fail("no new or changed row begun");
    PendingWrite write = TakePending();
    if (write.kind == Pending::Edit && !hasRow_)
        return Fail("no current row to change");
    if (write.kind == Pending::Edit && write.values.empty())
        return true;

    // The walk's read lock must not stand in the way of the write.
    Release();
    StmtPtr st;
    if (!StillTheOpenFile() || !PrepareWrite(write.kind, write.values, st) ||
        !BindValues(st.get(), write.values))
        return false;
    Transaction transaction(db_.get());
    if (!transaction.BeginWrite())
        return FailSql("cannot write table " + table_);
    // A change a trigger ignored or rewrote, or a name the table turned into a number, reads
    // back as another value than the one written.
    int64_t row = 0;
    const char* nothing =
        write.kind == Pending::Edit ? "nothing was written" : "nothing was stored";
    if (!RunWrite(write, st.get(), row) || !StoredAsWritten(row, write.values, nothing))
        return false;
    if (write.kind == Pending::Edit && sqlite3_changes(db_.get()) != 1)
        return Fail("table " + table_ + " did not take the change of the row \"" +
                    write.target->name + "\"; nothing was written");
    if (!transaction.Commit())
        return FailSql("cannot write table " + table_);
    loaded_.reset();
    if (write.kind == Pending::Edit) {
        // The changed row stays current, under the name it holds now.
        rowid_ = row;
        rowName_ = write.newName ? *write.newName : write.target->name;
    }
    return true;
}

bool RecordSet::Delete()
{
    return DeleteRow(nullptr);
}

bool RecordSet::Delete(const ShownRow& shown)
{
    return DeleteRow(&shown);
}

bool RecordSet::DeletedOne(const std::string& name, int64_t before)
{
    // A trigger may ignore the deletion, or store the row again as another program keeping its
    // rows may: either way the rows holding the name are not one fewer.
    int64_t first = 0, count = before;
    if (sqlite3_changes(db_.get()) == 1 && !CountHolders(name, first, count))
        return false;
    if (count != before - 1)
        return Fail("table " + table_ + " kept the row \"" + name + "\"; nothing was deleted");
    return true;
}

bool RecordSet::DeleteRow(const ShownRow* shown)
{
    CancelUpdate();
    if (!Writable())
        return false;
    if (!hasRow_)
        return Fail("no current row to delete");
    if (!TakeWriteTarget(shown))
        return false;
    const std::optional<WriteTarget> target = std::move(target_);
    target_.reset();
    Release();
    if (!StillTheOpenFile())
        return false;
    const std::string sql = "DELETE FROM " + QuotedTable() + " WHERE " + RowIdName() + " = ?1";
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
    StmtPtr st(raw);
    if (rc != SQLITE_OK)
        return FailSql("cannot write table " + table_);

    Transaction transaction(db_.get());
    if (!transaction.BeginWrite())
        return FailSql("cannot write table " + table_);
    int64_t row = 0;
    if (!FindWriteTarget(*target, row))
        return false;
    if (sqlite3_bind_int64(st.get(), 1, row) != SQLITE_OK || sqlite3_step(st.get()) != SQLITE_DONE)
        return FailSql("cannot write table " + table_);
    if (!DeletedOne(target->name, target->holders))
        return false;
    if (!transaction.Commit())
        return FailSql("cannot write table " + table_);
    // No current row now; a MoveNext goes on with the row after the deleted one.
    hasRow_ = false;
    rowName_.reset();
    loaded_.reset();
    afterDelete_ = true;
    rowid_ = row;
    return true;
}
