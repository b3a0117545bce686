/*
 * Scans the first column of a table for a name, ignoring letter case, and stops at the first
 * match. The return value tells whether the table could be read, and found tells whether a name
 * matched.
 */
#include "platform/namescan.h"

#include "platform/recordset.h"

#include <QString>

namespace
{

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

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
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

bool ScanForName(RecordSet& rs, const std::string& path, const char* table, const std::string& name,
                 bool& found)
{
    // Cleared first, so found stays false whenever the scan fails.
    found = false;
    if (!rs.Open(path, table))
        return false;
    while (!rs.EndOfTable()) {
        // A missing field, or one without text, is skipped rather than treated as a failure.
        if (auto stored = rs.Field(0);
            stored && stored->Text() && SameNameIgnoringCase(*stored->Text(), name)) {
            found = true;
            break;
        }
        if (!rs.MoveNext())
            return false;
    }
    rs.Release();
    return true;
}
