/*
 * Builds the charts dialog, which shows the results held in the records it was given. Three radio
 * options pick concentration, amount or percent, and two chart views sit almost on top of each
 * other: the first draws bars, the second the pie, and only one is visible at a time. Checking an
 * option fills the visible chart through FillChart. OK accepts and unloads the form; Help greys
 * the title strip and opens the help viewer on the charts topic.
 */
#include "views/frmCharts.h"

#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "widgets/charts.h"
#include "widgets/controls.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

frmCharts::frmCharts(const SimulationRecords& records, QWidget* parent)
    : DialogBase(parent), records_(records)
{
    setFont(SansFont(8.25, false));
    SetSizeTwips(9705, 6585);

    lblTitle = new TitleStrip(QStringLiteral("Charts"), this);
    lblTitle->setFont(SansFont(9.75, true));
    PlaceTwips(lblTitle, 0, 0, 9735, 255);

    Frame1 = controls::MakeFrame(this, QStringLiteral("Select Data to Display"), false, 240, 480,
                                 2055, 1455);
    const std::array<const char*, 3> captions{"Concentration", "Amount", "Percent"};
    for (int i = 0; i < 3; ++i) {
        auto* opt = new QRadioButton(QString::fromLatin1(captions[size_t(i)]), Frame1);
        opt->setFont(SansFont(8.25, false));
        // Taller than designed, so the round indicator is not cut off.
        PlaceTwips(opt, 360, 360 + 360 * i, 1335, 255);
        // Only the option turned on acts; the one turned off also emits toggled(false), so each
        // switch fills one chart once.
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optResult_Click(i);
        });
        optResult[size_t(i)] = opt;
    }

    const std::array<QPoint, 2> places{QPoint(2640, 360), QPoint(2520, 480)};
    for (size_t i = 0; i < 2; ++i) {
        auto* view = new QChartView(new QChart, this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::NoFocus); // Tab moves between the options and the buttons only
        PlaceTwips(view, places[i].x(), places[i].y(), 6735, 5175);
        view->hide();
        ChartTn[i] = view;
    }

    cmd_OK = controls::MakeButton(this, QStringLiteral("O&K"), true, 7200, 6000, 975, 375);
    cmd_OK->setDefault(true);
    cmd_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 8400, 6000, 975, 375);
    connect(cmd_OK, &QPushButton::clicked, this, &frmCharts::cmd_OK_Click);
    connect(cmd_Help, &QPushButton::clicked, this, &frmCharts::cmd_Help_Click);

    // Load: every opening starts on the concentrations.
    CentreOnScreen();
    // The options start unchecked, so this always emits toggled and fills the concentration chart
    // before the window shows.
    optResult[0]->setChecked(true);
    cmd_OK->setFocus();
}

void frmCharts::optResult_Click(int index)
{
    // Any index outside 0..2 is ignored.
    if (index < 0 || index > 2)
        return;
    const bool pie = index == 2;
    ChartTn[0]->setVisible(!pie);
    ChartTn[1]->setVisible(pie);
    const ChartData shown = index == 0   ? ChartData::Concentration
                            : index == 1 ? ChartData::Amount
                                         : ChartData::Percent;
    // Index 2 fills the pie view with Percent; 0 and 1 refill the same bar view with
    // concentrations or amounts.
    FillChart(ChartTn[pie ? 1 : 0]->chart(), shown, records_);
}

void frmCharts::cmd_Help_Click()
{
    // The strip stays grey until the window closes: the viewer does not reset it for this topic.
    lblTitle->SetGrey();
    WorkflowState.HelpTopic = "CHARTS";
    ShowHelpViewer();
}

void frmCharts::cmd_OK_Click()
{
    // The result is recorded before the form is unloaded.
    setResult(Accepted);
    Form<frmCharts>::Unload();
}
