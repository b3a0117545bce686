#include "tests/support/modal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {
void poll(QPointer<QWidget> before, std::function<void(QWidget*)> action, int left)
{
    QWidget* w = QApplication::activeModalWidget();
    if (w && w != before) {
        action(w);
        return;
    }
    if (left <= 0)
        return;
    QTimer::singleShot(10, [before, action, left] { poll(before, action, left - 10); });
}
} // namespace

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QTimer::singleShot(0, [before, action, timeoutMs] { poll(before, action, timeoutMs); });
}
