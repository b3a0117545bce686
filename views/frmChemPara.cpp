/*
 * Builds the chemical parameters dialog in code and fills it, all inside the constructor. Widgets
 * are placed in twips; then the window is centred, the name is set, and the two grids are laid out
 * and written by loaders chosen from records_.chem.ChemType. Types 2 and 3 share one property
 * loader but each has its own partition coefficient loader; any other type leaves both grids at
 * the 2 by 2 layout MakeGrid gives them. Each loader sets rows and columns before widths and size,
 * then writes texts built from the window's own copy of the records. O&K sets the result to
 * Accepted and unloads the form; Help greys the title strip and opens the help viewer on the topic
 * the strip is registered under.
 */
#include "views/frmChemPara.h"

#include "help/helpviewers.h"
#include "model/model.h"
#include "model/paramgrids.h"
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
#include <QTabWidget>

#include <vector>

namespace
{
// A grid as it stands before a loader sizes it: two rows, two columns, its design size.
Grid* MakeGrid(QWidget* canvas, int designWidth, int designHeight)
{
    auto* g = new Grid(canvas);
    g->MoveTwips(120, 600);
    g->SetRows(2);
    g->SetCols(2);
    // Two 960-twip columns; every loader below sets its own widths for these and the later
    // columns.
    g->SetColWidth(0, 960);
    g->SetColWidth(1, 960);
    g->SetWidthTwips(designWidth);
    g->SetHeightTwips(designHeight);
    return g;
}

void SetColWidths(Grid* g, const std::vector<int>& widths)
{
    // Widths go to columns 0, 1, 2 and on in list order; a column past the end of the list keeps
    // the width it had.
    for (size_t c = 0; c < widths.size(); ++c)
        g->SetColWidth(int(c), widths[c]);
}

// The partition coefficient layouts of types 2 and 3: every row 300 twips high and a fixed size.
void SetFixedRows(Grid* g, int width, int height)
{
    // Reads the current row count, so the rows must be set first; both callers run SetRows before
    // this.
    for (int r = 0; r < g->rowCount(); ++r)
        g->SetRowHeight(r, 300);
    g->SetWidthTwips(width);
    g->SetHeightTwips(height);
}
} // namespace

frmChemPara::frmChemPara(const SimulationRecords& records, QWidget* parent)
    : DialogBase(parent), records_(records)
{
    // Held until the constructor returns, so the whole build and load runs under it.
    HourglassGuard hourglass;
    setFont(SansFont(8.25, false));
    SetSizeTwips(8700, 6345);

    lblTitle = new TitleStrip(QStringLiteral("Chemical Parameters"), this);
    lblTitle->setFont(SansFont(9.75, true));
    // Runs from 105 twips left of the window to 9630, beyond the right edge of the 8700-twip
    // window.
    PlaceTwips(lblTitle, -105, 0, 9735, 255);
    RegisterHelpStrip("CHEMPARA", lblTitle);

    Frame1 = controls::MakeFrame(this, QString(), true, 120, 360, 3615, 615);
    lblChemName = MakeNameLabel(Frame1, 120, 240, 3255, 255, 9.75);
    lblChemName->setText(QStringLiteral("Chemical Name"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setFont(SansFont(8.25, false));
    PlaceTwips(SSTab1, 120, 1200, 8430, 4575);
    auto* props = new PanePage(SSTab1);
    SSTab1->addTab(props, QStringLiteral("Ch&emical Properties"));
    auto* coefs = new PanePage(SSTab1);
    SSTab1->addTab(coefs, QStringLiteral("Par&tition Coefficients"));
    // Each grid sits on its own tab's canvas; the loader pair chosen below resizes both.
    grdChemProp = MakeGrid(props->Canvas(), 6255, 3135);
    grdPartCoef = MakeGrid(coefs->Canvas(), 5055, 3015);

    cmdCP_OK = controls::MakeButton(this, QStringLiteral("O&K"), true, 6360, 5880, 975, 375);
    cmdCP_OK->setDefault(true);
    cmdCP_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 7560, 5880, 975, 375);

    QWidget::setTabOrder(cmdCP_OK, cmdCP_Help);
    QWidget::setTabOrder(cmdCP_Help, SSTab1);
    connect(cmdCP_OK, &QPushButton::clicked, this, &frmChemPara::cmdCP_OK_Click);
    connect(cmdCP_Help, &QPushButton::clicked, this, &frmChemPara::cmdCP_Help_Click);

    // Load: the name, the two grids of the chemical's type (none for a type other than 1, 2
    // or 3), the grids on the window's background, the first tab in front.
    CentreOnScreen();
    lblChemName->setText(Q(records_.chem.ChemName));
    // Type 1 takes the T1 layouts for both grids; types 2 and 3 take the shared T23 property
    // layout and their own coefficient layouts.
    if (records_.chem.ChemType == 1) {
        LoadGrdChemProp_T1();
        LoadGrdPartCoef_T1();
    } else if (records_.chem.ChemType == 2) {
        LoadGrdChemProp_T23();
        LoadGrdPartCoef_T2();
    } else if (records_.chem.ChemType == 3) {
        LoadGrdChemProp_T23();
        LoadGrdPartCoef_T3();
    }
    for (Grid* g : {grdChemProp, grdPartCoef})
        g->SetBackColour(palette().color(QPalette::Window));
    SSTab1->setCurrentIndex(0);
    cmdCP_OK->setFocus();
}

void frmChemPara::LoadGrdChemProp_T1()
{
    Grid* g = grdChemProp;
    // Rows and columns first, so the nine widths below land on columns that exist.
    g->SetRows(15);
    g->SetCols(9);
    // The half-lives' captions are a little wider than the rest, so the indented "Susp.
    // Particles" ends short of the column line; the right-aligned hours keep their places.
    SetColWidths(g, {1850, 850, 850, 750, 600, 100, 1530, 820, 850});
    // The nine widths add up to exactly 8200, so the grid is as wide as its columns.
    g->SetWidthTwips(8200);
    // Fifteen times row 0's height, which assumes every row is as high as the first.
    g->SetHeightTwips(g->RowHeightTwips(0) * 15);
    g->SetColRight(7);
    g->SetColRight(8);
    g->Write(ChemPropTextsT1(records_));
}

void frmChemPara::LoadGrdChemProp_T23()
{
    Grid* g = grdChemProp;
    g->SetRows(14);
    g->SetCols(7);
    SetColWidths(g, {1650, 2100, 950, 750, 950, 750, 200});
    g->SetWidthTwips(7250);
    g->SetHeightTwips(g->RowHeightTwips(0) * 14);
    g->SetColRight(2);
    g->SetColRight(4);
    g->Write(ChemPropTextsT23(records_));
}

void frmChemPara::LoadGrdPartCoef_T3()
{
    Grid* g = grdPartCoef;
    g->SetRows(8);
    g->SetCols(5);
    SetColWidths(g, {2250, 1800, 400, 1200, 200});
    g->SetColRight(3);
    // 5850 is the sum of the five widths, and 2400 is 8 rows of 300 twips.
    SetFixedRows(g, 5850, 2400);
    g->Write(PartCoefTextsT3(records_));
}

void frmChemPara::LoadGrdPartCoef_T2()
{
    Grid* g = grdPartCoef;
    g->SetRows(9);
    g->SetCols(6);
    SetColWidths(g, {1750, 1800, 400, 1200, 1200, 300});
    g->SetColRight(3);
    g->SetColRight(4);
    // 6650 is the sum of the six widths, and 2700 is 9 rows of 300 twips.
    SetFixedRows(g, 6650, 2700);
    g->Write(PartCoefTextsT2(records_));
}

void frmChemPara::LoadGrdPartCoef_T1()
{
    Grid* g = grdPartCoef;
    g->SetRows(11);
    g->SetCols(5);
    SetColWidths(g, {1350, 2400, 800, 1200, 1200});
    g->SetColRight(3);
    g->SetColRight(4);
    // 6950 is the sum of the five widths.
    g->SetWidthTwips(6950);
    g->SetHeightTwips(g->RowHeightTwips(0) * 11);
    g->Write(PartCoefTextsT1(records_));
}

void frmChemPara::cmdCP_Help_Click()
{
    // The strip is greyed and focus moved to O&K before the viewer opens; ActivateAfterChild runs
    // only after ShowHelpViewer returns.
    lblTitle->SetGrey();
    cmdCP_OK->setFocus();
    WorkflowState.HelpTopic = "CHEMPARA";
    ShowHelpViewer();
    ActivateAfterChild();
}

void frmChemPara::cmdCP_OK_Click()
{
    // The result is set before Unload, so it is already Accepted when the form goes.
    setResult(Accepted);
    Form<frmChemPara>::Unload();
}

void frmChemPara::Activate()
{
    // Runs on every activation and puts focus back on O&K.
    cmdCP_OK->setFocus();
}
