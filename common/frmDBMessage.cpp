/*
 * Builds and runs the save-to-database dialog. Open hands it a SaveTarget, fills its texts from
 * that target and shows it modally, while cmdOK_Click writes the target's result into the outcome
 * that Open returns. Change Existing saves through SaveChanged. Rename first checks the new name
 * for emptiness, length and a stored match through LookUpName, then saves through SaveRenamed. The
 * target and outcome pointers are only meant to hold during Open, which clears the target
 * afterwards.
 */
#include "common/frmDBMessage.h"

#include "common/inputboxes.h"
#include "help/helpviewers.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/plaintext.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

frmDBMessage::frmDBMessage()
{
    // Keeps the busy pointer while the controls are built.
    HourglassGuard busy;
    BuildControls();
    CentreOnScreen();
    RegisterHelpStrip("ChemDBMessS", lblTitle);
    // Each option reports its own index: 0 for Change Existing, 1 for Rename.
    for (int i = 0; i < 2; ++i)
        connect(optSave[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSave_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDBMessage::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDBMessage::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDBMessage::cmdHelp_Click);
    connect(txtNewName, &QLineEdit::textChanged, this, &frmDBMessage::txtNewName_Change);
    // The filter turns a click in the box into picking Rename, and turns Down into a move to OK.
    txtNewName->installEventFilter(this);
}

DBOutcome frmDBMessage::Open(SaveTarget& target)
{
    const QPointer<frmDBMessage> dialog = Form<frmDBMessage>::Get();
    // Set before LoadTexts, which reads every caption from the target.
    dialog->target_ = &target;
    dialog->LoadTexts();
    const DBOutcome outcome = ShowForOutcome(*dialog, dialog->outcome_);
    // The target lives no longer than this call: the dialog, closed but perhaps not yet
    // deleted, must not keep it.
    if (dialog)
        dialog->target_ = nullptr;
    return outcome;
}

void frmDBMessage::BuildControls()
{
    SetSizeTwips(5595, 4680);
    setFont(SansFont());
    lblTitle = new TitleStrip("Database Message", this);
    lblTitle->setFont(SansFont(9.75, true));
    PlaceTwips(lblTitle, 0, 0, 5595, 255);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    PlaceTwips(Label2, 480, 480, 4455, 615);
    fmSave = new QGroupBox(this);
    PlaceTwips(fmSave, 240, 1320, 5055, 2535);
    // Each option is a Tab stop of its own.
    optSave[0] = new TabStopOption("Change Existing", fmSave);
    // Taller and wider than its design size, within the frame, so that a name of 40 characters
    // shows whole in the caption.
    PlaceTwips(optSave[0], 480, 240, 4455, 1020);
    optSave[1] = new TabStopOption("Rename", fmSave);
    PlaceTwips(optSave[1], 480, 1320, 4335, 255);
    TabStopOption::ExcludeEachOther({optSave[0], optSave[1]});
    // Rename starts checked, so the new-name box starts enabled.
    optSave[1]->setChecked(true);
    lblNewNmPrompt = new QLabel("New Name", fmSave);
    lblNewNmPrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNewNmPrompt->adjustSize();
    lblNewNmPrompt->move(TwipsToPixels(840), TwipsToPixels(1680));
    txtNewName = new QLineEdit(fmSave);
    PlaceTwips(txtNewName, 1800, 1650, 2775, 285);
    auto button = [this](const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setFont(SansFont(8.25, true));
        // No button is the default: Enter and Esc act only on the control that has the focus.
        controls::NeverDefault(b);
        PlaceTwips(b, left, 4080, 1095, 375);
        return b;
    };
    cmdOK = button("O&K", 1800);
    cmdCancel = button("&Cancel", 3000);
    cmdHelp = button("&Help", 4200);
    setTabOrder(txtNewName, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);
    setTabOrder(cmdHelp, optSave[0]);
    setTabOrder(optSave[0], optSave[1]);
    txtNewName->setFocus();
}

void frmDBMessage::LoadTexts()
{
    lblTitle->setText(target_->Title());
    Label2->setText(target_->Explanation());
    SetPlainCaption(optSave[0], target_->ChangeCaption());
    SetPlainCaption(optSave[1], target_->RenameCaption());
}

bool frmDBMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNewName) {
        // The press is noted but not consumed, so the box still gets it and places its caret.
        if (event->type() == QEvent::MouseButtonPress)
            txtNewName_Click();
        else if (event->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
            cmdOK->setFocus();
            // Consumed so that the box does not also act on Down.
            return true;
        }
    }
    return DialogBase::eventFilter(watched, event);
}

void frmDBMessage::optSave_Click(int index)
{
    // Only Rename enables the prompt and the box; picking Change Existing greys them.
    const bool rename = index == 1;
    lblNewNmPrompt->setEnabled(rename);
    txtNewName->setEnabled(rename);
    if (rename)
        txtNewName->setFocus();
}

void frmDBMessage::txtNewName_Click()
{
    // Acts only when Rename is not yet picked.
    if (!optSave[1]->isChecked()) {
        optSave[1]->setChecked(true);
        optSave_Click(1);
    }
}

void frmDBMessage::txtNewName_Change()
{
    // Any edit clears a highlight left by a refused name.
    SetBoxNormal(txtNewName);
}

void frmDBMessage::RefuseNewName(const std::string& title, const std::string& text, bool emptyBox)
{
    // Cleared before the highlight is set, because the text change handler resets the colour.
    if (emptyBox)
        txtNewName->clear();
    SetBoxHighlighted(txtNewName);
    WorkflowState.MsgAnswer = AnswerText(MsgBox(text, MessageTable.StyleExclamation, title));
    txtNewName->setFocus();
}

void frmDBMessage::cmdOK_Click()
{
    // With neither option checked the dialog stays open after the message.
    if (!optSave[0]->isChecked() && !optSave[1]->isChecked()) {
        WorkflowState.MsgAnswer =
            AnswerText(MsgBox(MessageTable.MsgSelectSaveOption, MessageTable.StyleExclamation,
                              MessageTable.TtlSelectSaveOption));
        return;
    }
    // An empty name keeps the box as it is, while a name that is too long is emptied.
    if (optSave[1]->isChecked() && txtNewName->text().isEmpty()) {
        RefuseNewName(MessageTable.TtlChemNameIncomplete, MessageTable.MsgFieldIncomplete, false);
        return;
    }
    // A new name is never longer than the input windows accept.
    if (optSave[1]->isChecked() && NameTooLong(txtNewName->text())) {
        RefuseNewName(MessageTable.TtlNameTooLong, MessageTable.MsgNameTooLong, true);
        return;
    }
    if (optSave[0]->isChecked()) {
        *outcome_ = target_->SaveChanged();
    } else {
        const std::string name = txtNewName->text().toStdString();
        bool found = false;
        // False when the lookup failed: the dialog stays open and the outcome is left unchanged.
        if (!target_->LookUpName(name, found))
            return;
        // A stored name matching the new one, by the target's rule, is refused as a duplicate.
        if (found) {
            RefuseNewName(MessageTable.TtlDuplicateChemName, MessageTable.MsgDuplicateChemName,
                          false);
            return;
        }
        *outcome_ = target_->SaveRenamed(name);
    }
    // Unloaded only after an outcome is written; every refusal above returns with the dialog still
    // shown.
    Form<frmDBMessage>::Unload();
}

void frmDBMessage::cmdCancel_Click()
{
    // Cancel leaves the outcome at its defaults, with confirmationClosed false.
    Form<frmDBMessage>::Unload();
}

void frmDBMessage::cmdHelp_Click()
{
    // Greys the title strip before help opens.
    lblTitle->SetGrey();
    // The help topic is set only for the two save operations; otherwise the current topic stands.
    if (WorkflowState.DBOperation == dbop::ChemSAVE || WorkflowState.DBOperation == dbop::EnvSAVE)
        WorkflowState.HelpTopic = "ChemDBMessS";
    ShowHelpViewer();
    cmdOK->setFocus();
}
