/*
 * Compares names ignoring case, byte by byte for ASCII and through Qt lower-casing otherwise, and
 * maps stored bytes to the UTF-8 text they show as. NameSearch gathers three kinds of candidate
 * row (exact, shown-as and by rule), and the answer is the first kind that has one.
 */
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
    // A byte at or above 0x80 in either name sends both names through Q and QString lower-casing.
    return Lowered(a) == Lowered(b);
}

std::string ShownName(std::string_view stored)
{
    if (IsAscii(stored))
        return std::string(stored);
    return Q(stored).toStdString();
}

bool MayShowAnotherName(std::string_view shown)
{
    return shown.find("\xEF\xBF\xBD") != std::string_view::npos;
}

std::string NameToWrite(std::string_view stored, std::string shown)
{
    // Keeps the stored bytes only when they differ from the shown text yet convert to it, that is,
    // when the user left a non-UTF-8 name as it was shown.
    if (stored != shown && ShownName(stored) == shown)
        return std::string(stored);
    return shown;
}

bool NameSearch::Offer(int64_t row, std::string_view stored)
{
    // Under ExactNotEmpty, an empty stored name never counts as an exact match.
    if (stored == name_ && !(rule_ == NameMatch::ExactNotEmpty && stored.empty())) {
        exact_ = row;
        return true;
    }
    // Only a name that is not UTF-8 shows as another text than it is stored.
    if (!IsAscii(stored)) {
        if (const std::string shown = ShownName(stored); shown != stored) {
            // Only the first shown-as match is recorded, but every one is counted, so a second
            // match makes Answer skip this kind.
            if (shown == name_ && ++shownAsCount_ == 1) {
                shownAs_ = row;
                shownAsName_ = stored;
            }
            return false;
        }
    }
    if (rule_ == NameMatch::IgnoreCase && !byRule_ && SameNameIgnoringCase(stored, name_)) {
        byRule_ = row;
        byRuleName_ = stored;
    }
    return false;
}

std::optional<int64_t> NameSearch::Answer() const
{
    if (exact_)
        return exact_;
    if (shownAsCount_ == 1)
        return shownAs_;
    return byRule_;
}

std::optional<std::string> NameSearch::AnswerName() const
{
    if (exact_)
        return std::string(name_);
    if (shownAsCount_ == 1)
        return shownAsName_;
    if (byRule_)
        return byRuleName_;
    return std::nullopt;
}
