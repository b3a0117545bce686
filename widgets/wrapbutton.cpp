/*
 * WrapButton has the style draw the bevel with an empty caption, then draws the caption itself
 * with word wrap. WrapRadioButton does the same for its indicator and draws its caption through
 * DrawWrappedText. TabStopOption turns off Qt's auto-exclusivity and rebuilds it. ExcludeEachOther
 * gives each option the whole ordered group, and an option that becomes chosen unchecks the
 * others. nextCheckState keeps a click from unchecking, and keyPressEvent walks the group with the
 * arrow keys.
 */
#include "widgets/wrapbutton.h"

#include "widgets/plaintext.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <iterator>

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // The caption is cleared before the bevel is drawn, so the style does not also draw it on one
    // line beneath the wrapped one.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Whether the underline shows follows the style hint; either way the ampersand itself is
    // consumed, as in "Comp&ute".
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    QRect area = rect().adjusted(3, 2, -3, -2);
    // A pressed button shifts its caption by the style's offsets, as the style's own caption would
    // move.
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    p.drawItemText(area, flags, opt.palette, isEnabled(), caption, QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void WrapRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString text = opt.text;
    opt.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    // The indicator is centred vertically within the full height, because a wrapped caption can
    // make the button taller than one line.
    opt.rect = QRect(indicator.left(), (height() - indicator.height()) / 2, indicator.width(),
                     indicator.height());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);
    // The caption may hold the user's name: drawn as it stands, wrapped to show it whole.
    const QRect textRect(indicator.right() + 6, 0, width() - indicator.right() - 6, height());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    DrawWrappedText(p, textRect.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapRadioButton::hitButton(const QPoint& pos) const
{
    // The whole rectangle counts, so a click on any line of the wrapped caption selects the
    // option.
    return rect().contains(pos);
}

TabStopOption::TabStopOption(const QString& caption, QWidget* parent)
    : WrapRadioButton(caption, parent)
{
    // With auto-exclusivity off, each option keeps its own Tab stop; exclusion comes only from
    // ExcludeEachOther.
    setAutoExclusive(false);
}

void TabStopOption::ExcludeEachOther(const std::vector<TabStopOption*>& options)
{
    for (TabStopOption* option : options) {
        // Each option holds QPointers to the whole group, itself included; a destroyed option
        // becomes null, and the checks below skip it.
        option->group_.assign(options.begin(), options.end());
        connect(option, &QAbstractButton::toggled, option, [option](bool chosen) {
            if (!chosen)
                return;
            for (TabStopOption* other : option->group_)
                if (other && other != option)
                    other->setChecked(false);
        });
    }
}

void TabStopOption::nextCheckState()
{
    // A click always checks and never unchecks; the toggled handler then unchecks the rest.
    setChecked(true);
}

void TabStopOption::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        WrapRadioButton::keyPressEvent(event);
        return;
    }
    const auto self = std::find(group_.begin(), group_.end(), this);
    // The next enabled option that way, if any.
    TabStopOption* next = nullptr;
    if (self != group_.end())
        for (auto i = self - group_.begin() + step; !next && i >= 0 && i < std::ssize(group_);
             i += step)
            if (group_[size_t(i)] && group_[size_t(i)]->isEnabled())
                next = group_[size_t(i)];
    if (!next) {
        // With no option that way, for example at either end of the group, the key is ignored so
        // the parent can take it.
        event->ignore();
        return;
    }
    // The focus moves first, so that the click of a chosen option may move it on.
    const bool choose = isChecked();
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // Only an arrow from the chosen option chooses the next one; from an unchosen option, the
    // arrow just moves the focus.
    if (choose)
        next->click();
}
