#include "chemical/frmConfirmChem.h"

#include "chemical/chemcolumns.h"
#include "chemical/chemtable.h"
#include "common/compartmentcaptions.h"
#include "common/dbfailure.h"
#include "common/inputboxes.h"
#include "help/helpviewers.h"
#include "model/chemtype.h"
#include "model/convert.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/qtext.h"
#include "platform/recordset.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "widgets/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace
{

std::string S(const QLabel* l)
{
    return l->text().toStdString();
}

QLabel* Caption(QWidget* parent, const QString& text, int l, int t, int w)
{
    return controls::MakeLabel(parent, text, l, t, w, 285);
}

// A right-aligned value label that shows "###" until it is filled; its text is never markup.
QLabel* Value(QWidget* parent, int l, int t, int w = 1335, const QString& start = "###")
{
    QLabel* lbl = controls::MakeFitLabel(parent, l, t, w, 285);
    lbl->setText(start);
    lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lbl;
}

QGroupBox* Frame(QWidget* parent, const QString& caption, int l, int t, int w, int h)
{
    return controls::MakeFrame(parent, caption, !caption.isEmpty(), l, t, w, h);
}

const QString DQ = "\"";
const QString LFCR = "\n\r";

} // namespace

frmConfirmChem::frmConfirmChem()
{
    BuildControls();
    SetCancelHandler([this] { cmdDB_Canc_Click(); });
    RegisterHelpStrip("ChemDB_OP", Label3);
    connect(cmdDB_OK, &QPushButton::clicked, this, &frmConfirmChem::cmdDB_OK_Click);
    connect(cmdDB_Canc, &QPushButton::clicked, this, &frmConfirmChem::cmdDB_Canc_Click);
    connect(cmdDB_Help, &QPushButton::clicked, this, &frmConfirmChem::cmdDB_Help_Click);
    CentreOnScreen();
}

DBOutcome frmConfirmChem::Open(RecordSet& rows, ChemConfirmation shown)
{
    frmConfirmChem* w = Form<frmConfirmChem>::Get();
    w->rows_ = &rows;
    w->shown_ = std::move(shown);
    w->FormSettings();
    DBOutcome outcome = ShowForOutcome(*w, w->outcome_);
    outcome.confirmationClosed = true;
    return outcome;
}

void frmConfirmChem::BuildControls()
{
    SetSizeTwips(8535, 6360);
    setFont(SansFont());
    Label3 = new TitleStrip("", this);
    Label3->setFont(SansFont(9.75, true));
    PlaceTwips(Label3, 0, 0, 8535, 255);

    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    PlaceTwips(Image1, 360, 480, 480, 480);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    PlaceTwips(Label1, 960, 360, 7335, 480);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    PlaceTwips(Label2, 960, 900, 7335, 480);

    Frame1 = Frame(this, "", 240, 1440, 8055, 795);
    lblChemNameCaption = Caption(Frame1, "Chemical Name", 120, 120, 1440);
    lblChemName = controls::MakeFitLabel(Frame1, 1680, 120, 6255, 285);
    lblChemTypeCaption = Caption(Frame1, "Chemical Type", 120, 420, 1440);
    Label17 = Value(Frame1, 1680, 420, 375, "");

    Frame5 = Frame(this, "", 240, 2340, 3975, 735);
    lblMolMassCaption = Caption(Frame5, "Molar Mass (g/mol)", 120, 90, 2280);
    Label8 = Value(Frame5, 2520, 90);
    Label9 = Caption(Frame5, "", 120, 390, 2280);
    Label10 = Value(Frame5, 2520, 390);

    Frame6 = Frame(this, "Reaction Half-Lives   (h)", 240, 3150, 3975, 2625);
    const std::array<QString, 7>& hl = CompartmentCaptions();
    std::array<QLabel**, 7> hlValues{&lblHLair,  &lblHLaero, &lblHLwater, &lblHLSuspSed,
                                     &lblHLfish, &lblHLsoil, &lblHLsed};
    for (int i = 0; i < 7; ++i) {
        lblHLCaption[size_t(i)] = Caption(Frame6, hl[size_t(i)], 120, 330 + 315 * i, 2280);
        *hlValues[size_t(i)] = Value(Frame6, 2520, 330 + 315 * i);
    }

    fmType1 = Frame(this, "Data for Type 1", 4320, 2340, 3975, 3375);
    Caption(fmType1, "Log Kow", 120, 360, 2280);
    Label16 = Value(fmType1, 2520, 360);
    Label11 = Caption(fmType1, "", 120, 720, 2280);
    Label12 = Value(fmType1, 2520, 720);
    Caption(fmType1, "Vapour Pressure (Pa) ", 120, 1080, 2280);
    Label14 = Value(fmType1, 2520, 1080);
    Label18 = Caption(fmType1, "", 120, 1440, 2280);
    Label19 = Value(fmType1, 2520, 1440);

    fmType2 = Frame(this, "Partition Coefficients for Type 2", 4320, 2340, 3975, 3375);
    const char* t2[6] = {
        "Air-Water",          "Aerosol-Water",      "Susp. Particles-Water  (L/kg)",
        "Fish-Water  (L/kg)", "Soil-Water  (L/kg)", "Sediment-Water  (L/kg)"};
    std::array<QLabel**, 6> t2Values{&Label25, &Label35, &Label31, &Label33, &Label27, &Label29};
    fmType3 = Frame(this, "Partition Coefficients for Type 3", 4320, 2340, 3975, 3375);
    const char* t3[6] = {"Aerosol-Air", "Water-Air", "Susp. Particles-Air",
                         "Fish-Air",    "Soil-Air",  "Sediment-Air"};
    std::array<QLabel**, 6> t3Values{&Label51, &Label41, &Label47, &Label49, &Label43, &Label45};
    for (int i = 0; i < 6; ++i) {
        const int top = 360 + 360 * i;
        Caption(fmType2, t2[i], 120, top, 2400);
        *t2Values[size_t(i)] = Value(fmType2, 2520, top);
        Caption(fmType3, t3[i], 120, top, 2400);
        *t3Values[size_t(i)] = Value(fmType3, 2520, top);
    }
    fmType2->hide();
    fmType3->hide();

    // No default button: Enter presses the focused one (O&K when the window opens).
    auto button = [this](const QString& text, int left, int width) {
        return controls::MakeButton(this, text, true, left, 5850, width, 375);
    };
    cmdDB_OK = button("", 4680, 1215);
    cmdDB_Canc = button("&Cancel", 5940, 1215);
    cmdDB_Help = button("&Help", 7200, 1095);
    setTabOrder(cmdDB_OK, cmdDB_Canc);
    setTabOrder(cmdDB_Canc, cmdDB_Help);
}

std::array<QLabel*, 7> frmConfirmChem::HalfLifeLabels() const
{
    return {lblHLair, lblHLaero, lblHLwater, lblHLSuspSed, lblHLfish, lblHLsoil, lblHLsed};
}
std::array<QLabel*, 4> frmConfirmChem::Type1Labels() const
{
    return {Label16, Label12, Label14, Label19};
}
std::array<QLabel*, 6> frmConfirmChem::Type2Labels() const
{
    return {Label25, Label35, Label31, Label33, Label27, Label29};
}
std::array<QLabel*, 6> frmConfirmChem::Type3Labels() const
{
    return {Label51, Label41, Label47, Label49, Label43, Label45};
}

QLabel* frmConfirmChem::LabelOf(const ChemColumn& field) const
{
    return ControlOf(field, Label8, Label10, HalfLifeLabels(), Type1Labels(), Type2Labels(),
                     Type3Labels());
}

void frmConfirmChem::Activate()
{
    FormSettings();
    cmdDB_OK->setFocus();
}

void frmConfirmChem::FormSettings()
{
    HourglassGuard busy;
    // A missing picture leaves the place empty; the window works without it.
    Image1->setPixmap(QPixmap(ImageFile(QStringLiteral("W95Info.ico")))
                          .scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const std::string& code = shown_.code;
    const QString pleaseDelete = "Please check your entries, then select " + DQ + "Delete" + DQ +
                                 " to proceed, or " + DQ + "Cancel" + DQ + ".";
    if (code == dbop::ChemADD || code == dbop::ChemADD_R) {
        Label3->setText("Database Addition");
        Label1->setText(LFCR + "The following addition will be made to the Chemical Database.");
        Label2->setText("Please check your entries, then select " + DQ + "Add" + DQ +
                        " to proceed, or " + DQ + "Cancel" + DQ + ".");
        cmdDB_OK->setText("&Add");
    } else if (code == dbop::ChemCHANGE) {
        Label3->setText("Database Change");
        Label1->setText("The following chemical is currently in the Chemical Database.  Selection "
                        "of the " +
                        DQ + "Change" + DQ + " Button" + LFCR +
                        "will cause the existing values to be replaced.");
        Label2->setText("You may select " + DQ + "Cancel" + DQ +
                        " to go back and change the Chemical name, if desired, or select " + DQ +
                        "Change" + DQ + " to proceed.");
        cmdDB_OK->setText("Chan&ge");
    } else if (code == dbop::ChemDELETE_DB) {
        Label3->setText("Database Deletion");
        Label1->setText(LFCR +
                        "The following chemical will be deleted from the Chemical Database.");
        Label2->setText(pleaseDelete);
        cmdDB_OK->setText("D&elete");
    } else if (code == dbop::ChemDELETE || code == dbop::ChemDELETE_SIM) {
        Label3->setText("Simulation Deletion");
        Label1->setText(LFCR +
                        "The following chemical will be deleted from the current simulation");
        Label2->setText(pleaseDelete);
        cmdDB_OK->setText("D&elete");
    }
    lblChemName->setText(shown_.name);
    if (code == dbop::ChemDELETE_DB)
        SetFrames_DEL();
    else
        SetFrames();
}

void frmConfirmChem::SetFrames()
{
    Label17->setText(shown_.type);
    // The type as the chemical window reads its caption.
    const float type = ChemTypeOfNumber(S(Label17));
    ShowTypeFrame(type);
    ShowSignCaptions(type);
    for (size_t i = 0; i < ChemColumns.size(); ++i)
        if (FieldOfType(ChemColumns[i], type))
            LabelOf(ChemColumns[i])->setText(shown_.values.value(qsizetype(i)));
}

void frmConfirmChem::SetFrames_DEL()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    if (!Search_ChemDB()) {
        // Said at opening; the labels keep their design text.
        ReportSearchFailure(false);
        missingReported_ = rowMissing_;
        return;
    }
    // A column without a value shows an empty label.
    auto text = [&rs](auto column) { return Q(ColumnText(rs, column).value_or("")); };
    // The stored type as the chemical window reads it: "1.0" is type 1, shown as "1".
    const TypeCell stored = ReadTypeCell(rs);
    Label17->setText(Q(stored.caption.value_or("")));
    const float type = stored.Shown();
    ShowTypeFrame(type);
    ShowSignCaptions(type);
    for (const ChemColumn& f : ChemColumns)
        if (FieldOfType(f, type))
            LabelOf(f)->setText(text(f.column));
}

void frmConfirmChem::ShowTypeFrame(float type)
{
    if (!IsChemType(type))
        return;
    fmType1->setVisible(type == 1);
    fmType2->setVisible(type == 2);
    fmType3->setVisible(type == 3);
}

void frmConfirmChem::ShowSignCaptions(float type)
{
    for (const ChemColumn& f : ChemColumns) {
        if (f.caption.sign == ChemSign::None || !FieldOfType(f, type))
            continue;
        // The data temperature, and of type 1 the solubility and the melting point.
        QLabel* caption = f.group == ChemGroup::Common ? Label9 : f.index == 1 ? Label11 : Label18;
        caption->setText(Q(SignCaption(f)));
    }
}

void frmConfirmChem::ReportSearchFailure(bool writing) const
{
    if (!rowMissing_)
        ReportChemDBFailure(*rows_, writing ? DBAccess::Write : DBAccess::Read);
    else if (!missingReported_)
        ReportNoSuchRow("chemical", ProgramSetup.ChemDBPath, S(lblChemName));
}

bool frmConfirmChem::Search_ChemDB()
{
    bool readFailed = false;
    const bool found = FindChemName(*rows_, S(lblChemName), true, &readFailed, false);
    rowMissing_ = !found && !readFailed;
    return found;
}

namespace
{

// The name and the value labels into the columns of one new or changed row, then the one write.
bool WriteLabels(frmConfirmChem* w, RecordSet& rs, std::string name)
{
    bool ok =
        rs.SetField(ChemNameColumn, std::move(name)) && rs.SetField(ChemTypeColumn, S(w->Label17));
    const float type = ChemTypeOfNumber(S(w->Label17));
    for (const ChemColumn& f : ChemColumns)
        if (ok && FieldOfType(f, type))
            ok = rs.SetField(f.column, S(w->LabelOf(f)));
    if (ok && rs.Update())
        return true;
    rs.CancelUpdate();
    ReportChemDBFailure(rs, DBAccess::Write);
    return false;
}

} // namespace

bool frmConfirmChem::AddRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    if (!rs.Open(ProgramSetup.ChemDBPath, ChemTable) ||
        !rs.AddNewUnderFreeName(NameMatch::IgnoreCase)) {
        ReportChemDBFailure(rs, DBAccess::Write);
        return false;
    }
    return WriteLabels(this, rs, S(lblChemName));
}

bool frmConfirmChem::ChangeRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    if (!Search_ChemDB()) {
        ReportSearchFailure(true);
        return false;
    }
    if (!rs.Edit()) {
        ReportChemDBFailure(rs, DBAccess::Write);
        return false;
    }
    return WriteLabels(this, rs, rs.NameToWrite(S(lblChemName)));
}

bool frmConfirmChem::DeleteRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    bool ok = Search_ChemDB();
    if (!ok)
        ReportSearchFailure(true);
    else if (!(ok = rs.Delete()))
        ReportChemDBFailure(rs, DBAccess::Write);
    return ok;
}

void frmConfirmChem::Close()
{
    Form<frmConfirmChem>::Unload();
    WorkflowState.DBOperation.clear();
    WorkflowState.NewChemName.clear();
}

void frmConfirmChem::cmdDB_OK_Click()
{
    SetHourglass();
    const std::string code = shown_.code;
    // Whether the table took the write, where the operation writes; a write it refused has been
    // reported and carries nothing out, so the chemical window keeps its values.
    std::optional<bool> written;
    if (code == dbop::ChemADD || code == dbop::ChemADD_R) {
        written = AddRecord();
    } else if (code == dbop::ChemCHANGE) {
        written = ChangeRecord();
    } else if (code == dbop::ChemDELETE_DB) {
        written = DeleteRecord();
    } else if (code == dbop::ChemDELETE) {
        RestorePointer();
        WorkflowState.MsgAnswer =
            AnswerText(MsgBox(MessageTable.MsgOriginalChemValues, MessageTable.StyleExclamation,
                              MessageTable.TtlOriginalValues));
        SetHourglass();
    }
    if (written.value_or(true) && outcome_) {
        outcome_->operation = code;
        outcome_->name = lblChemName->text();
        outcome_->changedTable = written.has_value();
    }
    RestorePointer();
    Close();
}

void frmConfirmChem::cmdDB_Canc_Click()
{
    Close();
}

void frmConfirmChem::cmdDB_Help_Click()
{
    Label3->SetGrey();
    cmdDB_OK->setFocus();
    WorkflowState.HelpTopic = "ChemDB_OP";
    ShowHelpViewer();
    ActivateAfterChild();
}
