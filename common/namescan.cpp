#include "common/namescan.h"

#include "platform/recordset.h"

bool SeekNameToSave(RecordSet& rs, const std::string& path, const char* table,
                    const std::string& name, bool& found)
{
    found = false;
    if (!rs.Open(path, table))
        return false;
    const SeekResult seek = rs.SeekName(name, NameMatch::IgnoreCase);
    found = seek == SeekResult::Found;
    return seek != SeekResult::Failed;
}
