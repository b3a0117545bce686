// The message of a database that could not be read or changed, in one form for both databases:
// which database, its file, whether it was read or changed, and the engine's reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordSet;

// What the access that failed was: a read, a change, or the read-back after a change that
// succeeded, whose message tells the user that the change was made.
enum class DBAccess { Read, Write, ReadAfterWrite };

// `database` names it in the text ("chemical", "environment"). Shown with the normal pointer.
void ReportDatabaseFailure(const std::string& database, const std::string& path, DBAccess access,
                           const std::string& reason);

// How a window's database reports a failed access of `rs`: a message box naming the database,
// its file and the record set's reason.
using DatabaseFailureReport = void (*)(const RecordSet& rs, DBAccess access);

// A window's failed reads of its table, reported once while the window is open: the first
// failure is shown, the later ones (at every pick or leaving of the name box) are not, until the
// window closes.
class ReadFailureOnce
{
public:
    explicit ReadFailureOnce(DatabaseFailureReport report) : report_(report) {}
    // A failed read of `rs`: reported unless one was reported in this opening.
    void Failed(const RecordSet& rs);
    // Sets whether a failure counts as reported in this opening (the window's load reports its
    // own).
    void SetReported(bool reported) { reported_ = reported; }
    // The window closed: its next opening reports again.
    void WindowClosed() { reported_ = false; }

private:
    DatabaseFailureReport report_;
    bool reported_ = false;
};

// True when the table of `rs` can be read: a table that failed a read is read through again
// first, and a failure is reported through `report`. No read lock is kept.
bool TableReadable(RecordSet& rs, DatabaseFailureReport report);

// The message of a row to change or delete that is not stored under `name`: `kind` names the
// entry and the database ("chemical", "environment").
void ReportNoSuchRow(const std::string& kind, const std::string& path, const std::string& name);

// The message of a picked name that is not stored as it is shown and names no single row.
void ReportNameNotShown(const std::string& kind, const std::string& path, const std::string& name);

// The message of a picked name that is no longer stored.
void ReportNameGone(const std::string& kind, const std::string& path, const std::string& name);

// The message of the rows of a table left out of a window's name list because their names are
// no text; nothing when `count` is 0.
void ReportNamesNotText(const std::string& database, const std::string& path, size_t count);

// The number cells of a row loaded into a window's boxes. A cell that is empty or holds no
// number, and a column the table lacks, leaves its box empty; one message then names the row
// and those columns.
class RowCells
{
public:
    explicit RowCells(RecordSet& rows) : rows_(rows) {}
    // The number in `column` of the current row; nothing, and the column noted, when the cell is
    // empty, holds no number or the table has no such column.
    std::optional<double> Number(const char* column);
    // `database` names it in the text ("chemical", "environment"); nothing when every cell read.
    void Report(const std::string& database, const std::string& path, const std::string& row) const;

private:
    RecordSet& rows_;
    std::vector<std::string> noNumber_;
    std::vector<std::string> missing_;
};

// A column's value as a confirmation window writes it: the text handed to the table.
struct ColumnValue {
    std::string_view column;
    std::string text;
};
// The one write of a confirmed row, begun by AddNew or Edit: its name into `nameColumn` (as
// NameToWrite gives it for the name shown, so that a change keeps the stored bytes of a name the
// user did not retype), each value in the order given, then the one Update. False at the first
// the record set refuses; the caller drops the change and reports it.
bool WriteNamedRow(RecordSet& rs, const char* nameColumn, const std::string& shownName,
                   std::vector<ColumnValue> values);

// Whether a box holding `boxValue` (empty when `boxEmpty`) equals `column` of the current row.
// A cell that holds no number (null, text, infinity), whose box the load leaves empty, equals an
// empty box only: a value typed there differs. A missing column never equals.
bool SameAsStored(RecordSet& rows, const char* column, double boxValue, bool boxEmpty);
