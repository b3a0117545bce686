/*
 * Wraps table Env of the environment database: opening it, seeking a name, listing every name and
 * reading fields of the current row. Every failure goes through one message that names the
 * environment database file.
 */
#include "environment/envtable.h"

#include "common/dbfailure.h"
#include "common/inputboxes.h"
#include "common/namescan.h"
#include "environment/envcolumns.h"
#include "model/model.h"
#include "platform/qtext.h"

void ReportEnvDBFailure(const RecordSet& rs, DBAccess access)
{
    ReportDatabaseFailure("environment", ProgramSetup.EnvDBPath, access, rs.LastError());
}

bool OpenEnvTable(RecordSet& rs, bool report)
{
    if (!rs.Open(ProgramSetup.EnvDBPath, EnvTable)) {
        if (report)
            ReportEnvDBFailure(rs, DBAccess::Read);
        return false;
    }
    return true;
}

SeekResult FindEnvName(RecordSet& rs, const QString& name, bool ignoreCase, bool report)
{
    const SeekResult seek =
        OpenAndSeekName(rs, ProgramSetup.EnvDBPath, EnvTable, name.toStdString(),
                        ignoreCase ? NameMatch::IgnoreCase : NameMatch::Exact);
    // A table that cannot be read ends the search as a failure, never as "not stored".
    if (seek == SeekResult::Failed && report)
        ReportEnvDBFailure(rs, DBAccess::Read);
    return seek;
}

bool ReadEnvNames(RecordSet& rs, QStringList& names, std::optional<DBAccess> report)
{
    names.clear();
    // The table is opened silently so that any failure is reported once, under the access kind the
    // caller chose rather than as a read.
    if (!OpenEnvTable(rs, false)) {
        if (report)
            ReportEnvDBFailure(rs, *report);
        return false;
    }
    const bool ok = rs.ReadNames();
    // Names read before a failed read are still listed, so the caller gets a partial list together
    // with false.
    ForEachListedName(rs.Names(), [&names](QString name) { names.push_back(std::move(name)); });
    if (!ok && report)
        ReportEnvDBFailure(rs, *report);
    return ok;
}

std::optional<QString> CurrentEnvName(RecordSet& rs)
{
    // Column 0 is taken as the Name column. A value that is not text gives nothing.
    const std::optional<FieldValue> f = rs.Field(0);
    if (!f)
        return std::nullopt;
    if (const std::string* text = f->Text())
        return Q(*text);
    return std::nullopt;
}

std::optional<double> CurrentEnvValue(RecordSet& rs, const char* column)
{
    const std::optional<FieldValue> f = rs.Field(column);
    if (!f)
        return std::nullopt;
    return f->Number();
}
