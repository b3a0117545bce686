/*
 * Builds the results dialog: a header with the chemical, fugacity and environment lines, four tabs
 * of grids, and groups of radio options that choose units. The constructor runs BuildHeader,
 * BuildTabs, ConnectHandlers and Form_Load in that order; the tab order and handlers need the
 * buttons and tab widget the first two create. Each unit group comes from a table of UnitChoice
 * entries, which gives the options' captions and places, and through ChoiceAt the unit for an
 * index. Loading writes every grid with the unit cells left out. Choosing option 0 of each group
 * then fires that group's handler, which rewrites only its unit cells in that unit.
 */
#include "views/frmResults.h"

#include "common/envname.h"
#include "help/helpviewers.h"
#include "model/model.h"
#include "model/resultsgrids.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/qtext.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "views/namelabel.h"
#include "views/panepage.h"
#include "widgets/controls.h"
#include "widgets/grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace
{
// An option's height in twips: at least 255, so the round indicator is not cut off at the bottom.
int OptionHeight(const OptionPlace& p)
{
    // For example, a place 200 twips high gets 255 and one 300 high keeps 300.
    return std::max(p.height, 255);
}

// The frame of a unit group, as tall as its table's options need: 120 twips below the lowest.
template <class Unit, size_t N>
QGroupBox* MakeUnitFrame(QWidget* parent, const QString& caption, int left, int top, int width,
                         const std::array<UnitChoice<Unit>, N>& choices)
{
    // Finds the lowest option bottom over the whole table, whatever the order of its entries.
    int bottom = 0;
    for (const UnitChoice<Unit>& c : choices)
        bottom = std::max(bottom, c.place.top + OptionHeight(c.place));
    // The bold caption sits on the top line, clear of the options placed 240 twips down.
    return controls::MakeFrame(parent, caption, true, left, top, width, bottom + 120);
}

// The options of one unit group, one for each choice of its table, at the table's places; each
// runs the group's handler with its index when chosen.
template <class Unit, size_t N>
std::array<QRadioButton*, N> MakeOptions(QGroupBox* frame,
                                         const std::array<UnitChoice<Unit>, N>& choices,
                                         frmResults* window, void (frmResults::*handler)(int))
{
    std::array<QRadioButton*, N> opts{};
    for (size_t i = 0; i < N; ++i) {
        // The captions are read from the table as UTF-8.
        opts[i] = new QRadioButton(QString::fromUtf8(choices[i].caption), frame);
        opts[i]->setFont(SansFont(8.25, false));
        const OptionPlace& p = choices[i].place;
        PlaceTwips(opts[i], p.left, p.top, p.width, OptionHeight(p));
        // The lambda captures its own index and the member pointer, so one connection per option
        // serves every group.
        QObject::connect(opts[i], &QRadioButton::toggled, window,
                         [window, handler, index = int(i)](bool on) {
                             // toggled also fires for the option being unchecked; only the newly
                             // checked one runs the handler, so one choice gives one rewrite.
                             if (on)
                                 (window->*handler)(index);
                         });
    }
    // One pointer per table entry; the handlers look units up by these same indices.
    return opts;
}

// Chooses the first option of each group, in the order given.
template <class... Groups> void ChooseFirst(const Groups&... groups)
{
    (groups[0]->setChecked(true), ...);
}

Grid* MakeGrid(QWidget* canvas, int left, int top)
{
    // Only a position: the loaders set rows, columns and size.
    auto* g = new Grid(canvas);
    g->MoveTwips(left, top);
    return g;
}

// The advection and reaction grids share one layout: eleven rows with a thin spacer row above
// the TOTAL row, six columns, the value columns right-aligned.
void LayOutLossGrid(Grid* g)
{
    // Rows 0 to 10 and columns 0 to 5, the indices the loops below use.
    g->SetRows(11);
    g->SetCols(6);
    g->SetColWidth(0, 1600);
    for (int c = 1; c <= 5; ++c)
        g->SetColWidth(c, 1200);
    // Nine rows of 250 and row 9 of 100 make 2350; with row 10 at 250 that is 2600, the height set
    // below.
    for (int r = 0; r <= 10; ++r)
        g->SetRowHeight(r, r == 9 ? 100 : 250);
    // 1600 plus five columns of 1200 is 7600, the sum of the widths.
    g->SetWidthTwips(7600);
    g->SetHeightTwips(2600);
    for (int c = 1; c <= 5; ++c)
        g->SetColRight(c);
}
} // namespace

frmResults::frmResults(const SimulationRecords& records, QWidget* parent)
    : DialogBase(parent), records_(records)
{
    // Held until the constructor returns, over the build and the whole load, including the first
    // unit rewrites.
    HourglassGuard hourglass;
    BuildHeader();
    BuildTabs();
    ConnectHandlers();
    // Last, so the handlers are connected before ChooseFirst checks the first options.
    Form_Load();
}

// The window's font and size, the title strip, the chemical, fugacity and environment lines above
// the tabs, and the buttons.
void frmResults::BuildHeader()
{
    setFont(SansFont(8.25, false));
    SetSizeTwips(9750, 6600);

    Label1 = new TitleStrip(QStringLiteral("Tarnel  Results "), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, 0, 9795, 255);
    // Registered under RESULTS, the topic the Help button also sets.
    RegisterHelpStrip("RESULTS", Label1);

    Frame1 = controls::MakeFrame(this, QString(), true, 240, 360, 3015, 615);
    lblChemName = MakeNameLabel(Frame1, 120, 240, 2775, 255, 9.75);
    Frame7 = controls::MakeFrame(this, QString(), true, 3480, 360, 2775, 615);
    lblFugacity = MakeLineLabel(Frame7, 0, 240, 2760, 255, 8.25);
    // The fugacity line is drawn without a background of its own, over its frame.
    lblFugacity->setAutoFillBackground(false);
    Frame2 = controls::MakeFrame(this, QString(), true, 6480, 360, 3015, 615);
    lblEnvName = MakeNameLabel(Frame2, 120, 240, 2775, 255, 9.75);

    cmdRE_OK = new QPushButton(QStringLiteral("O&K"), this);
    cmdRE_OK->setFont(SansFont(8.25, true));
    cmdRE_OK->setDefault(true);
    PlaceTwips(cmdRE_OK, 7320, 6120, 975, 375);
    cmdRE_Help = new QPushButton(QStringLiteral("&Help"), this);
    cmdRE_Help->setFont(SansFont(8.25, true));
    PlaceTwips(cmdRE_Help, 8520, 6120, 975, 375);
}

// The four tabs and the grids and unit switches on each.
void frmResults::BuildTabs()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setFont(SansFont(8.25, false));
    PlaceTwips(SSTab1, 240, 1200, 9255, 4695);
    std::array<PanePage*, 4> pages{};
    const std::array<QString, 4> captions{
        QStringLiteral("&Mass Balance"), QStringLiteral("&Phase Properties"),
        QStringLiteral("&Advection"), QStringLiteral("&Reaction")};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new PanePage(SSTab1);
        SSTab1->addTab(pages[i], captions[i]);
    }

    // Mass balance.
    QWidget* pane = pages[0]->Canvas();
    // Three stacked grids on the mass balance tab, indexed 0 to 2 as MassBalanceTexts' results.
    grdEmiss = {MakeGrid(pane, 1200, 600), MakeGrid(pane, 1200, 2040), MakeGrid(pane, 1200, 3840)};
    fmUnitsEmis = MakeUnitFrame(pane, QStringLiteral("Units"), 7800, 3720, 1335, AmountUnits);
    // Each handler is bound to its group's table here; the table passed to MakeOptions and the one
    // the handler hands to ChoiceAt are the same.
    optUnits = MakeOptions(fmUnitsEmis, AmountUnits, this, &frmResults::optUnits_Click);

    // Phase properties.
    pane = pages[1]->Canvas();
    grdPPC = MakeGrid(pane, 120, 840);
    Label2 = MakeLineLabel(pane, 120, 3240, 3255, 255, 8.25);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The doubled ampersand shows a single & rather than marking a mnemonic.
    fmUnitsCA = MakeUnitFrame(pane, QStringLiteral("Units for Conc. && Amt."), 6960, 3720, 2175,
                              ConcAmtUnits);
    optUnitConcAmt = MakeOptions(fmUnitsCA, ConcAmtUnits, this, &frmResults::optUnitConcAmt_Click);

    // Advection.
    pane = pages[2]->Canvas();
    grdAdvection = MakeGrid(pane, 720, 840);
    Frame3 = MakeUnitFrame(pane, QStringLiteral("Units for Res. Times"), 5640, 3720, 1935,
                           AdvResTimeUnits);
    optUnitAdvResTime =
        MakeOptions(Frame3, AdvResTimeUnits, this, &frmResults::optUnitAdvResTime_Click);
    Frame4 = MakeUnitFrame(pane, QStringLiteral("Units for Rate"), 7680, 3720, 1455, AdvRateUnits);
    optUnitAdvRate = MakeOptions(Frame4, AdvRateUnits, this, &frmResults::optUnitAdvRate_Click);

    // Reaction.
    pane = pages[3]->Canvas();
    grdReaction = MakeGrid(pane, 720, 840);
    Frame5 = MakeUnitFrame(pane, QStringLiteral("Units for Half-Lives"), 5760, 3720, 1935,
                           ReactHalfLifeUnits);
    optUnitReactHalfLife =
        MakeOptions(Frame5, ReactHalfLifeUnits, this, &frmResults::optUnitReactHalfLife_Click);
    Frame6 = MakeUnitFrame(pane, QStringLiteral("Units"), 7800, 3720, 1335, ReactRateUnits);
    optUnitReactRate =
        MakeOptions(Frame6, ReactRateUnits, this, &frmResults::optUnitReactRate_Click);
}

void frmResults::ConnectHandlers()
{
    QWidget::setTabOrder(cmdRE_OK, cmdRE_Help);
    QWidget::setTabOrder(cmdRE_Help, SSTab1);
    connect(cmdRE_OK, &QPushButton::clicked, this, &frmResults::cmdRE_OK_Click);
    connect(cmdRE_Help, &QPushButton::clicked, this, &frmResults::cmdRE_Help_Click);
}

// The load: the texts above the tabs, the grids, option 0 of every unit group, the first tab.
void frmResults::Form_Load()
{
    CentreOnScreen();
    lblChemName->setText(Q(records_.chem.ChemName));
    lblEnvName->setText(ShownEnvName());
    // Label2 on the phase properties tab gets the same line when that grid loads.
    lblFugacity->setText(QString::fromStdString(FugacityLine(records_)));
    LoadGrdPPC();
    SetGridBackground(grdPPC);
    LoadGrdAdvection();
    SetGridBackground(grdAdvection);
    LoadGrdReaction();
    SetGridBackground(grdReaction);
    LoadGrdEmiss();
    for (Grid* g : grdEmiss)
        SetGridBackground(g);
    // Each setChecked fires its group's handler, so the unit cells are filled here and not by the
    // loaders above; optUnits goes last.
    ChooseFirst(optUnitConcAmt, optUnitAdvResTime, optUnitAdvRate, optUnitReactHalfLife,
                optUnitReactRate, optUnits);
    SSTab1->setCurrentIndex(0);
    cmdRE_OK->setFocus();
}

void frmResults::SetGridBackground(Grid* grid)
{
    grid->SetBackColour(palette().color(QPalette::Window));
}

void frmResults::LoadGrdPPC()
{
    grdPPC->SetRows(9);
    grdPPC->SetCols(8);
    // The names a little wider, so the indented "Susp. Particles" ends clear of the column line;
    // the right-aligned Z values keep their places.
    grdPPC->SetColWidth(0, 1280);
    for (int c = 1; c <= 6; ++c)
        grdPPC->SetColWidth(c, c == 1 ? 1140 : 1170);
    grdPPC->SetColWidth(7, 840);
    grdPPC->SetWidthTwips(9100);
    // Nine of row 0's height less 25 twips.
    grdPPC->SetHeightTwips(grdPPC->RowHeightTwips(0) * 9 - 25);
    for (int c = 1; c <= 6; ++c)
        grdPPC->SetColRight(c);
    // The filter is the negation of PhasePropertiesUnitCell, the one optUnitConcAmt_Click passes,
    // so the load and the handler write complementary cells.
    grdPPC->Write(PhasePropertiesTexts(records_, UnitCellsEmpty),
                  [](int r, int c) { return !PhasePropertiesUnitCell(r, c); });
    Label2->setText(QString::fromStdString(FugacityLine(records_)));
}

void frmResults::LoadGrdAdvection()
{
    LayOutLossGrid(grdAdvection);
    // Both the time cells and the rate cells are left out here; each unit handler fills one of the
    // two sets.
    grdAdvection->Write(AdvectionTexts(records_, UnitCellsEmpty, UnitCellsEmpty),
                        [](int r, int c) { return !LossTimeCell(r, c) && !LossRateCell(r, c); });
}

void frmResults::LoadGrdReaction()
{
    LayOutLossGrid(grdReaction);
    grdReaction->Write(ReactionTexts(records_, UnitCellsEmpty, UnitCellsEmpty),
                       [](int r, int c) { return !LossTimeCell(r, c) && !LossRateCell(r, c); });
}

void frmResults::LoadGrdEmiss()
{
    // Row counts, column counts and total widths per grid; 6750 is five columns of 1350, and 4650
    // is 2700 plus 1350 plus 600.
    const std::array<int, 3> rows{4, 6, 2};
    const std::array<int, 3> cols{5, 5, 3};
    const std::array<int, 3> widths{6750, 6750, 4650};
    for (size_t i = 0; i < 3; ++i) {
        Grid* g = grdEmiss[i];
        g->SetRows(rows[i]);
        g->SetCols(cols[i]);
        for (int c = 0; c < cols[i]; ++c)
            g->SetColWidth(c, 1350);
    }
    // After the loop, so these two widths replace its 1350s for the three-column grid only.
    grdEmiss[2]->SetColWidth(0, 2700);
    grdEmiss[2]->SetColWidth(2, 600);
    for (size_t i = 0; i < 3; ++i) {
        Grid* g = grdEmiss[i];
        g->SetWidthTwips(widths[i]);
        g->SetHeightTwips(g->RowHeightTwips(0) * rows[i]);
    }
    // Columns 1 to 4 of the first two grids are right-aligned; the third grid only column 1.
    for (int c = 1; c <= 4; ++c) {
        grdEmiss[0]->SetColRight(c);
        grdEmiss[1]->SetColRight(c);
    }
    grdEmiss[2]->SetColRight(1);
    const std::array<GridTexts, 3> texts = MassBalanceTexts(records_, UnitCellsEmpty);
    // The lambda captures i so each grid tests its own index in MassBalanceUnitCell.
    for (int i = 0; i < 3; ++i)
        grdEmiss[size_t(i)]->Write(texts[size_t(i)],
                                   [i](int r, int c) { return !MassBalanceUnitCell(i, r, c); });
}

void frmResults::optUnits_Click(int index)
{
    const std::optional<AmountUnit> unit = ChoiceAt(AmountUnits, index);
    // When ChoiceAt yields no unit for the index, all three grids keep their texts.
    if (!unit)
        return;
    // All three grids are rebuilt in the new unit, but only their unit cells are written.
    const std::array<GridTexts, 3> texts = MassBalanceTexts(records_, unit);
    for (int i = 0; i < 3; ++i)
        grdEmiss[size_t(i)]->Write(texts[size_t(i)],
                                   [i](int r, int c) { return MassBalanceUnitCell(i, r, c); });
}

void frmResults::optUnitConcAmt_Click(int index)
{
    if (const auto unit = ChoiceAt(ConcAmtUnits, index))
        grdPPC->Write(PhasePropertiesTexts(records_, unit), PhasePropertiesUnitCell);
}

void frmResults::optUnitAdvResTime_Click(int index)
{
    // The rate unit is passed as UnitCellsEmpty, but only LossTimeCell cells are written, so the
    // rate cells keep their texts.
    if (const auto unit = ChoiceAt(AdvResTimeUnits, index))
        grdAdvection->Write(AdvectionTexts(records_, unit, UnitCellsEmpty), LossTimeCell);
}

void frmResults::optUnitAdvRate_Click(int index)
{
    // Only LossRateCell cells are written, so the time cells keep the unit chosen in their own
    // group.
    if (const auto unit = ChoiceAt(AdvRateUnits, index))
        grdAdvection->Write(AdvectionTexts(records_, UnitCellsEmpty, unit), LossRateCell);
}

void frmResults::optUnitReactHalfLife_Click(int index)
{
    if (const auto unit = ChoiceAt(ReactHalfLifeUnits, index))
        grdReaction->Write(ReactionTexts(records_, unit, UnitCellsEmpty), LossTimeCell);
}

void frmResults::optUnitReactRate_Click(int index)
{
    // As in advection: the half-life cells written by the other handler are left alone.
    if (const auto unit = ChoiceAt(ReactRateUnits, index))
        grdReaction->Write(ReactionTexts(records_, UnitCellsEmpty, unit), LossRateCell);
}

void frmResults::cmdRE_Help_Click()
{
    Label1->SetGrey();
    WorkflowState.HelpTopic = "RESULTS";
    ShowHelpViewer();
    // Focus moves to O&K only after ShowHelpViewer returns, whereas the parameter windows move it
    // before.
    cmdRE_OK->setFocus();
}

void frmResults::cmdRE_OK_Click()
{
    setResult(Accepted);
    // The result is set before Unload, so it is already Accepted when the form goes.
    Form<frmResults>::Unload();
}

void frmResults::Activate()
{
    cmdRE_OK->setFocus();
}
