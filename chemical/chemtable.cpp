#include "chemical/chemtable.h"

#include "chemical/chemcolumns.h"
#include "common/dbfailure.h"
#include "common/inputboxes.h"
#include "model/convert.h"
#include "model/model.h"
#include "platform/recordset.h"

#include <QString>

std::optional<std::string> ValueText(const FieldValue& f)
{
    if (f.IsNull())
        return std::nullopt;
    if (const auto* i = std::get_if<int64_t>(&f.value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&f.value))
        return ExactText(*d);
    return *f.Text();
}

namespace
{

std::optional<std::string> TextOf(const std::optional<FieldValue>& f)
{
    if (!f)
        return std::nullopt;
    return ValueText(*f);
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
    if (!f)
        return std::nullopt;
    return f->Number();
}

bool OpenChemDB(RecordSet& rs)
{
    if (rs.Open(ProgramSetup.ChemDBPath, ChemTable))
        return true;
    ReportChemDBRead(rs.LastError());
    return false;
}

void ReportChemDBRead(const std::string& reason)
{
    ReportDatabaseFailure("chemical", ProgramSetup.ChemDBPath, false, reason);
}

void ReportChemDBWrite(const std::string& reason)
{
    ReportDatabaseFailure("chemical", ProgramSetup.ChemDBPath, true, reason);
}
