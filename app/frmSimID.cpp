/*
 * Builds the simulation identity dialog: a title strip, two one-line boxes for a name and
 * comments, and O&K and Help buttons, all placed in twips. O&K hides the dialog and stores both
 * texts in SimulationId. It also enables the main window's chemical-properties button and gives it
 * focus. Help greys the title strip and opens the help viewer on the SIM_ID topic. An event filter
 * on the two boxes turns the arrow keys into focus moves between the boxes and on to O&K.
 */
#include "app/frmSimID.h"

#include "app/frmMain.h"
#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/wrapbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmSimID::frmSimID()
{
    // The busy pointer set here stays on while the controls are built and is restored at the
    // constructor's end.
    SetHourglass();
    setFont(SansFont());
    SetSizeTwips(5100, 2700);

    lblUseID = new TitleStrip(QStringLiteral("Simulation ID"), this);
    lblUseID->setFont(SansFont(9.75, true));
    PlaceTwips(lblUseID, 0, 0, 5175, 255);
    lblSimID = new QLabel(this);
    lblSimID->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(lblSimID, 360, 480, 4335, 255);
    txtSimName = new QLineEdit(this);
    PlaceTwips(txtSimName, 360, 840, 4335, 285);
    lblAddComments = new QLabel(this);
    lblAddComments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(lblAddComments, 360, 1320, 4335, 375);
    txtComments = new QLineEdit(this);
    PlaceTwips(txtComments, 360, 1680, 4335, 285);
    controls::KeepOnOneLine(txtSimName);
    controls::KeepOnOneLine(txtComments);
    cmdSimOK = new WrapButton(QStringLiteral("O&K"), this);
    cmdSimOK->setFont(SansFont(8.25, true));
    PlaceTwips(cmdSimOK, 2520, 2160, 975, 375);
    // As the default button, O&K is the one Enter presses from either box.
    cmdSimOK->setDefault(true);
    cmdSimHelp = new WrapButton(QStringLiteral("&Help"), this);
    cmdSimHelp->setFont(SansFont(8.25, true));
    // Without this, Help could take over as the button Enter presses whenever it has focus.
    cmdSimHelp->setAutoDefault(false);
    PlaceTwips(cmdSimHelp, 3720, 2160, 975, 375);

    connect(cmdSimOK, &QPushButton::clicked, this, &frmSimID::cmdSimOK_Click);
    connect(cmdSimHelp, &QPushButton::clicked, this, &frmSimID::cmdSimHelp_Click);
    // Sends the key presses of both boxes through eventFilter below before the boxes handle them.
    txtSimName->installEventFilter(this);
    txtComments->installEventFilter(this);
    RegisterHelpStrip("SIM_ID", lblUseID);

    CentreOnScreen();
    lblSimID->setText(QStringLiteral("Enter your name and/or a unique simulation identifier"));
    lblAddComments->setText(QStringLiteral("Additional description/comments"));
    RestorePointer();
}

void frmSimID::cmdSimOK_Click()
{
    hide();
    frmMain* main = Form<frmMain>::Get();
    main->cmdChemP->setEnabled(true);
    // Copies Image6's picture into Image1 on the main window.
    main->Image1->setPixmap(main->Image6->pixmap());
    SimulationId.SimName = txtSimName->text().toStdString();
    SimulationId.SimComments = txtComments->text().toStdString();
    main->cmdChemP->setFocus();
}

void frmSimID::cmdSimHelp_Click()
{
    lblUseID->SetGrey();
    cmdSimOK->setFocus();
    WorkflowState.HelpTopic = "SIM_ID";
    ShowHelpViewer();
}

bool frmSimID::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are examined; every other event and every unmatched key, such as Up in the
    // name box, go on to DialogBase. Returning true consumes the arrow, so the box itself never
    // sees it.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == txtSimName && key == Qt::Key_Down) {
            txtComments->setFocus();
            return true;
        }
        if (watched == txtComments && key == Qt::Key_Up) {
            txtSimName->setFocus();
            return true;
        }
        if (watched == txtComments && key == Qt::Key_Down) {
            cmdSimOK->setFocus();
            return true;
        }
    }
    return DialogBase::eventFilter(watched, event);
}
