// Helpers of the chemical windows for table Chemicals: its column names in the windows' order,
// reading a column as the text a box shows, name comparison, and the database messages.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class RecordSet;
struct FieldValue;

// A value in its plain text form; nothing for a null.
std::optional<std::string> ValueText(const FieldValue& value);
// A column of the current row in the plain text form of its value; nothing for a null, a
// missing column or no current row.
std::optional<std::string> ColumnText(RecordSet& rs, int index);
std::optional<std::string> ColumnText(RecordSet& rs, std::string_view name);
// A column of the current row as a number (a text only when it is a number as a whole); nothing
// for a null, a text that is no number, a missing column or no current row.
std::optional<double> ColumnNumber(RecordSet& rs, std::string_view name);

// Opens the record set on the chemical database (ProgramSetup.ChemDBPath, table Chemicals).
// On failure a message box names the database and the reason, and false is returned.
bool OpenChemDB(RecordSet& rs);
// Message boxes naming the chemical database and the reason a read or a write failed.
void ReportChemDBRead(const std::string& reason);
void ReportChemDBWrite(const std::string& reason);
