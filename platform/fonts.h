// The fonts of the window layouts: the platform's sans font at the size the layouts name
// (8.25 pt is the windows' default).
#pragma once

#include <QFont>

inline QFont SansFont(double pointSize = 8.25, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// The sans font, bold and italic, of the diagrams' chemical and environment names.
inline QFont SansBoldItalicFont(double pointSize)
{
    QFont f = SansFont(pointSize, true);
    f.setItalic(true);
    return f;
}

// The smallest size a name is shrunk to so that it fits its label; below it a name is hard to
// read, and is cut with an ellipsis instead.
constexpr double SmallestNamePoints = 7;
// On paper a name on two lines may be smaller still and read well.
constexpr double SmallestPrintedNamePoints = 6;

// The serif font of the charts and printed pages.
inline QFont SerifFont(double pointSize, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}
