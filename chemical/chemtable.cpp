/*
 * Reads the chemical table through a RecordSet, turning cells into the plain text or number that
 * the window's boxes show and the Type cell into a TypeCell. It also opens the table, seeks names
 * and reads the name list from ProgramSetup.ChemDBPath. CellText is the one conversion under every
 * text reader, so a null, infinity, NaN or non-text cell yields nothing in each of them. Failures
 * go to ReportChemDBFailure, and each opener lets its caller suppress that report.
 */
#include "chemical/chemtable.h"

#include "chemical/chemcolumns.h"
#include "common/dbfailure.h"
#include "common/inputboxes.h"
#include "common/namescan.h"
#include "model/convert.h"
#include "model/model.h"
#include "platform/recordset.h"

#include <QString>

#include <cmath>

std::optional<std::string> CellText(const FieldValue& f)
{
    if (f.IsNull())
        return std::nullopt;
    if (const auto* i = std::get_if<int64_t>(&f.value))
        return std::to_string(*i);
    // An infinity or NaN holds no number, as a null holds none.
    if (const auto* d = std::get_if<double>(&f.value))
        return std::isfinite(*d) ? std::optional(ExactText(*d)) : std::nullopt;
    // A blob is no text the window could show.
    if (const std::string* text = f.Text())
        return *text;
    return std::nullopt;
}

namespace
{

std::optional<std::string> TextOf(const std::optional<FieldValue>& f)
{
    if (!f)
        return std::nullopt;
    return CellText(*f);
}

} // namespace

std::optional<std::string> ColumnText(RecordSet& rs, int index)
{
    return TextOf(rs.Field(index));
}

std::optional<std::string> ColumnText(RecordSet& rs, std::string_view name)
{
    return TextOf(rs.Field(name));
}

// Only a missing column ends here; any cell that is present, null included, is left to Number().
std::optional<double> ColumnNumber(RecordSet& rs, std::string_view name)
{
    const auto f = rs.Field(name);
    if (!f)
        return std::nullopt;
    return f->Number();
}

TypeCell ReadTypeCell(RecordSet& rs)
{
    const std::optional<FieldValue> f = rs.Field(ChemTypeColumn);
    if (!f)
        return {};
    // The caption starts as the cell's plain text and is replaced for a type 1, 2 or 3 by its
    // whole number, so a stored 2.0 always shows as "2".
    TypeCell cell{f->Number(), CellText(*f)};
    if (cell.Shown() != 0)
        cell.caption = std::to_string(int(cell.Shown()));
    return cell;
}

bool OpenChemTable(RecordSet& rs, bool report)
{
    if (rs.Open(ProgramSetup.ChemDBPath, ChemTable))
        return true;
    if (report)
        ReportChemDBFailure(rs, DBAccess::Read);
    return false;
}

SeekResult FindChemName(RecordSet& rs, const std::string& name, bool ignoreCase, bool report)
{
    const SeekResult seek = OpenAndSeekName(rs, ProgramSetup.ChemDBPath, ChemTable, name,
                                            ignoreCase ? NameMatch::IgnoreCase : NameMatch::Exact);
    // A table that cannot be read ends the search as a failure, never as "not stored".
    if (seek == SeekResult::Failed && report)
        ReportChemDBFailure(rs, DBAccess::Read);
    return seek;
}

bool ReadChemNames(RecordSet& rs, QString& texts, std::vector<qsizetype>& ends,
                   std::optional<DBAccess> report)
{
    const bool ok = rs.ReadNames();
    if (!ok && report)
        ReportChemDBFailure(rs, *report);
    const NameColumn& stored = rs.Names();
    // Both outputs are cleared even when the read failed, so they hold only names from this read;
    // reserving from the column's byte count avoids regrowth while appending.
    texts.clear();
    texts.reserve(qsizetype(stored.TextBytes()));
    ends.clear();
    ends.reserve(stored.Size());
    ForEachListedName(stored, [&texts, &ends](const QString& name) {
        texts += name;
        // ends[k] is the text length after name k, so name k spans from ends[k-1] (0 for the
        // first) to ends[k]; for example "Ab" and "Cde" give texts "AbCde" and ends {2, 5}.
        ends.push_back(texts.size());
    });
    return ok;
}

void ReportChemDBFailure(const RecordSet& rs, DBAccess access)
{
    ReportDatabaseFailure("chemical", ProgramSetup.ChemDBPath, access, rs.LastError());
}
