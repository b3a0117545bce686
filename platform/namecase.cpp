#include "platform/namecase.h"

#include "platform/qtext.h"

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

QString Lowered(std::string_view s)
{
    return Q(s).toLower();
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
    return Lowered(a) == Lowered(b);
}

bool NameMatches(std::string_view stored, std::string_view name, NameMatch rule)
{
    switch (rule) {
    case NameMatch::Exact:
        return stored == name;
    case NameMatch::ExactNotEmpty:
        return !stored.empty() && stored == name;
    case NameMatch::IgnoreCase:
        return SameNameIgnoringCase(stored, name);
    }
    return false;
}
