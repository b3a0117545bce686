/*
 * Polls the Qt event loop for a new modal widget. WhenModal records the modal widget already
 * active and the current generation, then poll re-arms a 10 ms single-shot timer until a different
 * modal widget is active, the time runs out, or CancelPendingModalAnswers bumps the generation.
 */
#include "tests/support/modal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace
{
// Answers registered before the last cancellation are dropped.
int generation = 0;

void poll(QPointer<QWidget> before, std::function<void(QWidget*)> action, int left, int gen)
{
    // A cancellation since registration ends the chain without running the action.
    if (gen != generation)
        return;
    QWidget* w = QApplication::activeModalWidget();
    if (w && w != before) {
        action(w);
        return;
    }
    if (left <= 0)
        return;
    // Each step takes 10 from `left`, so a 5000 ms timeout allows 501 polls, the last with `left`
    // at 0.
    QTimer::singleShot(10, [before, action, left, gen] { poll(before, action, left - 10, gen); });
}
} // namespace

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    const int gen = generation;
    QTimer::singleShot(0,
                       [before, action, timeoutMs, gen] { poll(before, action, timeoutMs, gen); });
}

void CancelPendingModalAnswers()
{
    ++generation;
}
