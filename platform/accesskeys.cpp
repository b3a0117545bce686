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

// Alt (without Ctrl, so that AltGr where it is Ctrl+Alt still types) with a letter, Shift or not.
// Qt gives a key press its own widget only when no access key took it first.
bool IsUnmatchedAccessKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier))
        return false;
    const QString text = key.text();
    return (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
           (!text.isEmpty() && text.front().isLetter());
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
