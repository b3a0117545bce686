#include "environment/envtable.h"

#include "environment/envcolumns.h"
#include "model/model.h"
#include "platform/dbfailure.h"
#include "platform/inputboxes.h"

void ReportEnvDBFailure(const RecordSet& rs, bool writing)
{
    ReportDatabaseFailure("environment", ProgramSetup.EnvDBPath, writing, rs.LastError());
}

bool OpenEnvTable(RecordSet& rs)
{
    if (!rs.Open(ProgramSetup.EnvDBPath, EnvTable)) {
        ReportEnvDBFailure(rs, false);
        return false;
    }
    return true;
}

bool FindEnvName(RecordSet& rs, const QString& name, bool ignoreCase, bool* readFailed)
{
    const bool opened = OpenEnvTable(rs);
    if (readFailed)
        *readFailed = !opened;
    if (!opened)
        return false;
    const QString wanted = ignoreCase ? name.toLower() : name;
    for (; !rs.EndOfTable(); rs.MoveNext()) {
        const std::optional<QString> stored = CurrentEnvName(rs);
        if (stored && (ignoreCase ? stored->toLower() : *stored) == wanted) {
            rs.Release();
            return true;
        }
    }
    rs.Release();
    return false;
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
