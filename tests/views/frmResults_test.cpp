/*
 * Tests the results window: how it loads the records it is handed, its six unit option groups,
 * what each switch rewrites, reopening, layout inside the tab pages, clipping of long names and
 * options, Help and Enter, and opening from the main window. The fixture resets the views, then
 * seeds the partition, loss and mass balance records with small known numbers and types a name
 * into the environment window's name box. Each test gets the window through Form<frmResults>::Get,
 * handing it SharedRecords(). Snapshots of all six grids' texts let a test compare the grids
 * before and after a click. The fixture's teardown and the standalone tests unload the windows
 * afterwards, so the next Get builds a fresh window.
 */
#include "views/frmResults.h"

#include "app/frmMain.h"
#include "environment/frmEnvProp.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "model/resultsgrids.h"
#include "platform/colour.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "tests/support/modal.h"
#include "tests/views/computed.h"
#include "tests/views/gridexpect.h"
#include "widgets/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Every text of every grid of the window, grid by grid.
using Snapshot = std::vector<std::vector<QString>>;

// The order fixes the snapshot indices the tests use: 0 to 2 are the mass balance grids, 3 is
// phase properties, 4 is advection and 5 is reaction.
std::vector<Grid*> Grids(frmResults* w)
{
    return {w->grdEmiss[0], w->grdEmiss[1],  w->grdEmiss[2],
            w->grdPPC,      w->grdAdvection, w->grdReaction};
}

// Each grid is flattened row by row, so cell index i lies at row i / columnCount and column i %
// columnCount. With 8 columns, i = 19 is row 2, column 3.
Snapshot Take(frmResults* w)
{
    Snapshot s;
    for (Grid* g : Grids(w)) {
        std::vector<QString> cells;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                cells.push_back(g->Text(r, c));
        s.push_back(cells);
    }
    return s;
}

// A unit group's options, in order.
template <size_t N> std::vector<QRadioButton*> Options(const std::array<QRadioButton*, N>& group)
{
    // The options are copied in array order, so index 0 is the option expected to be checked when
    // the window opens.
    return {group.begin(), group.end()};
}

// Delivering the posted deferred deletions destroys the unloaded windows now, so Loaded() reports
// false and the next Get starts from scratch.
void Unload()
{
    Form<frmResults>::Unload();
    Form<frmEnvProp>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ResultsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetForViews();
        ChemParams.ChemName = "Benzene";
        ChemParams.ChemType = 2;
        // The window shows the environment window's name box, not the accepted record's name.
        EnvParams.EnvName = "accepted";
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QStringLiteral("Evaluative Environment"));
        PartitionResults.Fugacity = 0.5;
        // Compartments 1 to 7 are seeded and index 0 is left alone. Compartment 3, for example,
        // gets 3 kg, 30 mol and rates of 3 kg/h and 30 mol/h.
        for (int c = 1; c <= 7; ++c) {
            PartitionResults.AmountKg[c] = c;
            PartitionResults.AmountMol[c] = c * 10;
            LossResults.AdvRateKg[c] = LossResults.ReactRateKg[c] = c;
            LossResults.AdvRateMol[c] = LossResults.ReactRateMol[c] = c * 10;
            // The hour and day figures agree, 24 h being 1 day, as do ResTimeH and ResTimeD below
            // (48 h and "2").
            ChemParams.HalfLifeH[c] = 24;
            ChemParams.HalfLifeD[c] = 1;
        }
        EnvParams.ResTimeH = {0, 24, 48, 0, 72};
        EnvParams.ResTimeD = {"", "1", "2", "", "3"};
        // As for each compartment, the mol totals are ten times the kg totals.
        MassBalance.TotalAmountKg = 5;
        MassBalance.TotalAmountMol = 50;
        MassBalance.TotalLossRateKg = 2;
        MassBalance.TotalLossRateMol = 20;
    }
    void TearDown() override { Unload(); }
};
} // namespace

TEST_F(ResultsWindow, LoadShowsTheRecordsWithTheFirstUnitsAndTab)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    EXPECT_EQ(w->Label1->text(), "Tarnel  Results ");
    EXPECT_EQ(w->lblChemName->text(), "Benzene");
    EXPECT_EQ(w->lblEnvName->text(), "Evaluative Environment");
    // A fugacity of 0.5 is shown with three decimals. Label2 must carry the same text.
    EXPECT_EQ(w->lblFugacity->text(), "Aquivalence:  0.500 mol/m³");
    EXPECT_EQ(w->Label2->text(), w->lblFugacity->text());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    // Each group's options in order, the first one chosen.
    const std::vector<std::pair<std::vector<QRadioButton*>, QStringList>> groups{
        {Options(w->optUnits), {"kg", "mol"}},
        {Options(w->optUnitConcAmt), {"g/m³, kg", "mol/m³, mol"}},
        {Options(w->optUnitAdvResTime), {"hours", "days"}},
        {Options(w->optUnitAdvRate), {"kg/h", "mol/h"}},
        {Options(w->optUnitReactHalfLife), {"hours", "days"}},
        {Options(w->optUnitReactRate), {"kg/h", "mol/h"}},
    };
    for (const auto& [options, captions] : groups) {
        SCOPED_TRACE(captions.join(" / ").toStdString());
        // This ASSERT returns from the test, so a count mismatch stops the test before options[i]
        // could be read past its caption.
        ASSERT_EQ(options.size(), size_t(captions.size()));
        for (size_t i = 0; i < options.size(); ++i) {
            EXPECT_EQ(options[i]->text(), captions[qsizetype(i)]);
            EXPECT_EQ(options[i]->isChecked(), i == 0) << i;
        }
    }
    // The builder gives three tables under kg, one for each grdEmiss grid, in the same order.
    const auto mb = MassBalanceTexts(SharedRecords(), AmountUnit::Kg);
    for (int i = 0; i < 3; ++i)
        ExpectGridShows(w->grdEmiss[size_t(i)], mb[size_t(i)], "grdEmiss");
    ExpectGridShows(w->grdPPC, PhasePropertiesTexts(SharedRecords(), ConcAmtUnit::Mass), "grdPPC");
    ExpectGridShows(w->grdAdvection,
                    AdvectionTexts(SharedRecords(), TimeUnit::Hours, RateUnit::KgPerHour),
                    "grdAdvection");
    ExpectGridShows(w->grdReaction,
                    ReactionTexts(SharedRecords(), TimeUnit::Hours, RateUnit::KgPerHour),
                    "grdReaction");
    EXPECT_EQ(w->grdPPC->BackColour(), w->palette().color(QPalette::Window));
}

namespace
{
// One option of a group against the entry of its switch's table.
struct PlacedOption {
    QRadioButton* option;
    const char* caption;
    OptionPlace place;
};

// Pairs option i with entry i of the switch's table. The shared N makes a group and its table of
// different sizes fail to compile.
template <class Unit, size_t N>
std::vector<PlacedOption> AgainstTable(const std::array<QRadioButton*, N>& group,
                                       const std::array<UnitChoice<Unit>, N>& table)
{
    std::vector<PlacedOption> options;
    for (size_t i = 0; i < N; ++i)
        options.push_back({group[i], table[i].caption, table[i].place});
    return options;
}
} // namespace

// Every option of every unit group shows its table entry's caption at that entry's place (at least
// 255 twips tall): no option stands captionless at 0,0 with no width.
TEST_F(ResultsWindow, EveryOptionShowsItsTableCaptionAtItsTablePlace)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    // Each group is named after its table so a failure trace says which switch it came from.
    const std::vector<std::pair<const char*, std::vector<PlacedOption>>> switches{
        {"AmountUnits", AgainstTable(w->optUnits, AmountUnits)},
        {"ConcAmtUnits", AgainstTable(w->optUnitConcAmt, ConcAmtUnits)},
        {"AdvResTimeUnits", AgainstTable(w->optUnitAdvResTime, AdvResTimeUnits)},
        {"AdvRateUnits", AgainstTable(w->optUnitAdvRate, AdvRateUnits)},
        {"ReactHalfLifeUnits", AgainstTable(w->optUnitReactHalfLife, ReactHalfLifeUnits)},
        {"ReactRateUnits", AgainstTable(w->optUnitReactRate, ReactRateUnits)},
    };
    for (const auto& [table, options] : switches) {
        for (size_t i = 0; i < options.size(); ++i) {
            SCOPED_TRACE(std::string(table) + " choice " + std::to_string(i));
            const PlacedOption& o = options[i];
            ASSERT_NE(o.option, nullptr);
            ASSERT_NE(o.caption, nullptr);
            EXPECT_FALSE(std::string(o.caption).empty());
            EXPECT_EQ(o.option->text(), QString::fromUtf8(o.caption));
            // The probe is a scratch widget in the option's parent. It is placed by PlaceTwips
            // from the table entry, with the height raised to at least 255 twips, so its geometry
            // is the pixel rectangle the option should have. It is destroyed at the end of each
            // pass.
            QWidget probe(o.option->parentWidget());
            PlaceTwips(&probe, o.place.left, o.place.top, o.place.width,
                       std::max(o.place.height, 255));
            EXPECT_EQ(o.option->geometry(), probe.geometry());
            EXPECT_GT(o.option->width(), 0);
            // A zero width or a position of 0,0 marks an option that was never placed.
            EXPECT_NE(o.option->pos(), QPoint(0, 0));
        }
    }
}

// Each option of a group rewrites only the group's own cells of its own grid; choosing the first
// option again gives the texts of the opening, and an index the group has no option for changes
// nothing.
TEST_F(ResultsWindow, EachSwitchRewritesOnlyItsOwnCells)
{
    // grids lists the snapshot indices a switch may change. owned narrows that to cells within
    // those grids by row and column; nullptr means every cell of the listed grids.
    struct Case {
        const char* name;
        std::function<std::vector<QRadioButton*>(frmResults*)> group;
        std::function<void(frmResults*, int)> click;
        std::vector<size_t> grids;
        std::function<bool(int, int)> owned;
    };
    const std::vector<Case> cases{
        {"units",
         [](frmResults* w) { return Options(w->optUnits); },
         &frmResults::optUnits_Click,
         {0, 1, 2},
         nullptr},
        {"conc",
         [](frmResults* w) { return Options(w->optUnitConcAmt); },
         &frmResults::optUnitConcAmt_Click,
         {3},
         PhasePropertiesUnitCell},
        {"adv time",
         [](frmResults* w) { return Options(w->optUnitAdvResTime); },
         &frmResults::optUnitAdvResTime_Click,
         {4},
         LossTimeCell},
        {"adv rate",
         [](frmResults* w) { return Options(w->optUnitAdvRate); },
         &frmResults::optUnitAdvRate_Click,
         {4},
         LossRateCell},
        {"react time",
         [](frmResults* w) { return Options(w->optUnitReactHalfLife); },
         &frmResults::optUnitReactHalfLife_Click,
         {5},
         LossTimeCell},
        {"react rate",
         [](frmResults* w) { return Options(w->optUnitReactRate); },
         &frmResults::optUnitReactRate_Click,
         {5},
         LossRateCell},
    };
    // One window serves every case. Each case ends back on option 0, so the next case compares
    // against the same opening texts.
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    const Snapshot opening = Take(w);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<QRadioButton*> options = k.group(w);
        // Option 0 is checked at opening, so only the later options can change anything.
        for (size_t option = 1; option < options.size(); ++option) {
            options[option]->click();
            const Snapshot after = Take(w);
            bool changed = false;
            for (size_t g = 0; g < opening.size(); ++g) {
                const bool mine = std::find(k.grids.begin(), k.grids.end(), g) != k.grids.end();
                const int cols = Grids(w)[g]->columnCount();
                for (size_t i = 0; i < opening[g].size(); ++i) {
                    // The flat index is decoded back to a row and a column for the owned test.
                    // With 8 columns, cell 19 is row 2, column 3.
                    const bool owned = mine && (!k.owned || k.owned(int(i) / cols, int(i) % cols));
                    if (!owned) {
                        EXPECT_EQ(after[g][i], opening[g][i])
                            << "option " << option << " grid " << g << " cell " << i;
                    }
                    // Owned cells count too: at least one cell must differ, so a switch that
                    // rewrites nothing fails.
                    changed |= after[g][i] != opening[g][i];
                }
            }
            EXPECT_TRUE(changed) << "option " << option;
            // The handler is called with -1 and with one past the last option. The texts must stay
            // exactly as the valid click left them.
            for (const int none : {-1, int(options.size())}) {
                k.click(w, none);
                EXPECT_EQ(Take(w), after) << "index " << none;
            }
        }
        options[0]->click();
        // Going back to the first option must reproduce the opening texts exactly, so every switch
        // can be reversed.
        EXPECT_EQ(Take(w), opening);
    }
}

TEST_F(ResultsWindow, ReopeningStartsAgainWithTheFirstOptionsAndTab)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    const Snapshot opening = Take(w);
    // Non-first choices in two groups, and a non-first tab, are made before OK. The reopened
    // window must show none of them.
    w->optUnits[1]->click();
    w->optUnitAdvResTime[1]->click();
    w->SSTab1->setCurrentIndex(2);
    w->cmdRE_OK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form<frmResults>::Loaded());

    w = Form<frmResults>::Get(SharedRecords());
    EXPECT_TRUE(w->optUnits[0]->isChecked());
    EXPECT_TRUE(w->optUnitAdvResTime[0]->isChecked());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(Take(w), opening);
}

// Every grid and unit frame lies whole inside its page, below Qt's tab bar.
TEST_F(ResultsWindow, NothingIsHiddenUnderTheTabBarOrCutOff)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    w->show();
    QTabWidget* pane = w->SSTab1;
    // The tab bar's rectangle in pane coordinates, compared against each child's rectangle mapped
    // the same way.
    const QRect tabBar(pane->tabBar()->mapTo(pane, QPoint(0, 0)), pane->tabBar()->size());
    for (int tab = 0; tab < pane->count(); ++tab) {
        // Each page is made current before its children are measured.
        pane->setCurrentIndex(tab);
        QWidget* page = pane->widget(tab);
        const QRect pageArea(page->mapTo(pane, QPoint(0, 0)), page->size());
        const auto children = page->findChildren<QWidget*>();
        int placed = 0;
        for (QWidget* c : children) {
            // Only grids and frames are checked. Requiring at least two per tab keeps a page from
            // passing with nothing on it.
            if (!qobject_cast<Grid*>(c) && !qobject_cast<QGroupBox*>(c))
                continue;
            const QRect r(c->mapTo(pane, QPoint(0, 0)), c->size());
            EXPECT_TRUE(pageArea.contains(r))
                << "tab " << tab << " " << c->metaObject()->className();
            EXPECT_FALSE(r.intersects(tabBar)) << "tab " << tab;
            ++placed;
        }
        EXPECT_GE(placed, 2) << "tab " << tab;
    }
    // The phase properties grid is placed 840 twips (56 px) below the pane's top edge.
    EXPECT_EQ(w->grdPPC->mapTo(pane, QPoint(0, 0)), QPoint(8, 56));
}

namespace
{
// True when a column of the grabbed widget holds a pixel dark enough to be text.
bool ColumnHasInk(const QImage& image, int x)
{
    // Any pixel darker than mid grey in that column counts as ink, so text reaching the label's
    // edge column is caught.
    for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 128)
            return true;
    return false;
}
} // namespace

// Names wider than their labels stop short of both edges rather than being cut by them; every
// unit option lies whole inside its frame, below the caption, indicator and all.
TEST_F(ResultsWindow, LongNamesAndUnitOptionsAreNotCutOff)
{
    // Both names are chosen wider than their labels.
    const QString envName = QStringLiteral("Evaluative Environment (1 km2)");
    const QString chemName = QStringLiteral("Polychlorinated biphenyls, mixed congeners");
    ChemParams.ChemName = chemName.toStdString();
    Form<frmEnvProp>::Get()->cboEnvName->setEditText(envName);
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    w->show();
    // Only the first and last pixel columns are tested. Ink there means the text runs into the
    // edge instead of stopping short of it.
    for (QLabel* label : {w->lblEnvName, w->lblChemName}) {
        const QImage image = label->grab().toImage();
        EXPECT_FALSE(ColumnHasInk(image, 0)) << label->text().toStdString();
        EXPECT_FALSE(ColumnHasInk(image, image.width() - 1)) << label->text().toStdString();
    }
    EXPECT_EQ(w->lblEnvName->text(), envName);
    EXPECT_EQ(w->lblChemName->text(), chemName);

    // An option shorter than the style's radio indicator would clip the indicator.
    const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        for (QRadioButton* option : frame->findChildren<QRadioButton*>()) {
            // contentsRect leaves out the frame's border and caption, so an option overlapping the
            // caption fails.
            EXPECT_TRUE(frame->contentsRect().contains(option->geometry()))
                << frame->title().toStdString() << " " << option->text().toStdString();
            EXPECT_GE(option->height(), indicator) << option->text().toStdString();
        }
    }
}

// Each unit frame is as tall as its table's options need: it ends 120 twips below its lowest
// option, so a choice added to a table takes its frame with it.
TEST_F(ResultsWindow, EveryUnitFrameEndsJustBelowItsLowestOption)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    int frames = 0;
    for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        const auto options = frame->findChildren<QRadioButton*>();
        if (options.isEmpty())
            continue;
        // QRect::bottom() is the last pixel row itself, so 1 is added. An option at y 20 with
        // height 17 has bottom 36, giving lowest 37.
        int lowest = 0;
        for (QRadioButton* option : options)
            lowest = std::max(lowest, option->geometry().bottom() + 1);
        // One pixel of tolerance absorbs rounding when converting twips.
        EXPECT_NEAR(frame->height() - lowest, TwipsToPixels(120), 1)
            << frame->title().toStdString();
        ++frames;
    }
    // Six frames with options, one per unit group. A frame lost from the window or counted twice
    // changes this.
    EXPECT_EQ(frames, 6);
}

TEST_F(ResultsWindow, HelpGreysTheStripUntilTheViewerCloses)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    bool greyWhileOpen = false;
    std::string topicWhileOpen;
    WhenModalOf<frmHelp3>([&](frmHelp3* h) {
        greyWhileOpen = w->Label1->IsGrey();
        topicWhileOpen = WorkflowState.HelpTopic;
        h->cmdClose_Click();
    });
    // The handler is called directly. The viewer is still closed by the modal callback before it
    // returns.
    w->cmdRE_Help_Click();
    EXPECT_TRUE(greyWhileOpen);
    EXPECT_EQ(topicWhileOpen, "RESULTS");
    EXPECT_EQ(w->Label1->BackColor(), TitleStripColour);
    EXPECT_EQ(WorkflowState.HelpTopic, "");
    EXPECT_EQ(w->focusWidget(), w->cmdRE_OK);
}

// O&K holds the focus and is the default button: Enter closes the window at once.
TEST_F(ResultsWindow, EnterClosesTheWindow)
{
    frmResults* w = Form<frmResults>::Get(SharedRecords());
    bool okHadFocus = false;
    WhenModalOf<frmResults>([&](frmResults* r) {
        okHadFocus = r->focusWidget() == r->cmdRE_OK;
        // Return is sent to the window while it is modal. O&K, as the default button, ends the
        // modal run, so ShowModal returns.
        QTest::keyClick(r, Qt::Key_Return);
    });
    w->ShowModal();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okHadFocus);
    EXPECT_FALSE(Form<frmResults>::Loaded());
}

// The main window's Results opens the window on a computed simulation; O&K passes the focus to
// Diagram. Every value cell of every grid shows a number.
TEST(ResultsFromMainWindow, OpensOnTheComputedSimulationAndOkFocusesDiagram)
{
    frmMain* main = Form<frmMain>::Get();
    // Here the records come from a real computation, not the fixture's numbers, so only emptiness
    // is checked, not values.
    ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
    main->SetOutputsEnabled(true);
    bool filled = false;
    WhenModalOf<frmResults>([&](frmResults* w) {
        filled = true;
        for (Grid* g : Grids(w))
            for (int r = 1; r < g->rowCount(); ++r)
                for (int c = 1; c < g->columnCount(); ++c) {
                    // An 11-row grid keeps row 9 as a blank spacer. Row 5 of the second mass
                    // balance grid and column 7 of the phase properties grid are also allowed to
                    // stay empty.
                    const bool spacer = g->rowCount() == 11 && r == 9;
                    const bool blank =
                        spacer || (g == w->grdEmiss[1] && r == 5) || (g == w->grdPPC && c == 7);
                    if (!blank && g->Text(r, c).isEmpty()) {
                        filled = false;
                        ADD_FAILURE() << "empty cell " << r << "," << c;
                    }
                }
        // Only the prefix is compared, because the number after it comes from the computation.
        EXPECT_EQ(w->lblFugacity->text().left(11), "Fugacity:  ");
        w->cmdRE_OK->click();
    });
    main->cmdResults->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(filled);
    EXPECT_FALSE(Form<frmResults>::Loaded());
    EXPECT_EQ(main->focusWidget(), main->cmdDiag);
    Form<frmMain>::Unload();
    Unload();
}

// Every text of the phase properties ends short of its column line, and texts side by side in a
// row stand at least a blank's width apart, for each chemical type and unit.
TEST(ResultsPhaseProperties, GridTextsKeepClearOfLinesAndOfEachOther)
{
    for (float type : {1.0f, 2.0f, 3.0f}) {
        // Each type recomputes first and sets ChemType only afterwards, so the type under test is
        // the one the window loads.
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ChemParams.ChemType = type;
        frmResults* w = Form<frmResults>::Get(SharedRecords());
        // Both concentration options are checked for each type, since each unit writes its own
        // texts into the grid.
        for (int option = 0; option < 2; ++option) {
            w->optUnitConcAmt[size_t(option)]->click();
            ExpectTextsClearOfLines(w->grdPPC, "type " + std::to_string(int(type)) + ", option " +
                                                   std::to_string(option));
        }
        Unload();
    }
}
