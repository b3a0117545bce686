// Access to table Env through a record set: open it, scan it by name, read the current row.
// A database that cannot be opened or read is reported in a message box naming the file and the
// reason; the caller then goes on as with an empty table.
#pragma once

#include "platform/recordset.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class DBAccess;

// Points the record set at ProgramSetup.EnvDBPath and table "Env", refreshed, on its first row.
// A failure is reported unless `report` is false.
bool OpenEnvTable(RecordSet& rs, bool report = true);

// Opens the table as above and scans it from the first row for the first row whose Name equals
// `name`, ignoring letter case or exactly: Found with that row current, NotFound with no row
// current, or Failed when the table could not be read (already reported). With `report` false a
// failure is left to the caller to report.
SeekResult FindEnvName(RecordSet& rs, const QString& name, bool ignoreCase, bool report = true);

// Opens the table and reads every name in table order; a name that is no text (a number, a blob,
// a null) is left out, as no pick or write could reach its row. False when the table could not
// be read to its end, after the message of a failed `report` when one is given; `names` then
// holds the names read before the failure. No row is current afterwards.
bool ReadEnvNames(RecordSet& rs, QStringList& names, std::optional<DBAccess> report);

// The current row's Name, or nothing when no row is current or the name is not a text.
std::optional<QString> CurrentEnvName(RecordSet& rs);
// The current row's value in a column, or nothing when it holds no number.
std::optional<double> CurrentEnvValue(RecordSet& rs, const char* column);

// Reports a failed access of the environment database.
void ReportEnvDBFailure(const RecordSet& rs, DBAccess access);
