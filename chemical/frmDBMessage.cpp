/*
 * Asks what to do when a chemical or environment being saved is already in its database with
 * different properties: change the stored one, or add it under a new name. The constructor picks
 * the texts from WorkflowState.DBOperation, ChemSAVE or EnvSAVE. OK checks the choice and the new
 * name, scans the table for a duplicate name, sets DBOperation to the change or rename-add code,
 * then shows the matching confirmation window before this one unloads. WrapRadioButton draws radio
 * buttons whose long texts wrap, and any click inside one of them counts.
 */
#include "chemical/frmDBMessage.h"

#include "chemical/chemdb.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "core/helpviewers.h"
#include "core/model/messages.h"
#include "core/model/model.h"
#include "environment/envtable.h"
#include "environment/frmConfirmEnv.h"
#include "environment/frmEnvProp.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/recordset.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

void WrapRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString text = opt.text;
    // The text is taken out of the style option so that the style draws only the indicator; the
    // text is then drawn by hand, with word wrap, beside it.
    opt.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    // The indicator is centred vertically, so it sits at mid-height beside a text that wraps onto
    // two lines.
    opt.rect = QRect(indicator.left(), (height() - indicator.height()) / 2, indicator.width(),
                     indicator.height());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);
    // The text starts 6 pixels to the right of the indicator and takes the rest of the width.
    const QRect textRect(indicator.right() + 6, 0, width() - indicator.right() - 6, height());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // TextShowMnemonic underlines the letter after & instead of showing the ampersand itself.
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
               text);
}

bool WrapRadioButton::hitButton(const QPoint& pos) const
{
    // Any point of the widget counts as a hit, including the area covered by the wrapped text.
    return rect().contains(pos);
}

frmDBMessage::frmDBMessage()
{
    HourglassGuard busy;
    BuildControls();
    CentreOnScreen();
    RegisterHelpStrip("ChemDBMessS", lblTitle);
    // Each option passes its index to the handler: 0 for Change Existing and 1 for Rename.
    for (int i = 0; i < 2; ++i)
        connect(optSave[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSave_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDBMessage::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDBMessage::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDBMessage::cmdHelp_Click);
    connect(txtNewName, &QLineEdit::textChanged, this, &frmDBMessage::txtNewName_Change);
    // The filter sends mouse presses in the name box to txtNewName_Click and turns the Down key
    // into a move to OK.
    txtNewName->installEventFilter(this);
    // The texts depend on the pending operation; any other operation keeps the texts from the
    // build.
    if (WorkflowState.DBOperation == "ChemSAVE")
        LoadChemTexts();
    else if (WorkflowState.DBOperation == "EnvSAVE")
        LoadEnvTexts();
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
    optSave[0] = new WrapRadioButton("Change Existing", fmSave);
    PlaceTwips(optSave[0], 480, 480, 4095, 615);
    optSave[1] = new WrapRadioButton("Rename", fmSave);
    PlaceTwips(optSave[1], 480, 1320, 4335, 255);
    // Rename is checked at the start, so the name box is enabled and takes the focus.
    optSave[1]->setChecked(true);
    lblNewNmPrompt = new QLabel("New Name", fmSave);
    lblNewNmPrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNewNmPrompt->adjustSize();
    // The prompt's right edge sits at the 1680-twip mark, just left of the name box at 1800,
    // whatever the prompt's width.
    lblNewNmPrompt->move(TwipsToPixels(1680) - lblNewNmPrompt->width(), TwipsToPixels(1680));
    txtNewName = new QLineEdit(fmSave);
    PlaceTwips(txtNewName, 1800, 1650, 2775, 285);
    auto button = [this](const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setFont(SansFont(8.25, true));
        PlaceTwips(b, left, 4080, 1095, 375);
        return b;
    };
    cmdOK = button("O&K", 1800);
    cmdCancel = button("&Cancel", 3000);
    cmdHelp = button("&Help", 4200);
    // From the name box, Tab moves through the three buttons and then the two options.
    setTabOrder(txtNewName, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);
    setTabOrder(cmdHelp, optSave[0]);
    setTabOrder(optSave[0], optSave[1]);
    txtNewName->setFocus();
}

void frmDBMessage::LoadChemTexts()
{
    Label2->setText(
        "The chemical you have selected to save is in the\n\rChemical Database, however "
        "one or more of the \n\rchemical properties differ from those in the "
        "database.");
    optSave[0]->setText("CHANGE the properties of " +
                        Form<frmChemProp>::Get()->cboChemName->currentText() + " in the database.");
    optSave[1]->setText("RENAME this chemical and add to the database.");
}

void frmDBMessage::LoadEnvTexts()
{
    Label2->setText(
        "The environment you have selected to save is in the\n\rEnvironment Database, however "
        "one or more of the \n\renvironment properties differ from those in the database.");
    optSave[0]->setText("CHANGE the properties of " +
                        Form<frmEnvProp>::Get()->cboEnvName->currentText() + " in the database.");
    optSave[1]->setText("RENAME this environment and add to the database.");
}

bool frmDBMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNewName) {
        if (event->type() == QEvent::MouseButtonPress)
            txtNewName_Click();
        else if (event->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
            cmdOK->setFocus();
            // Down is consumed here, so it moves focus to OK instead of reaching the line edit.
            return true;
        }
    }
    // Every other event, including a mouse press after its handler has run, goes on to the base
    // filter.
    return DialogBase::eventFilter(watched, event);
}

void frmDBMessage::optSave_Click(int index)
{
    // Only Rename enables the prompt and the name box; Change Existing greys them out.
    const bool rename = index == 1;
    lblNewNmPrompt->setEnabled(rename);
    txtNewName->setEnabled(rename);
    if (rename)
        txtNewName->setFocus();
}

void frmDBMessage::txtNewName_Click()
{
    // A click in the box while Change Existing is checked switches to Rename, just as clicking
    // that option would.
    if (!optSave[1]->isChecked()) {
        optSave[1]->setChecked(true);
        optSave_Click(1);
    }
}

void frmDBMessage::txtNewName_Change()
{
    // Any edit resets the box background to the style's standard colour, which undoes the error
    // colour set by RefuseNewName.
    QPalette p = txtNewName->palette();
    p.setColor(QPalette::Base, txtNewName->style()->standardPalette().color(QPalette::Base));
    txtNewName->setPalette(p);
}

void frmDBMessage::RefuseNewName(const std::string& title, const std::string& text, bool emptyBox)
{
    // With emptyBox set, as for a name that is too long, the text is cleared. The box then shows
    // the error colour and gets focus back after the message.
    if (emptyBox)
        txtNewName->clear();
    QPalette p = txtNewName->palette();
    p.setColor(QPalette::Base, BgrColour(FieldErrorColour));
    txtNewName->setPalette(p);
    WorkflowState.MsgAnswer = std::to_string(MsgBox(text, MessageTable.StyleExclamation, title));
    txtNewName->setFocus();
}

bool frmDBMessage::ScanForName(RecordSet& rs, const std::string& path, const char* table,
                               const std::string& name, bool& found)
{
    // Field 0 of each row is read from the start of the table, and found becomes true at the first
    // name that matches, ignoring case. On success the record set is released here; on a failed
    // open or move, false is returned without releasing it, and the caller releases it.
    found = false;
    if (!rs.Open(path, table))
        return false;
    while (!rs.EndOfTable()) {
        // Rows with no name value, or with a name that is not text, are passed over.
        if (auto stored = rs.Field(0);
            stored && stored->Text() && SameNameIgnoringCase(*stored->Text(), name)) {
            found = true;
            break;
        }
        if (!rs.MoveNext())
            return false;
    }
    rs.Release();
    return true;
}

void frmDBMessage::cmdOK_Click()
{
    // If neither option is checked, a message asks for one and nothing else happens.
    if (!optSave[0]->isChecked() && !optSave[1]->isChecked()) {
        WorkflowState.MsgAnswer =
            std::to_string(MsgBox(MessageTable.MsgSelectSaveOption, MessageTable.StyleExclamation,
                                  MessageTable.TtlSelectSaveOption));
        return;
    }
    if (optSave[1]->isChecked() && txtNewName->text().isEmpty()) {
        RefuseNewName(MessageTable.TtlChemNameIncomplete, MessageTable.MsgFieldIncomplete, false);
        return;
    }
    // A new name is never longer than the input windows accept.
    if (optSave[1]->isChecked() && txtNewName->text().size() > 40) {
        RefuseNewName(MessageTable.TtlNameTooLong, MessageTable.MsgNameTooLong, true);
        return;
    }
    // Any other operation just closes the window.
    if (WorkflowState.DBOperation == "ChemSAVE")
        cmdOK_Chem();
    else if (WorkflowState.DBOperation == "EnvSAVE")
        cmdOK_Env();
    else
        Form<frmDBMessage>::Unload();
}

void frmDBMessage::cmdOK_Chem()
{
    frmChemProp* chem = Form<frmChemProp>::Get();
    if (optSave[0]->isChecked()) {
        // Change Existing keeps the name, so the confirmation then shows a change to the stored
        // row.
        WorkflowState.DBOperation = "ChemCHANGE";
    } else {
        const std::string name = txtNewName->text().toStdString();
        bool found = false;
        // Rename first scans the chemical table for the new name. A read failure is reported and
        // the window stays open.
        if (!ScanForName(chem->dBChemData, ProgramSetup.ChemDBPath, ChemTable, name, found)) {
            ReportChemDBRead(chem->dBChemData.LastError());
            chem->dBChemData.Release();
            return;
        }
        chem->dBChemData.Release();
        // A name that is already stored is refused, and the user can type another one.
        if (found) {
            RefuseNewName(MessageTable.TtlDuplicateChemName, MessageTable.MsgDuplicateChemName,
                          false);
            return;
        }
        // ChemADD_R, together with NewChemName, makes the confirmation an add under the new name.
        WorkflowState.DBOperation = "ChemADD_R";
        WorkflowState.NewChemName = name;
    }
    // The confirmation runs modally. Afterwards the chemical window switches to its
    // stored-chemical mode and this window unloads.
    Form<frmConfirmChem>::Get()->ShowModal();
    chem->StoredChemicalMode();
    Form<frmDBMessage>::Unload();
}

void frmDBMessage::cmdOK_Env()
{
    frmEnvProp* env = Form<frmEnvProp>::Get();
    if (optSave[0]->isChecked()) {
        WorkflowState.DBOperation = "EnvCHANGE";
    } else {
        const std::string name = txtNewName->text().toStdString();
        bool found = false;
        // EnvNameFound is cleared first, so it stays false if the scan fails.
        WorkflowState.EnvNameFound = false;
        if (!ScanForName(env->dBEnvData, ProgramSetup.EnvDBPath, "Env", name, found)) {
            ReportEnvDBFailure(env->dBEnvData, false);
            env->dBEnvData.Release();
            return;
        }
        env->dBEnvData.Release();
        WorkflowState.EnvNameFound = found;
        if (found) {
            RefuseNewName(MessageTable.TtlDuplicateChemName, MessageTable.MsgDuplicateChemName,
                          false);
            return;
        }
        WorkflowState.DBOperation = "EnvADD_R";
        WorkflowState.NewEnvName = name;
    }
    // After the environment confirmation this window only unloads; unlike the chemical path, no
    // mode of the environment window is switched.
    Form<frmConfirmEnv>::Get()->ShowModal();
    Form<frmDBMessage>::Unload();
}

void frmDBMessage::cmdCancel_Click()
{
    Form<frmDBMessage>::Unload();
}

void frmDBMessage::cmdHelp_Click()
{
    lblTitle->SetGrey();
    // The help topic is set only for the two save operations; otherwise it stays as it was.
    if (WorkflowState.DBOperation == "ChemSAVE" || WorkflowState.DBOperation == "EnvSAVE")
        WorkflowState.HelpTopic = "ChemDBMessS";
    ShowHelpViewer();
    cmdOK->setFocus();
}
