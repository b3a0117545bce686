// Answers modal windows in GUI tests: the action runs from a timer once a modal widget (other
// than the ones already open) is active, so a test can drive a window that exec()s.
#pragma once

#include <QWidget>
#include <functional>

// Runs `action` on the next modal widget that becomes active (polling every 10 ms, giving up
// after `timeoutMs`). Call before the code that opens the window.
void WhenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Drops every answer still waiting for its modal widget; run when a test ends, so that an answer
// a test did not use cannot fire in the next one.
void CancelPendingModalAnswers();

// Same, but only for a modal widget of class T; the action gets it typed.
template <class T> void WhenModalOf(std::function<void(T*)> action, int timeoutMs = 5000)
{
    WhenModal(
        [action](QWidget* w) {
            if (T* t = qobject_cast<T*>(w))
                action(t);
        },
        timeoutMs);
}
