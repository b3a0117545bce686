/*
 * Builds the emissions and inflows window, which holds one emission rate and two inflow
 * concentrations, for air and water. Its load fills in defaults and stores a snapshot, and Cancel
 * writes that snapshot back. OK checks the three boxes, hides the window with an accepted result
 * and copies the values into EmisParams. An event filter catches up and down arrows in the boxes
 * and moves focus around a loop through the three boxes and OK.
 */
#include "environment/frmEmis.h"

#include "common/inputboxes.h"
#include "environment/envlayout.h"
#include "environment/envsnapshot.h"
#include "help/helpviewers.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
} // namespace

frmEmis::frmEmis()
{
    SetSizeTwips(4935, 3240);

    Label1 = new TitleStrip(QStringLiteral("Emissions and Inflows"), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, -15, 0, 5265, 255);
    RegisterHelpStrip("EMISSIONS", Label1);

    framEmisRate = controls::MakeFrame(this, QString(), false, 120, 360, 4695, 810);
    Label2 = controls::MakeLabel(framEmisRate, QStringLiteral("Emission Rate  (kg/h)"), 345, 310,
                                 2055, 210);
    txtEmisRate = controls::MakeBox(framEmisRate, 3120, 310, 975, 285);

    framAdvConc = controls::MakeFrame(this, QStringLiteral("Advective Inflow Concentrations "),
                                      true, 150, 1320, 4695, 1275);
    // Label25's text needs the program's cubed sign, so it is set in Form_Load.
    Label25 = controls::MakeLabel(framAdvConc, QString(), 360, 375, 2130, 255);
    txtConc[0] = controls::MakeBox(framAdvConc, 3120, 375, 975, 285);
    Label24 = controls::MakeLabel(framAdvConc, QStringLiteral("Concentration in Water (ng/L)"), 360,
                                  840, 2235, 255);
    txtConc[1] = controls::MakeBox(framAdvConc, 3120, 840, 975, 285);

    cmdE_OK = controls::MakeButton(this, QStringLiteral("O&K"), true, 1440, 2760, 975, 375);
    cmdE_OK->setDefault(true);
    cmdE_Canc = controls::MakeButton(this, QStringLiteral("&Cancel"), true, 2640, 2760, 975, 375);
    cmdE_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 3840, 2745, 975, 375);

    connect(cmdE_OK, &QPushButton::clicked, this, &frmEmis::cmdE_OK_Click);
    connect(cmdE_Canc, &QPushButton::clicked, this, &frmEmis::cmdE_Canc_Click);
    connect(cmdE_Help, &QPushButton::clicked, this, &frmEmis::cmdE_Help_Click);
    connect(txtEmisRate, &QLineEdit::textChanged, this, &frmEmis::txtEmisRate_Change);
    for (int i = 0; i < 2; ++i)
        connect(txtConc[i], &QLineEdit::textChanged, this, [this, i] { txtConc_Change(i); });
    // The three boxes route their key events through eventFilter so arrow keys can move focus.
    txtEmisRate->installEventFilter(this);
    txtConc[0]->installEventFilter(this);
    txtConc[1]->installEventFilter(this);
    SetCancelHandler([this] { cmdE_Canc_Click(); });

    Form_Load();
}

void frmEmis::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    // The defaults are a rate of 1000 kg/h and no inflow, which passes the zero-total check.
    txtEmisRate->setText(QStringLiteral("1000"));
    txtConc[0]->setText(QStringLiteral("0"));
    txtConc[1]->setText(QStringLiteral("0"));
    Label25->setText(QStringLiteral("Concentration in Air (ng/m") +
                     QString::fromStdString(ProgramSetup.CubedSign) + QStringLiteral(")"));
    // The store flag is set just before this window, still under construction, is handed to the
    // snapshot service.
    WorkflowState.StoreFormValues = true;
    StoreRestoreEmis(this);
}

void frmEmis::Activate()
{
    cmdE_OK->setFocus();
}

CheckVerdict frmEmis::CheckFields()
{
    // Each box must hold a readable number with an acceptable value; the check stops at the first
    // box that fails.
    for (QLineEdit* box : {txtEmisRate, txtConc[0], txtConc[1]})
        if (!CheckNumberText(box) || !CheckNumberValue(box))
            return RefusedAt(box);
    const float total = ReadSingle(txtEmisRate->text()) + ReadSingle(txtConc[0]->text()) +
                        ReadSingle(txtConc[1]->text());
    // For example, a rate of 0 with both concentrations at 0 sums to 0 and is refused with a
    // message and no box singled out. A rate of 0 with a water concentration of 5 passes.
    if (total == 0) {
        WorkflowState.MsgAnswer =
            AnswerText(MsgBox(MessageTable.MsgAtLeastOne, MessageTable.StyleExclamation,
                              MessageTable.TtlTotalMustExceedZero));
        WorkflowState.FieldError = true;
        return RefusedAt(nullptr);
    }
    return {};
}

void frmEmis::AssignValues()
{
    EmisParams.EmisRateKg = ReadSingle(txtEmisRate->text());
    EmisParams.InflowConcNg[1] = ReadSingle(txtConc[0]->text());
    EmisParams.InflowConcNg[2] = ReadSingle(txtConc[1]->text());
}

void frmEmis::cmdE_OK_Click()
{
    HourglassGuard hourglass;
    WorkflowState.FieldError = false;
    if (!CheckFields().Passed())
        return;
    // The result is set and the window hidden before the values are copied. The boxes still exist,
    // so AssignValues can read them after the hide.
    setResult(Accepted);
    hide();
    AssignValues();
}

void frmEmis::cmdE_Canc_Click()
{
    // Puts back the values stored at load, so boxes edited before Cancel show their earlier values
    // next time.
    WorkflowState.RestoreFormValues = true;
    StoreRestoreEmis(this);
    setResult(Rejected);
    hide();
}

void frmEmis::cmdE_Help_Click()
{
    Label1->SetGrey();
    cmdE_OK->setFocus();
    WorkflowState.HelpTopic = "EMISSIONS";
    ShowHelpViewer();
    ActivateAfterChild();
}

void frmEmis::txtEmisRate_Change()
{
    SetBoxNormal(txtEmisRate);
}

void frmEmis::txtConc_Change(int Index)
{
    SetBoxNormal(txtConc[Index]);
}

void frmEmis::txtEmisRate_KeyDown(int KeyCode)
{
    // Up from the rate goes to OK and down goes to the air box; this closes the focus loop OK,
    // rate, air, water, OK.
    if (KeyCode == KeyCodeUp)
        cmdE_OK->setFocus();
    else if (KeyCode == KeyCodeDown)
        txtConc[0]->setFocus();
}

void frmEmis::txtConc_KeyDown(int Index, int KeyCode)
{
    // In the air box, up goes to the rate and down to water. In the water box, up goes to air and
    // down to OK.
    if (KeyCode == KeyCodeUp)
        (Index == 0 ? static_cast<QWidget*>(txtEmisRate) : txtConc[0])->setFocus();
    else if (KeyCode == KeyCodeDown)
        (Index == 0 ? static_cast<QWidget*>(txtConc[1]) : cmdE_OK)->setFocus();
}

bool frmEmis::eventFilter(QObject* watched, QEvent* event)
{
    // A nonzero code marks an arrow key; all other events go to the base filter unchanged.
    if (const int code = ArrowKeyCode(event); code != 0) {
        if (watched == txtEmisRate)
            txtEmisRate_KeyDown(code);
        else if (watched == txtConc[0])
            txtConc_KeyDown(0, code);
        else if (watched == txtConc[1])
            txtConc_KeyDown(1, code);
        else
            return DialogBase::eventFilter(watched, event);
        // A handled arrow is consumed, so the box does not act on it as well.
        return true;
    }
    return DialogBase::eventFilter(watched, event);
}
