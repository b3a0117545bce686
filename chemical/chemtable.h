// Access to table Chemicals through a record set: open it, seek a name, read its names and the
// current row as the texts the boxes show. A database that cannot be opened or read is reported
// in a message box naming the file and the reason.
#pragma once

#include "model/chemtype.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

class RecordSet;
enum class DBAccess;
enum class SeekResult;
struct FieldValue;

// A stored cell's value in its plain text form; nothing for a null, an infinity, a NaN or a blob.
std::optional<std::string> CellText(const FieldValue& value);
// A column of the current row in the plain text form of its value; nothing for a null, a
// missing column or no current row.
std::optional<std::string> ColumnText(RecordSet& rs, int index);
std::optional<std::string> ColumnText(RecordSet& rs, std::string_view name);
// A column of the current row as a number (a text only when it is a number as a whole); nothing
// for a null, a text that is no number, an infinity, a missing column or no current row.
std::optional<double> ColumnNumber(RecordSet& rs, std::string_view name);

// The Type of the current row as the chemical windows read it from load to write: the number it
// holds (as ColumnNumber reads it) and its caption, a type 1, 2 or 3 as the program writes it
// ("1"), any other value in its plain text form; no caption for a null.
struct TypeCell {
    std::optional<double> number;
    std::optional<std::string> caption;
    // The type whose frame and boxes are shown: 1, 2 or 3; 0 for any other cell.
    float Shown() const { return number && IsChemType(*number) ? float(*number) : 0; }
};
TypeCell ReadTypeCell(RecordSet& rs);

// Points the record set at ProgramSetup.ChemDBPath and table Chemicals, refreshed, on its first
// row. A failure is reported unless `report` is false.
bool OpenChemTable(RecordSet& rs, bool report = true);

// Opens the table as above and seeks from the first row the first row whose name equals `name`,
// ignoring letter case or exactly: Found with that row current, NotFound with no row current, or
// Failed when the table could not be read. With `report` false a failure is left to the caller
// to report.
SeekResult FindChemName(RecordSet& rs, const std::string& name, bool ignoreCase,
                        bool report = true);

// Reads the name of every row from the current one to the end of the table, in table order, one
// after another into `texts` (where each one ends into `ends`); a name that is no text (a number,
// a blob, a null) is left out, as no pick or write could reach its row. False when a row could not
// be read, after the message of a failed `report` when one is given; the names read before it are
// kept.
bool ReadChemNames(RecordSet& rs, QString& texts, std::vector<qsizetype>& ends,
                   std::optional<DBAccess> report);

// Reports a failed access of the chemical database.
void ReportChemDBFailure(const RecordSet& rs, DBAccess access);
