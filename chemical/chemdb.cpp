/*
 * Reads cells of the chemical table's current row as text or as numbers, compares names while
 * ignoring letter case, and opens the chemical table at ProgramSetup.ChemDBPath. Read and write
 * failures are reported in a message box that names that path and the reason. Both column readers
 * share TextOf, so reading a row by index and reading it by name give the same text.
 */
#include "chemical/chemdb.h"

#include "core/model/convert.h"
#include "core/model/model.h"
#include "platform/msgbox.h"
#include "platform/recordset.h"

#include <QString>

namespace
{

std::optional<std::string> TextOf(const std::optional<FieldValue>& f)
{
    if (!f || f->IsNull())
        return std::nullopt;
    // The integer and double alternatives are tried before Text(), so a number cell never reaches
    // the text branch.
    if (const auto* i = std::get_if<int64_t>(&f->value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&f->value))
        return PlainText(*d);
    return *f->Text();
}

bool IsAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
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

std::optional<double> ColumnNumber(RecordSet& rs, std::string_view name)
{
    const auto f = rs.Field(name);
    if (!f || f->IsNull())
        return std::nullopt;
    // A text cell goes through NumericValue; any other non-null cell is read by Number().
    if (const auto* s = f->Text())
        return NumericValue(*s);
    return f->Number();
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    // When both names are pure ASCII they are compared byte by byte: the lengths must match and
    // only A to Z are folded, so "Benzene" matches "BENZENE". Any byte at or above 0x80 in either
    // name sends both through QString's Unicode lowering instead, where the byte lengths may
    // differ.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (LowerAscii(a[i]) != LowerAscii(b[i]))
                return false;
        return true;
    }
    return QString::fromUtf8(a.data(), qsizetype(a.size())).toLower() ==
           QString::fromUtf8(b.data(), qsizetype(b.size())).toLower();
}

bool OpenChemDB(RecordSet& rs)
{
    if (rs.Open(ProgramSetup.ChemDBPath, ChemTable))
        return true;
    // The reason is taken from the record set right after the failed Open, before anything else
    // can replace it.
    ReportChemDBRead(rs.LastError());
    return false;
}

void ReportChemDBRead(const std::string& reason)
{
    MsgBox("The chemical database " + ProgramSetup.ChemDBPath + " could not be read:\r\n" + reason,
           48, "Chemical Database");
}

void ReportChemDBWrite(const std::string& reason)
{
    MsgBox("The chemical database " + ProgramSetup.ChemDBPath +
               " could not be changed; it is left as it was:\r\n" + reason,
           48, "Chemical Database");
}
