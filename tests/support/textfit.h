// Whether a label shows its whole text inside its own rectangle, as it draws it, and clear of the
// other labels of its window.
#pragma once

#include "tests/support/ink.h"
#include "tests/support/modal.h"
#include "widgets/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// What keeps the labels of `window` from standing whole: a text cut by its own label, or drawn
// where another label draws. Hidden and empty labels are passed over.
inline std::vector<std::string> LabelsNotStandingWhole(QWidget* window)
{
    std::vector<std::string> faults;
    std::vector<std::pair<QLabel*, QRect>> drawn;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        if (std::string cut = NotShownWhole(label); !cut.empty())
            faults.push_back(cut);
        const QRect ink = LabelInkArea(label);
        drawn.emplace_back(label,
                           QRect(label->parentWidget()->mapTo(window, ink.topLeft()), ink.size()));
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            if (drawn[i].second.intersects(drawn[j].second))
                faults.push_back(drawn[i].first->text().toStdString() + " meets " +
                                 drawn[j].first->text().toStdString());
    return faults;
}

// LabelsNotStandingWhole of the modal window of class W that `open` opens, which its button
// `close` then closes; "not shown" when no such window opened.
template <class W>
std::vector<std::string> LabelsNotStandingWholeOnOpening(QPushButton* W::*close,
                                                         const std::function<void()>& open)
{
    std::vector<std::string> faults{"not shown"};
    WhenModalOf<W>([&faults, close](W* w) {
        faults = LabelsNotStandingWhole(w);
        (w->*close)->click();
    });
    open();
    return faults;
}
