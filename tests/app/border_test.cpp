// The fixed dialog border of every window without a title bar: drawn around the client area,
// outside it, standing out against the grey of a window behind, and covered by no control; and
// the title strips those windows have.
#include "app/frmAbout.h"
#include "app/frmCalcs.h"
#include "app/frmMain.h"
#include "app/frmSimID.h"
#include "app/frmSplash.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "common/frmDBMessage.h"
#include "environment/frmConfirmEnv.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "platform/dialogbase.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "report/frmPrint.h"
#include "tests/support/loadform.h"
#include "tests/views/computed.h"
#include "views/frmCharts.h"
#include "views/frmChemPara.h"
#include "views/frmDiagram.h"
#include "views/frmEnvPara.h"
#include "views/frmResults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{

// One window checked by the border tests: its client size, one of its controls with that control's
// expected offset, and how to load and unload it, with the window's class hidden behind
// std::function so windows of different classes share one list.
struct BorderCase {
    const char* window;
    int width, height;                         // the client area, in twips
    std::function<QWidget*()> open;            // the window, loaded
    std::function<QWidget*(QWidget*)> control; // a control of it ...
    // The offset may be negative: the emissions window's Label1 sits at -15 twips, so its corner
    // is expected at b - TwipsToPixels(15) from the window's left side.
    int left, top;                             // ... and its place in the client area, in twips
    // Called right after the checks, before the deferred deletes are flushed, so the next window
    // does not meet this one.
    std::function<void()> unload;
};

// Builds a case for window class W: loading goes through LoadForm<W>, unloading through
// Form<W>::Unload, and the control getter casts the loaded QWidget back to W before calling
// `control`.
template <class W>
BorderCase Case(const char* name, int width, int height, std::function<QWidget*(W*)> control,
                int left, int top)
{
    // `control` is captured by value because the lambda lives on in the returned case after this
    // call ends.
    return {name,
            width,
            height,
            [] { return LoadForm<W>(); },
            [control](QWidget* w) { return control(static_cast<W*>(w)); },
            left,
            top,
            [] { Form<W>::Unload(); }};
}

// The colours the border may show: its edge and the face inside it.
std::set<QRgb> BorderColours(const QPalette& p)
{
    // A pixel of the ring passes if it has any of these palette roles' colours; the window's own
    // palette is used, so a window with its own colours is judged by them.
    std::set<QRgb> colours;
    for (QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow, QPalette::Button})
        colours.insert(p.color(role).rgb());
    return colours;
}

// Every window without a title bar, each with one of its controls and that control's place.
std::vector<BorderCase> Windows()
{
    // Nineteen windows in all; the title strip test below counts how many of them carry a strip.
    return {
        Case<frmSplash>(
            "splash", 5580, 3930, [](frmSplash* w) { return w->Frame1; }, 360, 360),
        Case<frmSimID>(
            "identity", 5100, 2700, [](frmSimID* w) { return w->lblUseID; }, 0, 0),
        Case<frmAbout>(
            "about", 6915, 6135, [](frmAbout* w) { return w->Command1; }, 3000, 5640),
        Case<frmCalcs>(
            "calculations", 9510, 5745, [](frmCalcs* w) { return w->Label1; }, 0, 0),
        Case<frmHelp3>(
            "large help", 9030, 6360, [](frmHelp3* w) { return w->cmdClose; }, 4170, 5880),
        Case<frmHelpMain>(
            "database help", 8895, 6195, [](frmHelpMain* w) { return w->Label1; }, 0, 0),
        Case<frmHelp2>(
            "small help", 6405, 4710, [](frmHelp2* w) { return w->Label1; }, 0, 0),
        Case<frmChemProp>(
            "chemical", 8535, 6420, [](frmChemProp* w) { return w->Label1; }, 0, 0),
        Case<frmConfirmChem>(
            "chemical confirmation", 8535, 6360, [](frmConfirmChem* w) { return w->Label3; }, 0, 0),
        Case<frmDBMessage>(
            "save to database", 5595, 4680, [](frmDBMessage* w) { return w->lblTitle; }, 0, 0),
        Case<frmEnvProp>(
            "environment", 7830, 6585, [](frmEnvProp* w) { return w->Label1; }, 0, 0),
        Case<frmConfirmEnv>(
            "environment confirmation", 7845, 7575, [](frmConfirmEnv* w) { return w->Label30; }, 0,
            0),
        Case<frmEmis>(
            "emissions", 4935, 3240, [](frmEmis* w) { return w->Label1; }, -15, 0),
        Case<frmResults>(
            "results", 9750, 6600, [](frmResults* w) { return w->Label1; }, 0, 0),
        Case<frmCharts>(
            "charts", 9705, 6585, [](frmCharts* w) { return w->lblTitle; }, 0, 0),
        Case<frmChemPara>(
            "chemical parameters", 8700, 6345, [](frmChemPara* w) { return w->lblTitle; }, -105, 0),
        Case<frmEnvPara>(
            "environmental parameters", 7890, 4080, [](frmEnvPara* w) { return w->lblTitle; }, 0,
            -15),
        Case<frmDiagram>(
            "diagram", 9300, 6315, [](frmDiagram* w) { return w->cmdDiag_OK; }, 6600, 5820),
        Case<frmPrint>(
            "print", 6420, 5550, [](frmPrint* w) { return w->lblTitle; }, 0, 0),
    };
}

// Each test starts with a benzene computation and the main window loaded; SetUp stops at once if
// the computation does not report Ok.
class DialogBorder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        InitMessages();
        // The windows' databases are not there: their messages are answered.
        MsgBoxLog::StartScript();
        // The main window exists before any dialog loads, and TearDown unloads it after the
        // dialogs.
        Form<frmMain>::Get();
    }
    void TearDown() override
    {
        // Scripted answers stop first, then the forms unload, the posted deletes run, and only
        // then is the shared model state reset for the next test.
        MsgBoxLog::StopScript();
        Form<frmEnvProp>::Unload();
        Form<frmChemProp>::Unload();
        Form<frmMain>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModelState();
    }
    // Loads each window in turn, hands it to `check` and unloads it.
    static void ForEachWindow(const std::function<void(const BorderCase&, QWidget*)>& check)
    {
        for (const BorderCase& c : Windows()) {
            SCOPED_TRACE(c.window);
            // Every window loads with the same help topic and database operation, so a window that
            // reads them sees the same values whichever window came before it.
            WorkflowState.HelpTopic = "MAIN";
            WorkflowState.DBOperation = dbop::ChemADD;
            QWidget* w = c.open();
            // A null window ends ForEachWindow at once, since ASSERT returns from the enclosing
            // function, and that window is not unloaded.
            ASSERT_NE(w, nullptr);
            check(c, w);
            c.unload();
            // Widgets that the unload deleted later are destroyed now, before the next window
            // loads.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

TEST_F(DialogBorder, EveryWindowWithoutATitleBarHasItsEdgeOutsideTheClientArea)
{
    // The application palette's Window colour stands for the grey of a window behind this one.
    const QRgb behind = QApplication::palette().color(QPalette::Window).rgb();
    ForEachWindow([behind](const BorderCase& c, QWidget* w) {
        // With the about box, the window must measure TwipsToPixels(6915) + 2b by
        // TwipsToPixels(6135) + 2b, and Command1 must sit at b + TwipsToPixels(3000), b +
        // TwipsToPixels(5640).
        constexpr int b = DialogBorderPixels;
        // The client area keeps its size and its controls their places; the border lies outside.
        EXPECT_EQ(w->size(),
                  QSize(TwipsToPixels(c.width) + 2 * b, TwipsToPixels(c.height) + 2 * b));
        // mapTo follows any nesting of parents, so Frame1 inside the splash is measured from the
        // window's corner and not from its group box.
        EXPECT_EQ(c.control(w)->mapTo(w, QPoint(0, 0)),
                  QPoint(b + TwipsToPixels(c.left), b + TwipsToPixels(c.top)));

        const QImage image = w->grab().toImage();
        const std::set<QRgb> border = BorderColours(w->palette());
        int sameAsBehind = 0;
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // fromEdge is the pixel's distance to the nearest side; only the outer b rows and
                // columns on each side are the border ring, and every pixel further in is skipped.
                const int fromEdge =
                    std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
                if (fromEdge >= b)
                    continue;
                // Alpha is forced to opaque because QColor::rgb() always carries full alpha, and
                // the grabbed image's pixels are compared with those values.
                const QRgb pixel = image.pixel(x, y) | 0xff000000u;
                // Only the outermost ring must differ from the grey behind; a palette colour equal
                // to that grey is allowed further in.
                if (fromEdge == 0 && pixel == behind)
                    ++sameAsBehind;
                // A ring pixel whose colour is none of the palette's border colours counts as
                // drawn over by a control.
                if (!border.contains(pixel))
                    ++covered;
            }
        EXPECT_EQ(sameAsBehind, 0) << "pixels of the edge in the grey of the window behind";
        EXPECT_EQ(covered, 0) << "pixels of the border drawn over by a control";
    });
}

// A window's title strip, where it has one, is one strip 255 twips high.
TEST_F(DialogBorder, EveryTitleStripIsOfOneHeight)
{
    int strips = 0;
    ForEachWindow([&strips](const BorderCase&, QWidget* w) {
        const QList<TitleStrip*> found = w->findChildren<TitleStrip*>();
        // None or one strip per window; more would mean two strips stacked in one window.
        EXPECT_LE(found.size(), 1);
        for (const TitleStrip* strip : found)
            EXPECT_EQ(strip->height(), TwipsToPixels(255)) << strip->text().toStdString();
        strips += int(found.size());
    });
    // 16 of the 19 windows have a strip; a window losing its strip would still pass the per-window
    // checks, so only this total shows it.
    EXPECT_EQ(strips, 16) << "every window with a strip was looked at";
}

} // namespace
