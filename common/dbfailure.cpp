#include "common/dbfailure.h"

#include "model/messages.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/recordset.h"

void ReportDatabaseFailure(const std::string& database, const std::string& path, DBAccess access,
                           const std::string& reason)
{
    MsgBox("The " + database + " database " + path +
               (access == DBAccess::Write ? " could not be changed; it is left as it was:\r\n"
                : access == DBAccess::ReadAfterWrite
                    ? " was changed, but could not be read again:\r\n"
                    : " could not be read:\r\n") +
               reason,
           MessageTable.StyleExclamation, "Database Error");
}

void ReadFailureOnce::Failed(const RecordSet& rs)
{
    if (!reported_)
        report_(rs, DBAccess::Read);
    reported_ = true;
}

bool TableReadable(RecordSet& rs, DatabaseFailureReport report)
{
    if (!rs.ReadFailed())
        return true;
    // A table that failed a read is written to only once it can be read through again.
    HourglassGuard busy;
    ReleaseGuard release(rs);
    const bool read = rs.ReadToEnd();
    if (!read)
        report(rs, DBAccess::Read);
    return read;
}

void ReportNoSuchRow(const std::string& kind, const std::string& path, const std::string& name)
{
    MsgBox("No " + kind + " named \"" + name + "\" is stored in the " + kind + " database " + path +
               "; nothing was changed.",
           MessageTable.StyleExclamation, "Database Error");
}

void ReportNameNotShown(const std::string& kind, const std::string& path, const std::string& name)
{
    MsgBox("The name \"" + name + "\" is not stored as it is shown, and it names no single " +
               kind + " in the " + kind + " database " + path + ": no row is loaded.",
           MessageTable.StyleExclamation, "Database Error");
}

std::optional<double> RowCells::Number(const char* column)
{
    if (rows_.ColumnIndex(column) < 0) {
        missing_.push_back(column);
        return std::nullopt;
    }
    const std::optional<FieldValue> cell = rows_.Field(column);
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
    return stored ? boxValue == *stored : boxEmpty;
}

void RowCells::Report(const std::string& database, const std::string& path,
                      const std::string& row) const
{
    if (noNumber_.empty() && missing_.empty())
        return;
    auto list = [](const std::vector<std::string>& columns) {
        std::string text;
        for (const std::string& c : columns)
            text += (text.empty() ? "" : ", ") + c;
        return text;
    };
    std::string text = "The row \"" + row + "\" of the " + database + " database " + path;
    if (!noNumber_.empty())
        text += " holds no number in " + list(noNumber_);
    if (!missing_.empty())
        text += (noNumber_.empty() ? " has no value in " : ", and no value in ") + list(missing_) +
                ": the table has no such column" + (missing_.size() > 1 ? "s" : "");
    MsgBox(text + ".\r\nThose boxes are left empty; please enter their values.",
           MessageTable.StyleExclamation, "Database Error");
}
