// What ShowModal returns: the result the closing button set, also when the window it unloads is
// deleted before its exec() has returned.
#include "platform/dialogbase.h"

#include "tests/support/modal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

TEST(DialogBaseResult, ShowModalReturnsWhatTheClosingButtonSet)
{
    using Close = std::function<void(DialogBase*)>;
    // A negative result leaves the result unset. unload schedules deletion, and deleteAtOnce
    // flushes deferred deletes, so the dialog is destroyed while ShowModal is still inside exec().
    const auto closedWith = [](int result, bool unload, bool deleteAtOnce) -> Close {
        return [=](DialogBase* w) {
            if (result >= 0)
                w->setResult(result);
            w->hide();
            if (unload)
                w->deleteLater();
            if (deleteAtOnce) // as a loop run before the handler's own loop gets back does it
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
    };
    struct Case {
        const char* what;
        Close close;
        int returned;
    };
    // With no result set, a hidden dialog gives Rejected. The last two cases require the set
    // result even though the window object is gone when exec() returns.
    const Case cases[] = {
        {"hidden by O&K", closedWith(QDialog::Accepted, false, false), QDialog::Accepted},
        {"hidden by Cancel", closedWith(QDialog::Rejected, false, false), QDialog::Rejected},
        {"hidden, no result set", closedWith(-1, false, false), QDialog::Rejected},
        {"unloaded by O&K", closedWith(QDialog::Accepted, true, false), QDialog::Accepted},
        {"unloaded by O&K, deleted before exec returned", closedWith(QDialog::Accepted, true, true),
         QDialog::Accepted},
        {"unloaded by Cancel, deleted before exec returned",
         closedWith(QDialog::Rejected, true, true), QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // QPointer becomes null once the dialog is deleted, so the delete below does nothing in
        // the unload cases. The flush after it keeps one case's pending deletion from running
        // during the next case.
        QPointer<DialogBase> window = new DialogBase;
        WhenModal([&](QWidget*) { c.close(window); });
        EXPECT_EQ(window->ShowModal(), c.returned);
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
