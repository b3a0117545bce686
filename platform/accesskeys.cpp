#include "platform/accesskeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcutEvent>

namespace
{

// Alt (without Ctrl, so that AltGr where it is Ctrl+Alt still types), Shift or not, with any key
// that gives a character: a letter, a digit, a punctuation mark. Such a key is a command and never
// text; Qt gives a key press its own widget only when no access key took it first. Composed text
// and AltGr, where it is no Alt, come without the Alt modifier and still type.
bool IsUnmatchedAccessKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier))
        return false;
    const QString text = key.text();
    return (key.key() >= Qt::Key_Space && key.key() <= Qt::Key_ydiaeresis) ||
           (!text.isEmpty() && text.front().isPrint());
}

class AccessKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return IsUnmatchedAccessKey(*static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        // A shared letter, or a key that is not the button's own: Qt's handling stays.
        if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut())
            return false;
        if (button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        button->click();
        return true;
    }
};

} // namespace

void InstallAccessKeys()
{
    static QPointer<AccessKeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new AccessKeyFilter(qApp);
    qApp->installEventFilter(filter);
}
