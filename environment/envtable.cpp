#include "environment/envtable.h"

#include "environment/envcolumns.h"
#include "model/model.h"
#include "platform/dbfailure.h"
#include "platform/inputboxes.h"

void ReportEnvDBFailure(const RecordSet& rs, bool writing)
{
    ReportDatabaseFailure("environment", ProgramSetup.EnvDBPath, writing, rs.LastError());
}

bool OpenEnvTable(RecordSet& rs, bool report)
{
    if (!rs.Open(ProgramSetup.EnvDBPath, EnvTable)) {
        if (report)
            ReportEnvDBFailure(rs, false);
        return false;
    }
    return true;
}

bool FindEnvName(RecordSet& rs, const QString& name, bool ignoreCase, bool* readFailed, bool report)
{
    const bool opened = OpenEnvTable(rs, report);
    if (readFailed)
        *readFailed = !opened;
    if (!opened)
        return false;
    const QString wanted = ignoreCase ? name.toLower() : name;
    while (!rs.EndOfTable()) {
        const std::optional<QString> stored = CurrentEnvName(rs);
        if (stored && (ignoreCase ? stored->toLower() : *stored) == wanted) {
            rs.Release();
            return true;
        }
        // A row that cannot be read ends the search as a failure, never as "not stored".
        if (!rs.MoveNext()) {
            if (report)
                ReportEnvDBFailure(rs, false);
            if (readFailed)
                *readFailed = true;
            break;
        }
    }
    rs.Release();
    return false;
}

bool ReadEnvNames(RecordSet& rs, QStringList& names)
{
    names.clear();
    if (!OpenEnvTable(rs))
        return false;
    bool ok = true;
    while (!rs.EndOfTable()) {
        names.push_back(CurrentEnvName(rs).value_or(QString()));
        if (!rs.MoveNext()) {
            ReportEnvDBFailure(rs, false);
            ok = false;
            break;
        }
    }
    if (ok && !rs.MoveFirst()) {
        ReportEnvDBFailure(rs, false);
        ok = false;
    }
    return ok;
}

std::optional<QString> CurrentEnvName(RecordSet& rs)
{
    const std::optional<FieldValue> f = rs.Field(0);
    if (!f)
        return std::nullopt;
    if (const std::string* text = f->Text())
        return QString::fromStdString(*text);
    return std::nullopt;
}

std::optional<double> CurrentEnvValue(RecordSet& rs, const char* column)
{
    const std::optional<FieldValue> f = rs.Field(column);
    if (!f)
        return std::nullopt;
    return f->Number();
}
