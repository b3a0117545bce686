// The groups of a window's column table (the chemical and environment columns): each entry names
// its group and its index within it, and the windows size their control arrays by the groups.
#pragma once

#include <cstddef>

// The entries of `group` among the first `before` entries of `table` (all of them by default).
template <class Table, class Group>
constexpr std::size_t CountInGroup(const Table& table, Group group,
                                   std::size_t before = std::size_t(-1))
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < table.size() && i < before; ++i)
        n += table[i].group == group ? 1 : 0;
    return n;
}
