#include "platform/recordset.h"

#include "platform/namecase.h"

#include <sqlite3.h>
#include <sys/stat.h>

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

// Whether column `c` of the row `st` stands on holds exactly the text `text`.
bool HoldsText(sqlite3_stmt* st, int c, const std::string& text)
{
    if (sqlite3_column_type(st, c) != SQLITE_TEXT)
        return false;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    const size_t n = size_t(sqlite3_column_bytes(st, c));
    return n == text.size() && (n == 0 || std::equal(p, p + n, text.data()));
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

std::function<void()>& WriteStartHook()
{
    static std::function<void()> hook;
    return hook;
}

// One write transaction, taken at once (BEGIN IMMEDIATE) so that nothing another program writes
// comes between its reads and its write; rolled back unless committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(sqlite3* db) : db_(db) {}
    ~WriteTransaction()
    {
        if (open_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Runs the test hook first, as another program might write just before.
    bool Begin()
    {
        if (const std::function<void()>& hook = WriteStartHook())
            hook();
        open_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        return open_;
    }
    bool Commit()
    {
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        open_ = false;
        return true;
    }

private:
    sqlite3* db_;
    bool open_ = false;
};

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
    return Fail(what + ": " + (db_ ? sqlite3_errmsg(db_.get()) : "no database open"));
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
        return Fail(path_ + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    sqlite3_busy_timeout(db.get(), 2000);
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
    const int n = sqlite3_column_count(row_.get());
    for (int i = 1; i < n; ++i)
        columns_.push_back({sqlite3_column_name(row_.get(), i),
                            AffinityOf(sqlite3_column_decltype(row_.get(), i))});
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
        rowid_ = sqlite3_column_int64(cur_, 0);
        return true;
    }
    sqlite3_reset(cur_);
    cur_ = nullptr;
    hasRow_ = false;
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
    Release();
    hasRow_ = false;
    afterDelete_ = false;
    rowName_.reset();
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

std::optional<SeekResult> RecordSet::SeekKeptNames(std::string_view name, NameMatch rule)
{
    const NamesSource& from = namesSource_;
    if (!from.wholeTable || from.connection != connection_ || from.table != table_ ||
        FileVersion() != from.version)
        return std::nullopt;
    NameSearch search(name, rule);
    for (size_t i = 0; i < names_.Size(); ++i)
        if (const std::optional<std::string_view> stored = names_.Text(i);
            stored && search.Offer(names_.RowId(i), *stored))
            break;
    readFailed_ = false; // as a walk that reached the end of the table
    if (!search.Answer())
        return SeekResult::NotFound;
    hasRow_ = true;
    rowid_ = *search.Answer();
    rowName_ = search.AnswerName();
    return SeekResult::Found;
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

SeekResult RecordSet::SeekName(std::string_view name, NameMatch rule)
{
    if (!walk_) {
        Fail("the record set is not open");
        return SeekResult::Failed;
    }
    NoCurrentRow();
    std::optional<SeekResult> result = SeekKeptNames(name, rule);
    if (!result)
        result = SeekWalking(name, rule);
    if (*result != SeekResult::Found)
        hasRow_ = false;
    Release();
    return *result;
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
    rowLoaded_ = false;
    rowName_.reset();
    CancelUpdate();
    columns_.clear();
    walk_.reset();
    seek_.reset();
    row_.reset();
    if (table_.empty())
        return Fail("no table named");
    if (!Connect())
        return false;
    // The walk reads only the rowid and the first column; a row's other columns are read on
    // demand by its rowid, so walking a large table stays cheap.
    if (!Prepare(row_, "SELECT rowid, * FROM " + QuotedTable() + " WHERE rowid = ?1"))
        return false;
    ReadColumns();
    if (columns_.empty())
        return Fail("table " + table_ + " has no columns");
    const std::string first = QuotedName(columns_[0].name);
    if (!Prepare(walk_, "SELECT rowid, " + first + " FROM " + QuotedTable() + " ORDER BY rowid"))
        return false;
    if (!Prepare(seek_, "SELECT rowid, " + first + " FROM " + QuotedTable() +
                            " WHERE rowid > ?1 ORDER BY rowid"))
        return false;
    cur_ = walk_.get();
    if (!StepWalk())
        return false;
    onFirstRow_ = hasRow_;
    return true;
}

bool RecordSet::MoveFirst()
{
    if (!walk_)
        return Fail("the record set is not open");
    if (cur_)
        sqlite3_reset(cur_);
    sqlite3_reset(walk_.get());
    cur_ = walk_.get();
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
    if (sqlite3_bind_int64(seek_.get(), 1, inclusive ? rowid - 1 : rowid) != SQLITE_OK) {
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
    if (cur_)
        sqlite3_reset(cur_);
    cur_ = nullptr;
    if (row_)
        sqlite3_reset(row_.get());
    rowLoaded_ = false;
}

int RecordSet::ColumnIndex(std::string_view name) const
{
    // Column names compare without regard to ASCII case, as SQL names do.
    for (size_t i = 0; i < columns_.size(); ++i) {
        const std::string& c = columns_[i].name;
        if (c.size() == name.size() &&
            std::equal(c.begin(), c.end(), name.begin(), [](unsigned char a, unsigned char b) {
                return std::tolower(a) == std::tolower(b);
            }))
            return int(i);
    }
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
    // The first column comes with the walk; the others from the row read by its rowid.
    sqlite3_stmt* from = cur_;
    int c = 1;
    if (index > 0 || !cur_) {
        if (!rowLoaded_ || rowLoadedId_ != rowid_) {
            sqlite3_reset(row_.get());
            const int rc = sqlite3_bind_int64(row_.get(), 1, rowid_) == SQLITE_OK
                               ? sqlite3_step(row_.get())
                               : SQLITE_ERROR;
            // A row found under a name that now holds another name is not that row: another
            // program's VACUUM gave its rowid to another row.
            const bool moved = rc == SQLITE_ROW && rowName_ && !HoldsText(row_.get(), 1, *rowName_);
            if (rc != SQLITE_ROW || moved) {
                sqlite3_reset(row_.get());
                rowLoaded_ = false;
                if (rc == SQLITE_DONE || moved) {
                    // Deleted meanwhile: no current row; a MoveNext goes on after it.
                    Release();
                    hasRow_ = false;
                    afterDelete_ = true;
                    Fail("the current row is no longer in table " + table_);
                } else {
                    FailRead("cannot read table " + table_);
                }
                return std::nullopt;
            }
            rowLoaded_ = true;
            rowLoadedId_ = rowid_;
        }
        from = row_.get();
        c = index + 1;
    }
    FieldValue f;
    switch (sqlite3_column_type(from, c)) {
    case SQLITE_INTEGER:
        f.value = int64_t(sqlite3_column_int64(from, c));
        break;
    case SQLITE_FLOAT:
        f.value = sqlite3_column_double(from, c);
        break;
    case SQLITE_NULL:
        break;
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(from, c));
        f.value = std::string(p ? p : "", size_t(sqlite3_column_bytes(from, c)));
    }
    }
    return f;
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

bool RecordSet::AddNew()
{
    if (!walk_)
        return Fail("the record set is not open");
    CancelUpdate();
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
    const std::string first = QuotedName(columns_[0].name);
    return " FROM " + QuotedTable() + " WHERE typeof(" + first + ") = 'text' AND CAST(" + first +
           " AS BLOB) = ?1";
}

bool RecordSet::TakeWriteTarget()
{
    target_.reset();
    std::optional<std::string> name = CurrentRowName();
    if (!name)
        return hasRow_ ? Fail("the current row of table " + table_ + " has no name to find it by")
                       : false;
    StmtPtr count;
    if (!Prepare(count, "SELECT count(*)" + HoldersOf()))
        return false;
    const int rc = sqlite3_bind_blob(count.get(), 1, name->data(), int(name->size()),
                                     SQLITE_TRANSIENT) == SQLITE_OK
                       ? sqlite3_step(count.get())
                       : SQLITE_ERROR;
    if (rc != SQLITE_ROW)
        return FailRead("cannot read table " + table_);
    target_ = WriteTarget{std::move(*name), sqlite3_column_int64(count.get(), 0) > 1};
    return true;
}

bool RecordSet::FindWriteTarget(const WriteTarget& target, int64_t& rowid)
{
    StmtPtr holders;
    if (!Prepare(holders, "SELECT rowid" + HoldersOf() + " ORDER BY rowid LIMIT 2"))
        return false;
    const std::string& name = target.name;
    if (sqlite3_bind_blob(holders.get(), 1, name.data(), int(name.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        return FailSql("cannot read table " + table_);
    std::vector<int64_t> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(holders.get())) == SQLITE_ROW)
        rows.push_back(sqlite3_column_int64(holders.get(), 0));
    if (rc != SQLITE_DONE)
        return FailSql("cannot read table " + table_);
    if (rows.empty())
        return Fail("no row of table " + table_ + " holds the name \"" + name +
                    "\" any more; nothing was written");
    // Rows stored alike before the change began are told apart by their order, as a seek does;
    // a row stored alike since then might be the one meant.
    if (rows.size() > 1 && !target.several)
        return Fail("more than one row of table " + table_ + " now holds the name \"" + name +
                    "\"; nothing was written");
    rowid = rows.front();
    return true;
}

bool RecordSet::NameStillFree(std::string_view name, NameMatch rule)
{
    StmtPtr names;
    if (!Prepare(names, "SELECT rowid, " + QuotedName(columns_[0].name) + " FROM " + QuotedTable() +
                            " ORDER BY rowid"))
        return false;
    NameSearch search(name, rule);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(names.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(names.get(), 1) != SQLITE_TEXT)
            continue;
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 1));
        const std::string_view stored(p, size_t(sqlite3_column_bytes(names.get(), 1)));
        if (search.Offer(sqlite3_column_int64(names.get(), 0), stored))
            break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return FailSql("cannot read table " + table_);
    if (search.Answer())
        return Fail("table " + table_ + " holds a row named \"" + *search.AnswerName() +
                    "\" since the name was checked; nothing was stored");
    return true;
}

bool RecordSet::Edit()
{
    if (!walk_)
        return Fail("the record set is not open");
    if (!hasRow_)
        return Fail("no current row to change");
    CancelUpdate();
    if (!TakeWriteTarget())
        return false;
    pending_ = Pending::Edit;
    return true;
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

bool RecordSet::Update()
{
    if (pending_ == Pending::None)
        return Fail("no new or changed row begun");
    const Pending kind = pending_;
    auto values = std::move(values_);
    const std::optional<WriteTarget> target = target_;
    const std::optional<NameMatch> freeName = freeNameRule_;
    CancelUpdate();
    if (kind == Pending::Edit && !hasRow_)
        return Fail("no current row to change");
    if (kind == Pending::Edit && values.empty())
        return true;

    std::string sql;
    if (kind == Pending::Add) {
        sql = "INSERT INTO " + QuotedTable();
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
        sql = "UPDATE " + QuotedTable() + " SET ";
        for (size_t k = 0; k < values.size(); ++k)
            sql += (k ? ", " : "") + QuotedName(columns_[size_t(values[k].first)].name) + " = ?" +
                   std::to_string(k + 1);
        sql += " WHERE rowid = ?" + std::to_string(values.size() + 1);
    }

    // The walk's read lock must not stand in the way of the write.
    Release();
    if (!StillTheOpenFile())
        return false;
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
    StmtPtr st(raw);
    if (rc != SQLITE_OK)
        return FailSql("cannot write table " + table_);
    std::optional<std::string> newName;
    for (size_t k = 0; k < values.size(); ++k) {
        const Column& col = columns_[size_t(values[k].first)];
        const std::string& text = values[k].second;
        const int at = int(k + 1);
        if (values[k].first == 0)
            newName = text;
        if (col.affinity == 'T' || col.affinity == 'B') {
            if (sqlite3_bind_text(st.get(), at, text.data(), int(text.size()), SQLITE_TRANSIENT) !=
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
            if (sqlite3_bind_int64(st.get(), at, int64_t(*v)) != SQLITE_OK)
                return FailSql("cannot write table " + table_);
        } else if (sqlite3_bind_double(st.get(), at, *v) != SQLITE_OK) {
            return FailSql("cannot write table " + table_);
        }
    }

    WriteTransaction transaction(db_.get());
    if (!transaction.Begin())
        return FailSql("cannot write table " + table_);
    int64_t row = 0;
    if (kind == Pending::Edit) {
        if (!FindWriteTarget(*target, row))
            return false;
        if (sqlite3_bind_int64(st.get(), int(values.size() + 1), row) != SQLITE_OK)
            return FailSql("cannot write table " + table_);
    } else if (freeName && !NameStillFree(newName.value_or(""), *freeName)) {
        return false;
    }
    if (sqlite3_step(st.get()) != SQLITE_DONE)
        return FailSql("cannot write table " + table_);
    // A table may ignore a statement (a conflict clause, a trigger): what it did not store is
    // not reported as written.
    if (sqlite3_changes(db_.get()) != 1)
        return Fail(kind == Pending::Edit
                        ? "the current row is no longer in table " + table_
                        : "table " + table_ + " did not take the new row; nothing was stored");
    if (!transaction.Commit())
        return FailSql("cannot write table " + table_);
    if (kind == Pending::Edit) {
        // The changed row stays current, under the name it holds now.
        rowid_ = row;
        if (newName)
            rowName_ = std::move(newName);
        else if (target)
            rowName_ = target->name;
    }
    return true;
}

bool RecordSet::Delete()
{
    if (!walk_)
        return Fail("the record set is not open");
    if (!hasRow_)
        return Fail("no current row to delete");
    CancelUpdate();
    if (!TakeWriteTarget())
        return false;
    const std::optional<WriteTarget> target = std::move(target_);
    target_.reset();
    Release();
    if (!StillTheOpenFile())
        return false;
    const std::string sql = "DELETE FROM " + QuotedTable() + " WHERE rowid = ?1";
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
    StmtPtr st(raw);
    if (rc != SQLITE_OK)
        return FailSql("cannot write table " + table_);

    WriteTransaction transaction(db_.get());
    if (!transaction.Begin())
        return FailSql("cannot write table " + table_);
    int64_t row = 0;
    if (!FindWriteTarget(*target, row))
        return false;
    if (sqlite3_bind_int64(st.get(), 1, row) != SQLITE_OK || sqlite3_step(st.get()) != SQLITE_DONE)
        return FailSql("cannot write table " + table_);
    if (sqlite3_changes(db_.get()) != 1)
        return Fail("the current row is no longer in table " + table_);
    if (!transaction.Commit())
        return FailSql("cannot write table " + table_);
    // No current row now; a MoveNext goes on with the row after the deleted one.
    hasRow_ = false;
    rowName_.reset();
    afterDelete_ = true;
    rowid_ = row;
    return true;
}
