/*
 * Opens a name table and seeks one name, keeping a failed read apart from a name that is not
 * stored, and lists a table's text names.
 */
#include "common/namescan.h"

#include "platform/qtext.h"
#include "platform/recordset.h"

SeekResult OpenAndSeekName(RecordSet& rs, const std::string& path, const char* table,
                           std::string_view name, NameMatch rule)
{
    if (!rs.Open(path, table))
        return SeekResult::Failed;
    return rs.SeekName(name, rule);
}

bool SeekNameToSave(RecordSet& rs, const std::string& path, const char* table,
                    const std::string& name, bool& found)
{
    // Letter case is ignored, so a new name that differs from a stored one only in case counts as
    // found.
    const SeekResult seek = OpenAndSeekName(rs, path, table, name, NameMatch::IgnoreCase);
    found = seek == SeekResult::Found;
    return seek != SeekResult::Failed;
}

void ForEachListedName(const NameColumn& names, const std::function<void(QString)>& take)
{
    for (size_t i = 0; i < names.Size(); ++i)
        if (const std::optional<std::string_view> text = names.Text(i))
            take(Q(*text));
}
