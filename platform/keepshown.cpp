/*
 * Watches a window's state changes. When a visible modal window becomes minimised, it
 * un-minimises, raises and activates that window on the next turn of the event loop.
 */
#include "platform/keepshown.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace
{

class KeepShown : public QObject
{
public:
    // Parented to the window, so the filter is deleted together with it.
    explicit KeepShown(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            Minimised(window_)) {
            // Once the window system has carried the change out.
            QTimer::singleShot(0, window_, [window = QPointer<QWidget>(window_)] {
                // Checked again because the window may have been destroyed, hidden or restored
                // before the queued call runs.
                if (window && Minimised(window)) {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->raise();
                    window->activateWindow();
                }
            });
        }
        return false;
    }

private:
    // Minimised while the program waits on it.
    static bool Minimised(const QWidget* window)
    {
        return window->isVisible() && window->isModal() &&
               (window->windowState() & Qt::WindowMinimized);
    }

    QWidget* window_;
};

} // namespace

void KeepShownWhileWaiting(QWidget* window)
{
    window->installEventFilter(new KeepShown(window));
}
