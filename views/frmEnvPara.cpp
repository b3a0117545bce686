/*
 * Builds the environmental parameters dialog in code and fills it in the constructor: a title
 * strip registered under the help topic SIMPARA, a framed name label, one grid, and O&K and Help
 * buttons. The name comes from ShownEnvName, not from the records; the grid's texts come from
 * EnvPropTexts over the window's own copy of the records. The grid is created with only a
 * position. LoadGrdEnvProp gives it all its rows, columns and size, and runs before the grid's
 * background is set.
 */
#include "views/frmEnvPara.h"

#include "common/envname.h"
#include "help/helpviewers.h"
#include "model/model.h"
#include "model/paramgrids.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "views/namelabel.h"
#include "widgets/controls.h"
#include "widgets/grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmEnvPara::frmEnvPara(const SimulationRecords& records, QWidget* parent)
    : DialogBase(parent), records_(records)
{
    HourglassGuard hourglass;
    setFont(SansFont(8.25, false));
    SetSizeTwips(7890, 4080);

    lblTitle = new TitleStrip(QStringLiteral("Environmental Parameters "), this);
    lblTitle->setFont(SansFont(9.75, true));
    PlaceTwips(lblTitle, 0, -15, 7935, 255);
    RegisterHelpStrip("SIMPARA", lblTitle);

    Frame1 = controls::MakeFrame(this, QString(), true, 120, 360, 3615, 615);
    Label3 = MakeNameLabel(Frame1, 240, 240, 3255, 255, 9.75);
    Label3->setText(QStringLiteral("EnvName"));

    // No rows, columns or size here; LoadGrdEnvProp sets them all.
    grdEnvProp = new Grid(this);
    grdEnvProp->MoveTwips(120, 960);

    cmdSP_OK = controls::MakeButton(this, QStringLiteral("O&K"), true, 5640, 3600, 975, 375);
    cmdSP_OK->setDefault(true);
    cmdSP_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 6840, 3600, 975, 375);

    QWidget::setTabOrder(cmdSP_OK, cmdSP_Help);
    connect(cmdSP_OK, &QPushButton::clicked, this, &frmEnvPara::cmdSP_OK_Click);
    connect(cmdSP_Help, &QPushButton::clicked, this, &frmEnvPara::cmdSP_Help_Click);

    // Load: the environment window's name, the grid on the window's background.
    CentreOnScreen();
    Label3->setText(ShownEnvName());
    LoadGrdEnvProp();
    grdEnvProp->SetBackColour(palette().color(QPalette::Window));
    cmdSP_OK->setFocus();
}

void frmEnvPara::LoadGrdEnvProp()
{
    Grid* g = grdEnvProp;
    // Rows and columns before any width, so columns 0 to 5 exist when they are widened.
    g->SetRows(10);
    g->SetCols(6);
    g->SetColWidth(0, 1350);
    for (int c = 1; c <= 5; ++c)
        g->SetColWidth(c, 1250);
    g->SetWidthTwips(7580);
    // Ten times row 0's height, one such height per row.
    g->SetHeightTwips(g->RowHeightTwips(0) * 10);
    // Only the five value columns are right-aligned; column 0 keeps its default alignment.
    for (int c = 1; c <= 5; ++c)
        g->SetColRight(c);
    g->Write(EnvPropTexts(records_));
}

void frmEnvPara::cmdSP_OK_Click()
{
    setResult(Accepted);
    Form<frmEnvPara>::Unload();
}

void frmEnvPara::cmdSP_Help_Click()
{
    // Same order as the other parameter window: grey strip, focus on O&K, topic, viewer, then
    // ActivateAfterChild.
    lblTitle->SetGrey();
    cmdSP_OK->setFocus();
    WorkflowState.HelpTopic = "SIMPARA";
    ShowHelpViewer();
    ActivateAfterChild();
}

void frmEnvPara::Activate()
{
    // Runs on every activation and puts focus back on O&K.
    cmdSP_OK->setFocus();
}
