// The order in which lists of names are sorted for reading: the user's language's alphabetical
// order, letter case ignored ("Ämmonium" among the A's). Where the language is not set (the
// "C" locale), the language-neutral alphabetical order.
#pragma once

#include <QCollator>

QCollator NameCollator();
