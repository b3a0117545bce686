// The letter-case rules of name comparisons, as the platform's lower-casing gives them, and which
// stored name a search for a shown name answers with.
#pragma once

#include "platform/recordset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Names equal when lower-cased.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The text a stored name shows as (UTF-8): the name itself, unless its bytes are not UTF-8, whose
// faulty sequences then show as U+FFFD.
std::string ShownName(std::string_view stored);

// Whether a shown text may stand for a stored name that is not UTF-8: it holds U+FFFD.
bool MayShowAnotherName(std::string_view shown);

// The name a change of a row writes for the text `shown`: the row's stored name where it shows
// as that text (the user did not retype it: its bytes are kept), `shown` otherwise.
std::string NameToWrite(std::string_view stored, std::string shown);

// The row a search for `name` answers with, offered the rows in table order: the first row
// stored under exactly that name; else the one row whose name is not UTF-8 and shows as `name`
// (two or more such rows tell none apart: none of them answers); else, ignoring letter case, the
// first row that matches by `rule` (a name that is not UTF-8 never matches that way).
class NameSearch
{
public:
    NameSearch(std::string_view name, NameMatch rule) : name_(name), rule_(rule) {}
    // Offers the next row; true once the answer is known whatever follows.
    bool Offer(int64_t row, std::string_view stored);
    std::optional<int64_t> Answer() const;
    // The stored name of the answer's row.
    std::optional<std::string> AnswerName() const;

private:
    std::string_view name_;
    NameMatch rule_;
    std::optional<int64_t> exact_;
    std::optional<int64_t> shownAs_;
    int shownAsCount_ = 0;
    std::optional<int64_t> byRule_;
    std::string shownAsName_;
    std::string byRuleName_;
};
