/*
 * Confirms a pending chemical database operation and, on OK, adds, changes or deletes the
 * chemical's row through the record set the caller hands in. Open stores that record set and the
 * shown values, runs FormSettings to set the texts and fill the labels, then shows the window
 * until it closes. The labels are built once from ChemColumns, and LabelOf and CaptionOf find a
 * column's controls by its group and index. The writers read their values back from those labels.
 * On OK the operation code picks a writer, outcome_ is filled only when that writer succeeded or
 * no writer ran, and Close unloads the window and clears the pending operation.
 */
#include "chemical/frmConfirmChem.h"

#include "chemical/chemcolumns.h"
#include "chemical/chemtable.h"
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

std::string LabelText(const QLabel* l)
{
    // The search and the writers read the chemical's name, type and values through this, so what
    // the labels show is exactly what gets searched for and stored.
    return l->text().toStdString();
}

QLabel* Caption(QWidget* parent, const QString& text, int l, int t, int w)
{
    // Every caption is 285 twips high, the same as the value labels, so a caption and its value
    // line up on one row.
    return controls::MakeLabel(parent, text, l, t, w, 285);
}

// A right-aligned value label that shows "###" until it is filled; its text is never markup.
QLabel* Value(QWidget* parent, int l, int t, int w = 1335, const QString& start = "###")
{
    QLabel* lbl = controls::MakeFitLabel(parent, l, t, w, 285);
    // A start text of "", as the type label uses, leaves the label blank instead of showing the
    // "###" placeholder.
    lbl->setText(start);
    lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lbl;
}

QGroupBox* Frame(QWidget* parent, const QString& caption, int l, int t, int w, int h)
{
    // The third argument tells MakeFrame whether a caption is given, so an empty caption, as for
    // the name frame, builds a frame without one.
    return controls::MakeFrame(parent, caption, !caption.isEmpty(), l, t, w, h);
}

const QString DQ = "\"";
// LFCR starts a line break; put in front of a message, it pushes that message's text down a line
// within its label.
const QString LFCR = "\n\r";

} // namespace

frmConfirmChem::frmConfirmChem()
{
    // The controls must exist before the handlers below connect to them and before Label3 is
    // registered as the help strip.
    BuildControls();
    // The window's cancel path runs the same handler as the Cancel button, so Close clears the
    // pending operation either way.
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
    // rows_ and shown_ are set on the window before FormSettings runs, because FormSettings reads
    // both; any state left from an earlier showing is overwritten here.
    w->rows_ = &rows;
    w->shown_ = std::move(shown);
    w->FormSettings();
    // The result comes from outcome_, which cmdDB_OK_Click fills only once an operation has been
    // carried out.
    DBOutcome outcome = ShowForOutcome(*w, w->outcome_);
    // This flag is set after every showing, whether an operation ran or Cancel closed the window.
    outcome.confirmationClosed = true;
    return outcome;
}

namespace
{

// Where the rows of a group stand in its frame (twips): row k at top + k * step, its caption at
// the left and its value label, 1335 wide, beside it.
struct GroupRows {
    int top, step;
    int captionWidth;
};

// For example, the third half-life row (index 2) sits at 330 + 2 × 315 = 960 twips in its frame.
// Type2 and Type3 fall through to the shared layout, which has 2400-wide captions instead of 2280.
constexpr GroupRows RowsOf(ChemGroup group)
{
    switch (group) {
    case ChemGroup::Common:
        return {90, 300, 2280};
    case ChemGroup::HalfLife:
        return {330, 315, 2280};
    case ChemGroup::Type1:
        return {360, 360, 2280};
    case ChemGroup::Type2:
    case ChemGroup::Type3:
        break;
    }
    return {360, 360, 2400};
}

} // namespace

void frmConfirmChem::BuildControls()
{
    SetSizeTwips(8535, 6360);
    setFont(SansFont());
    BuildTexts();
    BuildNameAndType();
    BuildGroupFrames();
    // Each column gets one caption and one value label. BuildGroupFrames must already have run,
    // because each row needs its frame.
    for (const ChemColumn& f : ChemColumns)
        BuildColumnRow(f);
    // Only fmType1 stays visible after the build; SetFrames or SetFrames_DEL later shows the frame
    // that matches the chemical's type.
    fmType2->hide();
    fmType3->hide();
    BuildButtons();
}

void frmConfirmChem::BuildTexts()
{
    // The title starts empty; FormSettings sets it for each operation.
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
    // Label1 and Label2 start empty and get their texts from FormSettings according to the
    // operation code.
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    PlaceTwips(Label2, 960, 900, 7335, 480);
}

void frmConfirmChem::BuildNameAndType()
{
    Frame1 = Frame(this, "", 240, 1440, 8055, 795);
    lblChemNameCaption = Caption(Frame1, "Chemical Name", 120, 120, 1440);
    // This label's text is both the key Search_ChemDB looks for and the name the writers store, so
    // it must hold the shown name before any search or write.
    lblChemName = controls::MakeFitLabel(Frame1, 1680, 120, 6255, 285);
    lblChemTypeCaption = Caption(Frame1, "Chemical Type", 120, 420, 1440);
    // The type label is 375 twips wide and starts empty. The type number is read back from this
    // label, so its text decides which columns are shown and written.
    Label17 = Value(Frame1, 1680, 420, 375, "");
}

void frmConfirmChem::BuildGroupFrames()
{
    Frame5 = Frame(this, "", 240, 2340, 3975, 735);
    Frame6 = Frame(this, "Reaction Half-Lives   (h)", 240, 3150, 3975, 2625);
    // The three type frames at one place; one of them shows.
    fmType1 = Frame(this, "Data for Type 1", 4320, 2340, 3975, 3375);
    fmType2 = Frame(this, "Partition Coefficients for Type 2", 4320, 2340, 3975, 3375);
    fmType3 = Frame(this, "Partition Coefficients for Type 3", 4320, 2340, 3975, 3375);
}

template <class Self> auto& frmConfirmChem::LabelIn(Self& self, const ChemColumn& field)
{
    // ControlOf picks the slot for the field's group and index among these members. The same
    // template serves the build, which assigns into the returned reference, and the const lookups
    // of LabelOf.
    return ControlOf(field, self.Label8, self.Label10, self.halfLifeValues_, self.type1Values_,
                     self.type2Values_, self.type3Values_);
}

template <class Self> auto& frmConfirmChem::CaptionIn(Self& self, const ChemColumn& field)
{
    return ControlOf(field, self.lblMolMassCaption, self.Label9, self.lblHLCaption,
                     self.type1Captions_, self.type2Captions_, self.type3Captions_);
}

void frmConfirmChem::BuildColumnRow(const ChemColumn& field)
{
    const GroupRows rows = RowsOf(field.group);
    // For example, a Type1 field with index 3 goes at 360 + 3 × 360 = 1440 twips.
    const int top = rows.top + rows.step * field.index;
    // All three type frames get their rows here, even though only one of them is visible at a
    // time.
    QGroupBox* frame = ForGroup(field.group, Frame5, Frame6, fmType1, fmType2, fmType3);
    // The returned reference is the member slot that LabelOf and CaptionOf read later, so the
    // build fills it right here.
    CaptionIn(*this, field) =
        Caption(frame, BuiltCaption(field, field.confirmCaption), 120, top, rows.captionWidth);
    // Every value label sits at 2520 twips, with the default 1335 width, and shows "###" until it
    // is filled.
    LabelIn(*this, field) = Value(frame, 2520, top);
}

void frmConfirmChem::BuildButtons()
{
    // No default button: Enter presses the focused one (O&K when the window opens).
    auto button = [this](const QString& text, int left, int width) {
        return controls::MakeButton(this, text, true, left, 5850, width, 375);
    };
    // The OK button's text stays empty until FormSettings names it after the operation.
    cmdDB_OK = button("", 4680, 1215);
    cmdDB_Canc = button("&Cancel", 5940, 1215);
    cmdDB_Help = button("&Help", 7200, 1095);
    setTabOrder(cmdDB_OK, cmdDB_Canc);
    setTabOrder(cmdDB_Canc, cmdDB_Help);
}

QLabel* frmConfirmChem::LabelOf(const ChemColumn& field) const
{
    // Self is const here, so the slot is only read, never assigned.
    return LabelIn(*this, field);
}

QLabel* frmConfirmChem::CaptionOf(const ChemColumn& field) const
{
    return CaptionIn(*this, field);
}

void frmConfirmChem::Activate()
{
    // Each activation reloads the texts and labels, from shown_ or, for a database deletion, by
    // reading the table again. Focus then goes to the OK button, which Enter presses.
    FormSettings();
    cmdDB_OK->setFocus();
}

void frmConfirmChem::FormSettings()
{
    // The busy pointer lasts until the function returns, which covers the table read in
    // SetFrames_DEL.
    HourglassGuard busy;
    // A missing picture leaves the place empty; the window works without it.
    Image1->setPixmap(QPixmap(ImageFile(QStringLiteral("W95Info.ico")))
                          .scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const std::string& code = shown_.code;
    const QString pleaseDelete = "Please check your entries, then select " + DQ + "Delete" + DQ +
                                 " to proceed, or " + DQ + "Cancel" + DQ + ".";
    // ChemADD_R, the add under a new name, shows the same texts as a plain add; the name shown
    // comes from shown_.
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
    // Only a database deletion reads the stored row; every other operation shows the values the
    // chemical window handed in.
    if (code == dbop::ChemDELETE_DB)
        SetFrames_DEL();
    else
        SetFrames();
}

void frmConfirmChem::SetFrames()
{
    // The type text is set first, because the type number is read back from this very label.
    Label17->setText(shown_.type);
    // The type as the chemical window reads its caption.
    const float type = ChemTypeOfNumber(LabelText(Label17));
    ShowTypeFrame(type);
    ShowSignCaptions(type);
    // shown_.values follows the order of ChemColumns, so entry i belongs to column i.
    // QStringList::value gives an empty text for a missing entry. Columns outside the type keep
    // the text they had before.
    for (size_t i = 0; i < ChemColumns.size(); ++i)
        if (FieldOfType(ChemColumns[i], type))
            LabelOf(ChemColumns[i])->setText(shown_.values.value(qsizetype(i)));
}

void frmConfirmChem::SetFrames_DEL()
{
    RecordSet& rs = *rows_;
    // The guard releases the record set when the function returns, on every path.
    ReleaseGuard release(rs);
    if (const SeekResult seek = Search_ChemDB(); seek != SeekResult::Found) {
        // Said at opening; the labels keep their design text.
        ReportSearchFailure(seek, false);
        // Only NotFound is remembered. A later search that misses again is then not reported a
        // second time, while a failed read is reported every time.
        missingReported_ = seek == SeekResult::NotFound;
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
    // Only the columns of the stored type are filled, and a column with no value shows an empty
    // label.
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
    for (const ChemColumn& f : ChemColumns)
        if (f.caption.sign != ChemSign::None && FieldOfType(f, type))
            CaptionOf(f)->setText(Q(SignCaption(f)));
}

void frmConfirmChem::ReportSearchFailure(SeekResult seek, bool writing) const
{
    // The writing flag chooses whether an unreadable table is reported as a refused write or as a
    // failed read.
    if (seek == SeekResult::Failed)
        ReportChemDBFailure(*rows_, writing ? DBAccess::Write : DBAccess::Read);
    else if (!missingReported_)
        ReportNoSuchRow("chemical", ProgramSetup.ChemDBPath, LabelText(lblChemName));
}

SeekResult frmConfirmChem::Search_ChemDB()
{
    // The search uses the name the label shows, so FormSettings must have set lblChemName first.
    return FindChemName(*rows_, LabelText(lblChemName), true, false);
}

namespace
{

// The name, the type and the value labels of the type into the columns of one new or changed
// row, each column its label's caption as shown, then the one write.
bool WriteLabels(frmConfirmChem* w, RecordSet& rs)
{
    const std::string typeText = LabelText(w->Label17);
    // The type label gives both the type column's text and the type number that decides which
    // columns go into the row.
    const float type = ChemTypeOfNumber(typeText);
    std::vector<ColumnValue> values{{ChemTypeColumn, typeText}};
    for (const ChemColumn& f : ChemColumns)
        if (FieldOfType(f, type))
            values.push_back({f.column, LabelText(w->LabelOf(f))});
    // If WriteNamedRow fails, the pending update is cancelled before the failure is reported, and
    // false tells cmdDB_OK_Click that nothing was carried out.
    if (WriteNamedRow(rs, ChemNameColumn, LabelText(w->lblChemName), std::move(values)))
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
    // If the table cannot be opened, or no new row can be started, the write is reported as
    // refused and nothing is written.
    if (!OpenChemTable(rs, false) || !rs.AddNewUnderFreeName(NameMatch::IgnoreCase)) {
        ReportChemDBFailure(rs, DBAccess::Write);
        return false;
    }
    return WriteLabels(this, rs);
}

bool frmConfirmChem::ChangeRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    // The row is searched for again at write time. A row that has gone since opening, or a table
    // that cannot be read, refuses the change.
    if (const SeekResult seek = Search_ChemDB(); seek != SeekResult::Found) {
        ReportSearchFailure(seek, true);
        return false;
    }
    // When shown_.row is set, Edit receives the row as the chemical window read it; otherwise the
    // current row is edited.
    if (!(shown_.row ? rs.Edit(*shown_.row) : rs.Edit())) {
        ReportChemDBFailure(rs, DBAccess::Write);
        return false;
    }
    return WriteLabels(this, rs);
}

bool frmConfirmChem::DeleteRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    if (const SeekResult seek = Search_ChemDB(); seek != SeekResult::Found) {
        ReportSearchFailure(seek, true);
        return false;
    }
    // Deletion picks the same way as Edit: the row the chemical window read if there is one, or
    // else the current row.
    if (shown_.row ? rs.Delete(*shown_.row) : rs.Delete())
        return true;
    ReportChemDBFailure(rs, DBAccess::Write);
    return false;
}

void frmConfirmChem::Close()
{
    Form<frmConfirmChem>::Unload();
    // Clearing the operation and the new name ends the pending operation, whatever the outcome.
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
    // For example, after a refused add, written holds false, so outcome_ stays as it was and the
    // chemical window keeps its values. For ChemDELETE or ChemDELETE_SIM no writer runs, written
    // stays empty, and the outcome is set with changedTable false.
    if (code == dbop::ChemADD || code == dbop::ChemADD_R) {
        written = AddRecord();
    } else if (code == dbop::ChemCHANGE) {
        written = ChangeRecord();
    } else if (code == dbop::ChemDELETE_DB) {
        written = DeleteRecord();
    } else if (code == dbop::ChemDELETE) {
        // The normal pointer is shown while the message box waits for an answer, and the busy
        // pointer comes back afterwards.
        RestorePointer();
        // A simulation deletion only records the answer to this message; the table is not touched.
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
    // Close runs after every OK, whether or not the write succeeded.
    Close();
}

void frmConfirmChem::cmdDB_Canc_Click()
{
    Close();
}

void frmConfirmChem::cmdDB_Help_Click()
{
    // The title strip is greyed while help shows. Focus goes back to OK, and ActivateAfterChild is
    // called once the help viewer has been shown.
    Label3->SetGrey();
    cmdDB_OK->setFocus();
    WorkflowState.HelpTopic = "ChemDB_OP";
    ShowHelpViewer();
    ActivateAfterChild();
}
