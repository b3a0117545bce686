/*
 * Shows the input windows' database error messages and reads a row's number cells, collecting the
 * failed ones so that one message names them all. ReadFailureOnce keeps a flag so a window reports
 * only its first read failure. TableReadable reads a failed table through once more before it
 * reports. WriteNamedRow sets the name, then each value, then updates, and stops at the first
 * refusal.
 */
#include "common/dbfailure.h"

#include "model/messages.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/recordset.h"

void ReportDatabaseFailure(const std::string& database, const std::string& path, DBAccess access,
                           const std::string& reason)
{
    // Write maps to NotChanged and ReadAfterWrite to ChangedNotReadAgain; Read, the remaining
    // value, maps to NotRead.
    const DatabaseFailure failure = access == DBAccess::Write ? DatabaseFailure::NotChanged
                                    : access == DBAccess::ReadAfterWrite
                                        ? DatabaseFailure::ChangedNotReadAgain
                                        : DatabaseFailure::NotRead;
    MsgBox(MsgDatabaseFailure(database, path, failure, reason), MessageTable.StyleExclamation,
           TtlDatabaseError);
}

void ReadFailureOnce::Failed(const RecordSet& rs)
{
    if (!reported_)
        report_(rs, DBAccess::Read);
    // Set even when it is already true, so every later failure stays silent until WindowClosed or
    // SetReported(false).
    reported_ = true;
}

bool TableReadable(RecordSet& rs, DatabaseFailureReport report)
{
    if (!rs.ReadFailed())
        return true;
    // A table that failed a read is written to only once it can be read through again.
    HourglassGuard busy;
    // Held to the end of the function, past the read-through and any report.
    ReleaseGuard release(rs);
    const bool read = rs.ReadToEnd();
    if (!read)
        report(rs, DBAccess::Read);
    return read;
}

void ReportNoSuchRow(const std::string& kind, const std::string& path, const std::string& name)
{
    MsgBox(MsgNoSuchRow(kind, path, name), MessageTable.StyleExclamation, TtlDatabaseError);
}

void ReportNameNotShown(const std::string& kind, const std::string& path, const std::string& name)
{
    MsgBox(MsgNameNotShown(kind, path, name), MessageTable.StyleExclamation, TtlDatabaseError);
}

void ReportNameGone(const std::string& kind, const std::string& path, const std::string& name)
{
    MsgBox(MsgNameGone(kind, path, name), MessageTable.StyleExclamation, TtlDatabaseError);
}

void ReportNamesNotText(const std::string& database, const std::string& path, size_t count)
{
    if (count > 0)
        MsgBox(MsgNamesNotText(database, path, count), MessageTable.StyleExclamation,
               TtlDatabaseError);
}

std::optional<double> RowCells::Number(const char* column)
{
    // A column the table lacks is noted apart from a cell without a number, and Field is never
    // asked for it.
    if (rows_.ColumnIndex(column) < 0) {
        missing_.push_back(column);
        return std::nullopt;
    }
    const std::optional<FieldValue> cell = rows_.Field(column);
    // An absent field and a field holding no number both give nothing, and both note the column
    // under noNumber_.
    std::optional<double> number = cell ? cell->Number() : std::nullopt;
    if (!number)
        noNumber_.push_back(column);
    return number;
}

bool SameAsStored(RecordSet& rows, const char* column, double boxValue, bool boxEmpty)
{
    const std::optional<FieldValue> cell = rows.Field(column);
    if (!cell)
        return false;
    const std::optional<double> stored = cell->Number();
    // A stored number must equal the box exactly. A cell with no number matches only an empty box:
    // a null cell against a box holding 0 with boxEmpty false gives false.
    return stored ? boxValue == *stored : boxEmpty;
}

bool WriteNamedRow(RecordSet& rs, const char* nameColumn, const std::string& shownName,
                   std::vector<ColumnValue> values)
{
    // The name goes first; a refused field or Update returns false with the remaining values left
    // unset.
    if (!rs.SetField(nameColumn, rs.NameToWrite(shownName)))
        return false;
    for (ColumnValue& v : values)
        if (!rs.SetField(v.column, std::move(v.text)))
            return false;
    return rs.Update();
}

void RowCells::Report(const std::string& database, const std::string& path,
                      const std::string& row) const
{
    if (noNumber_.empty() && missing_.empty())
        return;
    MsgBox(MsgRowCellsLeftEmpty(database, path, row, noNumber_, missing_),
           MessageTable.StyleExclamation, TtlDatabaseError);
}
