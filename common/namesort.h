// The order in which lists of names are sorted for reading: the user's language's alphabetical
// order, letter case ignored ("Ämmonium" among the A's). Where the language is not set (the
// "C" locale), the language-neutral alphabetical order.
#pragma once

#include <QCollator>
#include <QString>

#include <vector>

QCollator NameCollator();

// The names held one after another in `texts`, name i ending where `ends[i]` says, in that
// order: the positions of the names, sorted; names that compare equal keep their order.
std::vector<int> NameOrder(const QString& texts, const std::vector<qsizetype>& ends);
