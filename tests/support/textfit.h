// Whether a label shows its whole text inside its own rectangle, as it draws it.
#pragma once

#include "widgets/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <string>

// Names of 40 characters, the longest a user can give: of the widest letters, of narrow and wide
// ones mixed, and with blanks to break at.
inline const char* const FortyCharacterNames[] = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
    "Wide Wombats Wander With Mighty Mammoths",
    "Evaluative Environment (1 km2) WMWMWMWM",
};

// Empty when `label` draws all of its text inside its rectangle, else what is wrong.
inline std::string NotShownWhole(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const std::string name = label->text().toStdString();
    if (const auto* fit = qobject_cast<const FitLabel*>(label)) {
        if (fit->ShownText() != fit->text())
            return name + " is shown as " + fit->ShownText().toStdString();
        if (!room.contains(fit->ShownRect()))
            return name + " runs out of its label";
        return {};
    }
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect drawn = label->fontMetrics().boundingRect(room, flags, label->text());
    if (!room.contains(drawn))
        return name + " runs out of its label";
    return {};
}
