// The windows the program waits on (message boxes, modal dialogs, the save dialog) do not stay
// minimised while they hold the program.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "report/frmPrint.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace
{

class WaitingWindows : public MainWindowTest
{
protected:
    void UnloadDialogs() override
    {
        Form<frmAbout>::Unload();
        Form<frmPrint>::Unload();
    }
};

// Each case opens its window through the program. The WhenModal callback runs once that window is
// modal. It minimises the window as the window manager would, then waits 20 ms so the program can
// react. It records whether the window is still minimised and still visible. Finally it closes the
// window through its own button or reject, so the blocking open call returns.
TEST_F(WaitingWindows, AMinimisedWindowComesBack)
{
    struct Case {
        const char* what;
        const char* className; // of the window that waits
        std::function<void(frmMain*)> open;
    };
    const Case cases[] = {
        {"message box", "QMessageBox",
         [](frmMain*) { MsgBox("The highlighted field is empty.", 48, "Empty Field"); }},
        {"window shown modally", "frmAbout", [](frmMain* m) { m->cmdAbout_Click(); }},
        {"print dialog", "frmPrint",
         [](frmMain*) { Form<frmPrint>::Get(SharedRecords(), SimulationId)->ShowModal(); }},
        {"save dialog", "QFileDialog", [](frmMain* m) { m->cmdFile_Click(); }},
    };
    MsgBoxLog::StopScript();
    main->SetOutputsEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags start at the failing value, minimisedAfter true and shownAfter false, so a
        // callback that never ran fails all three expectations and not only the one on opened.
        bool opened = false, minimisedAfter = true, shownAfter = false;
        WhenModal([&](QWidget* w) {
            opened = w->inherits(c.className);
            w->setWindowState(Qt::WindowMinimized); // as the window manager's minimise does
            QTest::qWait(20);
            minimisedAfter = w->windowState() & Qt::WindowMinimized;
            shownAfter = w->isVisible();
            // Closed by its own way out.
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->defaultButton()->click();
            else if (auto* about = qobject_cast<frmAbout*>(w))
                about->Command1->click();
            else if (auto* print = qobject_cast<frmPrint*>(w))
                print->cmdPS_Canc->click();
            else
                qobject_cast<QDialog*>(w)->reject();
        });
        // c.open blocks until the callback closes the window. After it returns, any WhenModal
        // answer that never ran is cancelled and deferred deletions are flushed, so nothing left
        // over from one case reaches the next.
        c.open(main);
        CancelPendingModalAnswers();
        FlushDeletes();
        EXPECT_TRUE(opened);
        EXPECT_FALSE(minimisedAfter);
        EXPECT_TRUE(shownAfter);
    }
}

} // namespace
