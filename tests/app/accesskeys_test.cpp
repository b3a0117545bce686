// The main window's access keys: the key moves the focus to its button before the button's
// command runs, so the focus table holds for keys as for clicks, and keys typed one right after
// the other all act. In every window with a text box Alt with a letter, digit or punctuation key
// that is no access key of the window types nothing.
#include "app/frmMain.h"
#include "app/frmSimID.h"
#include "chemical/frmChemProp.h"
#include "common/frmDBMessage.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/forms.h"
#include "report/frmPrint.h"
#include "tests/app/mainfixture.h"
#include "tests/support/loadform.h"
#include "tests/support/modal.h"
#include "tests/support/simulation.h"
#include "views/frmResults.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

class MainAccessKeys : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(main);
        main->cmdUseID->setFocus();
    }
    void TearDown() override
    {
        frmMain::SetSaveNameSource(nullptr);
        Form<frmResults>::Unload();
        MainWindowTest::TearDown();
    }
    void UnloadDialogs() override
    {
        MainWindowTest::UnloadDialogs();
        Form<frmChemProp>::Unload();
        Form<frmEnvProp>::Unload();
        Form<frmEmis>::Unload();
        Form<frmDBMessage>::Unload();
        Form<frmPrint>::Unload();
    }
    void Alt(Qt::Key key) { QTest::keyClick(main, key, Qt::AltModifier); }
};

TEST_F(MainAccessKeys, WindowsClosingWithoutMovingTheFocusLeaveItOnTheirButton)
{
    bool helpShown = false;
    WhenModalOf<frmHelp3>([&](frmHelp3* h) {
        helpShown = true;
        h->cmdClose->click();
    });
    Alt(Qt::Key_H);
    EXPECT_TRUE(helpShown);
    EXPECT_EQ(main->focusWidget(), main->cmdHelp);

    // A cancelled save dialog leaves the focus on Save To File.
    main->SetOutputsEnabled(true);
    QApplication::setActiveWindow(main);
    main->cmdUseID->setFocus();
    bool asked = false;
    frmMain::SetSaveNameSource([&](QFileDialog&) {
        asked = true;
        return QString();
    });
    Alt(Qt::Key_S);
    EXPECT_TRUE(asked);
    EXPECT_EQ(main->focusWidget(), main->cmdFile);
}

TEST_F(MainAccessKeys, ResultsRightAfterComputeOpens)
{
    sim::FillEvaluative(sim::Benzene);
    main->ProgInitialize();
    main->cmdRunSm->setEnabled(true);
    bool resultsShown = false;
    WhenModalOf<frmResults>([&](frmResults* r) {
        resultsShown = true;
        r->cmdRE_OK->click();
    });
    Alt(Qt::Key_U); // Compute enables the outputs at once
    Alt(Qt::Key_R);
    EXPECT_TRUE(resultsShown);
    EXPECT_EQ(main->focusWidget(), main->cmdDiag);
}

// One window with a text box: how the program opens it (returning once it has closed), its box,
// and one of its own access keys, pressed with the focus in the box (true when it acted).
struct BoxWindow {
    const char* name;
    std::function<void()> open;
    std::function<QLineEdit*(QWidget*)> box;
    std::function<bool(QWidget*, QLineEdit*)> ownKey;
};

// Alt+H opens the window's help viewer.
bool HelpOpens(QWidget*, QLineEdit* box)
{
    bool shown = false;
    WhenModal([&shown](QWidget* viewer) {
        shown = true;
        viewer->findChild<QPushButton*>()->click();
    });
    QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
    if (!shown)
        CancelPendingModalAnswers();
    return shown;
}

template <class T> std::function<void()> ShowForm()
{
    return [] { LoadForm<T>()->ShowModal(); };
}

template <class T> std::function<QLineEdit*(QWidget*)> Box(QLineEdit* T::*box)
{
    return [box](QWidget* w) { return static_cast<T*>(w)->*box; };
}

TEST_F(MainAccessKeys, AnAltLetterThatIsNoAccessKeyTypesNothingInAnyWindow)
{
    frmMain::SetSaveNameSource([](QFileDialog& d) {
        d.exec();
        return QString();
    });
    const BoxWindow windows[] = {
        {"chemical", ShowForm<frmChemProp>(), Box(&frmChemProp::txtMolMass), HelpOpens},
        {"environment", ShowForm<frmEnvProp>(),
         [](QWidget* w) { return static_cast<frmEnvProp*>(w)->cboEnvName->lineEdit(); }, HelpOpens},
        {"emissions", ShowForm<frmEmis>(), Box(&frmEmis::txtEmisRate), HelpOpens},
        {"identity", ShowForm<frmSimID>(), Box(&frmSimID::txtSimName), HelpOpens},
        {"save to database", ShowForm<frmDBMessage>(), Box(&frmDBMessage::txtNewName), HelpOpens},
        {"print", ShowForm<frmPrint>(), Box(&frmPrint::txtSimID), HelpOpens},
        {"save to file", [this] { main->cmdFile_Click(); },
         [](QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); },
         // "File &name" takes the focus back to the box.
         [](QWidget* w, QLineEdit* box) {
             w->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setFocus();
             QTest::keyClick(w->focusWidget(), Qt::Key_N, Qt::AltModifier);
             return w->focusWidget() == box;
         }},
    };
    // Letters no button of these windows has (U is Compute's key on the main window), digits and
    // punctuation, with Shift or not.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> noKeys[] = {
        {Qt::Key_Z, Qt::AltModifier},
        {Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_U, Qt::AltModifier},
        {Qt::Key_Period, Qt::AltModifier},
        {Qt::Key_Minus, Qt::AltModifier},
        {Qt::Key_5, Qt::AltModifier},
        {Qt::Key_3, Qt::AltModifier},
        {Qt::Key_1, Qt::AltModifier},
        {Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_Comma, Qt::AltModifier | Qt::ShiftModifier}};
    for (const BoxWindow& c : windows) {
        SCOPED_TRACE(c.name);
        bool shown = false, acted = false;
        QString typed, afterOwnKey;
        WhenModal([&](QWidget* w) {
            // The keys go to the window on top, as on the screen.
            QApplication::setActiveWindow(w);
            shown = QTest::qWaitForWindowActive(w);
            QLineEdit* box = c.box(w);
            box->setText(QStringLiteral("500"));
            box->setFocus();
            for (const auto& [key, modifiers] : noKeys)
                QTest::keyClick(box, key, modifiers);
            typed = box->text();
            acted = c.ownKey(w, box);
            afterOwnKey = box->text();
            w->hide();
        });
        c.open();
        EXPECT_TRUE(shown);
        EXPECT_EQ(typed.toStdString(), "500");
        EXPECT_TRUE(acted) << "the window's own key still acts";
        EXPECT_EQ(afterOwnKey.toStdString(), "500");
    }
}

} // namespace
