// The chemical and environmental parameter windows: opened from the main window after Compute,
// their grids laid out by the chemical type, Help and the focus move of O&K.
#include "views/frmChemPara.h"
#include "views/frmEnvPara.h"

#include "app/frmMain.h"
#include "environment/frmEnvProp.h"
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "model/paramgrids.h"
#include "platform/colour.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "tests/support/modal.h"
#include "tests/views/computed.h"
#include "tests/views/gridexpect.h"
#include "widgets/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
void UnloadAll()
{
    Form<frmChemPara>::Unload();
    Form<frmEnvPara>::Unload();
    Form<frmMain>::Unload();
    Form<frmEnvProp>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses Help of the open window, checks the strip is grey and the topic set while the viewer
// is open, closes the viewer and checks what Help left behind.
template <class Viewer>
void CheckHelp(TitleStrip* strip, QPushButton* help, QPushButton* ok, const char* topic,
               void (Viewer::*close)())
{
    bool grey = false;
    std::string shown;
    WhenModalOf<Viewer>([&](Viewer* h) {
        grey = strip->IsGrey();
        shown = WorkflowState.HelpTopic;
        (h->*close)();
    });
    help->click();
    EXPECT_TRUE(grey);
    EXPECT_EQ(shown, topic);
    EXPECT_EQ(strip->BackColor(), TitleStripColour);
    EXPECT_EQ(WorkflowState.HelpTopic, "");
    EXPECT_EQ(ok->window()->focusWidget(), ok);
}

// Opens the main window on a computed simulation, the output buttons enabled, with a name in the
// environment window's name box that only plain text shows as typed.
frmMain* MainAfterCompute()
{
    frmMain* main = Form<frmMain>::Get();
    EXPECT_EQ(ComputeBenzene(), ComputeStatus::Ok);
    ChemParams.ChemName = "Benzene & <b>Co</b>";
    Form<frmEnvProp>::Get()->cboEnvName->setEditText(QStringLiteral("Lake & <i>shore</i>"));
    main->SetOutputsEnabled(true);
    return main;
}
} // namespace

TEST(ChemParaWindow, OpensFromMainShowsTheChemicalHelpAndOkFocusesEnvironmental)
{
    frmMain* main = MainAfterCompute();
    bool opened = false;
    WhenModalOf<frmChemPara>([&](frmChemPara* w) {
        opened = true;
        EXPECT_EQ(w->lblTitle->text(), "Chemical Parameters");
        EXPECT_EQ(w->lblChemName->text(), "Benzene & <b>Co</b>");
        EXPECT_EQ(w->lblChemName->textFormat(), Qt::PlainText);
        EXPECT_EQ(w->SSTab1->currentIndex(), 0);
        EXPECT_EQ(w->focusWidget(), w->cmdCP_OK);
        ExpectGridShows(w->grdChemProp, ChemPropTextsT1(SharedRecords()), "grdChemProp");
        ExpectGridShows(w->grdPartCoef, PartCoefTextsT1(SharedRecords()), "grdPartCoef");
        EXPECT_EQ(w->grdChemProp->BackColour(), w->palette().color(QPalette::Window));
        CheckHelp<frmHelp3>(w->lblTitle, w->cmdCP_Help, w->cmdCP_OK, "CHEMPARA",
                            &frmHelp3::cmdClose_Click);
        w->cmdCP_OK->click();
    });
    main->cmdChemParam->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Form<frmChemPara>::Loaded());
    EXPECT_EQ(main->focusWidget(), main->cmdSimParam);
    UnloadAll();
}

// The loaders follow ChemType compared exactly with 1, 2 and 3; the coefficient tables of types
// 2 and 3 have 300-twip rows, type 1 the default row height. Any other type leaves both grids as
// they are before loading: two rows, two columns, empty.
TEST(ChemParaWindow, LayoutFollowsTheChemicalTypeExactly)
{
    struct Case {
        float type;
        std::function<GridTexts()> props, coefs;
        int rowHeight;
    };
    const Case cases[] = {
        {1, [] { return ChemPropTextsT1(SharedRecords()); },
         [] { return PartCoefTextsT1(SharedRecords()); }, 240},
        {2, [] { return ChemPropTextsT23(SharedRecords()); },
         [] { return PartCoefTextsT2(SharedRecords()); }, 300},
        {3, [] { return ChemPropTextsT23(SharedRecords()); },
         [] { return PartCoefTextsT3(SharedRecords()); }, 300},
        {std::nextafter(2.0f, 3.0f), [] { return GridTexts(2, 2); }, [] { return GridTexts(2, 2); },
         240},
        {0, [] { return GridTexts(2, 2); }, [] { return GridTexts(2, 2); }, 240},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        ResetForViews();
        ProgramSetup.DegreeSign = "°";
        ChemParams.ChemName = "X";
        ChemParams.ChemType = k.type;
        frmChemPara* w = Form<frmChemPara>::Get(SharedRecords());
        ExpectGridShows(w->grdChemProp, k.props(), "grdChemProp");
        ExpectGridShows(w->grdPartCoef, k.coefs(), "grdPartCoef");
        EXPECT_EQ(w->grdPartCoef->RowHeightTwips(w->grdPartCoef->rowCount() - 1), k.rowHeight);
        EXPECT_EQ(w->grdPartCoef->BackColour(), w->palette().color(QPalette::Window));
        EXPECT_EQ(w->lblChemName->text(), "X");
        UnloadAll();
    }
}

TEST(EnvParaWindow, OpensFromMainShowsTheEnvironmentHelpAndOkFocusesResults)
{
    frmMain* main = MainAfterCompute();
    bool opened = false;
    WhenModalOf<frmEnvPara>([&](frmEnvPara* w) {
        opened = true;
        EXPECT_EQ(w->lblTitle->text(), "Environmental Parameters ");
        // The environment window's name box, as typed, not the accepted record's name.
        EXPECT_EQ(w->Label3->text(), "Lake & <i>shore</i>");
        EXPECT_EQ(w->Label3->textFormat(), Qt::PlainText);
        EXPECT_EQ(w->focusWidget(), w->cmdSP_OK);
        ExpectGridShows(w->grdEnvProp, EnvPropTexts(SharedRecords()), "grdEnvProp");
        EXPECT_EQ(w->grdEnvProp->Text(3, 4).toStdString(), "100");
        EXPECT_EQ(w->grdEnvProp->BackColour(), w->palette().color(QPalette::Window));
        CheckHelp<frmHelp2>(w->lblTitle, w->cmdSP_Help, w->cmdSP_OK, "SIMPARA",
                            &frmHelp2::Command1_Click);
        w->cmdSP_OK->click();
    });
    main->cmdSimParam->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Form<frmEnvPara>::Loaded());
    EXPECT_EQ(main->focusWidget(), main->cmdResults);
    UnloadAll();
}

// Every text of the chemical's grids ends short of its column line, and texts side by side in a
// row stand at least a blank's width apart, for each chemical type.
TEST(ChemParaWindow, GridTextsKeepClearOfLinesAndOfEachOther)
{
    for (float type : {1.0f, 2.0f, 3.0f}) {
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ProgramSetup.DegreeSign = "°";
        ChemParams.ChemType = type;
        frmChemPara* w = Form<frmChemPara>::Get(SharedRecords());
        for (Grid* g : {w->grdChemProp, w->grdPartCoef})
            ExpectTextsClearOfLines(g, "type " + std::to_string(int(type)));
        UnloadAll();
    }
}
