/*
 * Builds the two database error messages as exclamation boxes (style 48). It counts live
 * AfterWrite objects so that a failed read can be worded as the read-back after a change that
 * succeeded.
 */
#include "platform/dbfailure.h"

#include "platform/msgbox.h"

namespace
{
// Count of live AfterWrite objects; any nonzero value selects the read-back wording.
int afterWrite = 0;
} // namespace

AfterWrite::AfterWrite()
{
    ++afterWrite;
}

AfterWrite::~AfterWrite()
{
    --afterWrite;
}

void ReportDatabaseFailure(const std::string& database, const std::string& path, bool writing,
                           const std::string& reason)
{
    MsgBox("The " + database + " database " + path +
               (writing      ? " could not be changed; it is left as it was:\r\n"
                : afterWrite ? " was changed, but could not be read again:\r\n"
                             : " could not be read:\r\n") +
               reason,
           48, "Database Error");
}

void ReportBadCells(const std::string& database, const std::string& path, const std::string& row,
                    const std::vector<std::string>& columns)
{
    std::string list;
    // Joins the column names with commas: {"A", "B"} gives "A, B", and an empty list gives an
    // empty name part.
    for (const std::string& c : columns)
        list += (list.empty() ? "" : ", ") + c;
    MsgBox("The row \"" + row + "\" of the " + database + " database " + path +
               " holds no number in " + list +
               ".\r\nThose boxes are left empty; please enter their values.",
           48, "Database Error");
}
