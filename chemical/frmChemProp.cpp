#include "chemical/frmChemProp.h"

#include "chemical/chemcolumns.h"
#include "chemical/chemsnapshot.h"
#include "chemical/chemtable.h"
#include "chemical/frmConfirmChem.h"
#include "common/dbfailure.h"
#include "common/frmDBMessage.h"
#include "common/inputboxes.h"
#include "common/namescan.h"
#include "common/namesort.h"
#include "help/helpviewers.h"
#include "model/chemtype.h"
#include "model/convert.h"
#include "model/dbops.h"
#include "model/derivedvalues.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/namecase.h"
#include "platform/qtext.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "widgets/OrlaCheckBox.h"
#include "widgets/comboenter.h"
#include "widgets/controls.h"
#include "widgets/namelist.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// The type as a whole number for choosing its boxes; a stored type beyond int (1E30) is none of
// the three types, and converting it would be undefined.
int WholeType(float type)
{
    return std::fabs(type) < 2147483648.0f ? int(type) : 0;
}

} // namespace

std::string BoxText(const QLineEdit* box)
{
    return box->text().toStdString();
}
std::string BoxText(const QComboBox* box)
{
    return box->currentText().toStdString();
}

namespace
{

// What the save-to-database dialog saves from this window: the shown chemical.
class ChemSaveTarget : public SaveTarget
{
public:
    explicit ChemSaveTarget(frmChemProp& window) : window_(window) {}
    QString Title() const override { return QStringLiteral("Chemical Database Message"); }
    QString Explanation() const override
    {
        return QStringLiteral("The chemical you have selected to save is in the\n\rChemical "
                              "Database, however one or more of the \n\rchemical properties "
                              "differ from those in the database.");
    }
    QString ChangeCaption() const override
    {
        return "CHANGE the properties of " + window_.cboChemName->currentText() +
               " in the database.";
    }
    QString RenameCaption() const override
    {
        return QStringLiteral("RENAME this chemical and add to the database.");
    }
    DBOutcome SaveChanged() override
    {
        WorkflowState.DBOperation = dbop::ChemCHANGE;
        return window_.OpenConfirmation(dbop::ChemCHANGE, window_.cboChemName->currentText());
    }
    bool LookUpName(const std::string& name, bool& found) override
    {
        RecordSet& rows = window_.dBChemData;
        ReleaseGuard release(rows);
        const bool read = SeekNameToSave(rows, ProgramSetup.ChemDBPath, ChemTable, name, found);
        if (!read)
            ReportChemDBFailure(rows, DBAccess::Read);
        return read;
    }
    DBOutcome SaveRenamed(const std::string& name) override
    {
        WorkflowState.DBOperation = dbop::ChemADD_R;
        WorkflowState.NewChemName = name;
        return window_.OpenConfirmation(dbop::ChemADD_R, Q(name));
    }

private:
    frmChemProp& window_;
};

} // namespace

frmChemProp::frmChemProp() : readFailures_(ReportChemDBFailure)
{
    BuildControls();
    ConnectHandlers();
    SetCancelHandler([this] { cdmCPCanc_Click(); });
    RegisterHelpStrip("CHEMPROP", Label1);
}

namespace
{

// Where the rows of a box group stand in its frame (twips): row k at top + k * step, its caption
// at 120 and its box beside it, both 315 high.
struct GroupRows {
    int top, step;
    int captionWidth;
    int boxLeft, boxWidth;
};

constexpr GroupRows RowsOf(ChemGroup group)
{
    switch (group) {
    case ChemGroup::Common:
        return {300, 480, 2880, 3120, 975};
    case ChemGroup::HalfLife:
        return {330, 480, 1680, 1860, 960};
    case ChemGroup::Type1:
        return {420, 600, 2640, 2880, 975};
    case ChemGroup::Type2:
    case ChemGroup::Type3:
        break;
    }
    return {360, 450, 2640, 2880, 975};
}

constexpr int RowHeight = 315;

} // namespace

void frmChemProp::BuildControls()
{
    SetSizeTwips(8535, 6420);
    setFont(SansFont());
    BuildNameAndType();
    BuildGroupFrames();
    for (const ChemColumn& f : ChemColumns)
        BuildColumnRow(f);
    // The two captions of type 1 that the rest of the program names.
    Label8 = CaptionOf(ChemColumnNamed("S"));
    Label26 = CaptionOf(ChemColumnNamed("MP"));
    BuildTypeNotes();
    BuildButtons();
    SetTabOrder();
}

void frmChemProp::BuildNameAndType()
{
    Label1 = new TitleStrip("Chemical Properties", this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, 0, 8535, 255);

    Label2 = controls::MakeLabel(this, "Chemical Name", 120, 420, 1400, 255);
    cboChemName = new QComboBox(this);
    cboChemName->setEditable(true);
    cboChemName->setInsertPolicy(QComboBox::NoInsert);
    cboChemName->setCompleter(nullptr);
    cboChemName->setMaxVisibleItems(12);
    nameList_ = UseNameList(cboChemName);
    PlaceTwips(cboChemName, 1560, 360, 2895, 330);

    Label3 = controls::MakeLabel(this, "Chemical Type", 120, 840, 1400, 255);
    lblChemType = controls::MakeLabel(this, "", 1560, 840, 600, 255);
    // The options are as tall as the labels beside them, so that their captions share a line.
    const int optLeft[3] = {1560, 2520, 3480};
    for (int i = 0; i < 3; ++i) {
        optChemType[size_t(i)] = new QRadioButton(QString("Type %1").arg(i + 1), this);
        PlaceTwips(optChemType[size_t(i)], optLeft[i], 840, 900, 255);
        optChemType[size_t(i)]->hide();
    }
    cmdNewChem = controls::MakeButton(this, "&New Chemical", false, 6960, 360, 1455, 375);
}

void frmChemProp::BuildGroupFrames()
{
    Frame2 = controls::MakeFrame(this, "", false, 120, 1080, 4215, 1335);
    Frame1 = controls::MakeFrame(this, "Reaction Half-Lives (h)", true, 120, 2520, 4215, 3780);
    // The three type frames at one place; the first type's shows until a row is loaded.
    fmType1 = controls::MakeFrame(this, "Data for Type 1", true, 4440, 1080, 3975, 3600);
    fmType2 = controls::MakeFrame(this, "Partition Coefficients for Type 2", true, 4440, 1080, 3975,
                                  3600);
    fmType3 = controls::MakeFrame(this, "Partition Coefficients for Type 3", true, 4440, 1080, 3975,
                                  3600);
    fmType2->hide();
    fmType3->hide();
}

template <class Self> auto& frmChemProp::BoxIn(Self& self, const ChemColumn& field)
{
    return ControlOf(field, self.txtMolMass, self.txtDataTemp, self.txtHL, self.txtChemT1Data,
                     self.txtChemT2Data, self.txtChemT3Data);
}

template <class Self> auto& frmChemProp::CaptionIn(Self& self, const ChemColumn& field)
{
    return ControlOf(field, self.Label6, self.lblDataTemp, self.lblHL, self.lblT1, self.lblT2,
                     self.lblT3);
}

void frmChemProp::BuildColumnRow(const ChemColumn& field)
{
    const GroupRows rows = RowsOf(field.group);
    const int top = rows.top + rows.step * field.index;
    QGroupBox* frame = ForGroup(field.group, Frame2, Frame1, fmType1, fmType2, fmType3);
    CaptionIn(*this, field) = controls::MakeLabel(frame, BuiltCaption(field, field.boxCaption), 120,
                                                  top, rows.captionWidth, RowHeight);
    BoxIn(*this, field) = controls::MakeBox(frame, rows.boxLeft, top, rows.boxWidth, RowHeight);
    if (field.group == ChemGroup::HalfLife)
        BuildNegligibleBox(size_t(field.index), top);
}

void frmChemProp::BuildNegligibleBox(size_t index, int top)
{
    chkHL[index] = new OrlaCheckBox(Frame1);
    chkHL[index]->setBackColor(0xFFFFFF);
    PlaceTwips(chkHL[index], 3000, top + 30, 255, 255);
    lblNegligible[index] = controls::MakeLabel(Frame1, "Negligible", 3315, top, 855, RowHeight);
}

void frmChemProp::BuildTypeNotes()
{
    lblT2Note =
        controls::MakeLabel(fmType2, "Note that all values are dimensionless, except where noted",
                            120, 3060, 3735, 420);
    lblT2Note->setAlignment(Qt::AlignCenter);
    lblT2Note->setWordWrap(true);
    lblT3Note = controls::MakeLabel(fmType3, "Note that all values are dimensionless", 120, 3060,
                                    3735, 420);
    lblT3Note->setAlignment(Qt::AlignCenter);
}

void frmChemProp::BuildButtons()
{
    frDatabase = controls::MakeFrame(this, "Database Operations", true, 4440, 4800, 3975, 855);
    cmdSave = controls::MakeButton(frDatabase, "&Save", false, 480, 330, 1335, 375);
    cmdDBDel = controls::MakeButton(frDatabase, "&Delete", false, 2160, 330, 1335, 375);

    cmdCPOK = controls::MakeButton(this, "O&K", true, 4680, 5880, 1215, 375);
    cdmCPCanc = controls::MakeButton(this, "&Cancel", true, 6000, 5880, 1215, 375);
    cmdCPHelp = controls::MakeButton(this, "&Help", true, 7320, 5880, 1095, 375);
    cmdCPOK->setDefault(true);
}

void frmChemProp::SetTabOrder()
{
    // Reading order of the window: the name row, the boxes in table order, the buttons.
    std::vector<QWidget*> order{cboChemName, cmdNewChem};
    for (const ChemColumn& f : ChemColumns)
        order.push_back(BoxOf(f));
    order.insert(order.end(), {cmdSave, cmdDBDel, cmdCPOK, cdmCPCanc, cmdCPHelp});
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmChemProp::ConnectHandlers()
{
    for (int i = 0; i < 3; ++i)
        connect(optChemType[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optChemType_Click(i); });
    connect(cmdCPOK, &QPushButton::clicked, this, &frmChemProp::cmdCPOK_Click);
    connect(cdmCPCanc, &QPushButton::clicked, this, &frmChemProp::cdmCPCanc_Click);
    connect(cmdCPHelp, &QPushButton::clicked, this, &frmChemProp::cmdCPHelp_Click);
    connect(cmdNewChem, &QPushButton::clicked, this, &frmChemProp::cmdNewChem_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmChemProp::cmdSave_Click);
    connect(cmdDBDel, &QPushButton::clicked, this, &frmChemProp::cmdDBDel_Click);
    connect(cboChemName, &QComboBox::activated, this, [this](int) { cboChemName_Click(); });
    connect(cboChemName, &QComboBox::editTextChanged, this, [this] { SetBoxNormal(cboChemName); });
    // The window's filter first: filters run latest first, so the name box's own rules act
    // before the window handles leaving it.
    cboChemName->installEventFilter(this);
    PressOnEnter(cboChemName, cmdCPOK);
    NoPickOnLeaving(cboChemName);
    KeepEntryOnText(cboChemName);

    // A changed box loses a failed check's highlight; a half-life box has its own change rule and
    // its "Negligible" box.
    for (const ChemColumn& f : ChemColumns) {
        QLineEdit* box = BoxOf(f);
        if (f.group != ChemGroup::HalfLife) {
            connect(box, &QLineEdit::textChanged, this, [box] { SetBoxNormal(box); });
            continue;
        }
        const int i = f.index;
        connect(box, &QLineEdit::textChanged, this, [this, i] { txtHL_Change(i); });
        connect(chkHL[size_t(i)], &OrlaCheckBox::Click, this, [this, i] { chkHL_Click(i); });
    }

    // Up and Down move the focus between the boxes.
    for (const ChemColumn& f : ChemColumns)
        BoxOf(f)->installEventFilter(this);
    cmdDBDel->installEventFilter(this);
}

bool frmChemProp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboChemName && event->type() == QEvent::FocusOut) {
        // Opening the list's popup or a message box is not leaving the box.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            cboChemName_LostFocus();
        return false;
    }
    if (const int code = ArrowKeyCode(event); code && KeyDown(static_cast<QWidget*>(watched), code))
        return true;
    return DialogBase::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, type modes

void frmChemProp::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    WorkflowState.DBOperation.clear();
    WorkflowState.FieldError = false;
    CentreOnScreen();
    HourglassGuard busy;
    ReleaseGuard release(dBChemData);

    // A database that cannot be read is reported once; the window then opens empty. The first
    // row whose name is a text is shown, read as a pick reads it.
    bool listed = false;
    if (OpenChemTable(dBChemData)) {
        listed = ReadNameList(DBAccess::Read);
        ShowListedName(dBChemData.Names().FirstText());
        ReportNamesNotText("chemical", ProgramSetup.ChemDBPath, dBChemData.Names().NotTextCount());
        if (listed && dBChemData.SeekFirstNamed() == SeekResult::Found)
            SetFormValues();
    }
    readFailures_.SetReported(!listed);
    listIncomplete_ = !listed;
    NoteLoadedName();
    WorkflowState.StoreFormValues = true;
    StoreRestoreChemProp(this);
}

int frmChemProp::ShowModal()
{
    Form_Load();
    return DialogBase::ShowModal();
}

void frmChemProp::Activate()
{
    cmdCPOK->setFocus();
    StoredChemicalMode();
}

void frmChemProp::StoredChemicalMode()
{
    lblChemType->show();
    for (QRadioButton* o : optChemType)
        o->hide();
}

QLineEdit* frmChemProp::BoxOf(const ChemColumn& field) const
{
    return BoxIn(*this, field);
}

QLabel* frmChemProp::CaptionOf(const ChemColumn& field) const
{
    return CaptionIn(*this, field);
}

void frmChemProp::NoteLoadedName()
{
    loadedName_ = BoxText(cboChemName);
}

float frmChemProp::CurrentType()
{
    // A type beyond the single range is no type at all.
    WorkingType = lblChemType->isVisibleTo(this)
                      ? ChemTypeOfNumber(lblChemType->text().toStdString())
                      : ChosenOptionType(WorkingType);
    return WorkingType;
}

float frmChemProp::ChosenOptionType(float none) const
{
    for (int i = 0; i < 3; ++i)
        if (optChemType[size_t(i)]->isChecked())
            return float(i + 1);
    return none;
}

void frmChemProp::ShowTypeFrame(int type)
{
    if (!IsChemType(type))
        return;
    fmType1->setVisible(type == 1);
    fmType2->setVisible(type == 2);
    fmType3->setVisible(type == 3);
}

void frmChemProp::optChemType_Click(int index)
{
    lblChemType->setText(QString::number(index + 1));
    ShowTypeFrame(index + 1);
}

// ---------------------------------------------------------------------------------------------
// The table: list, search, comparison, row loading, picking

bool frmChemProp::ReadNameList(std::optional<DBAccess> report)
{
    // The names sorted as people read, letter case ignored.
    QString texts;
    std::vector<qsizetype> ends;
    const bool ok = ReadChemNames(dBChemData, texts, ends, report);
    std::vector<int> order = NameOrder(texts, ends);
    const QSignalBlocker block(cboChemName);
    nameList_->SetNames(std::move(texts), std::move(ends), std::move(order));
    listIncomplete_ = !ok;
    return ok;
}

bool frmChemProp::FillNameList(const std::string& nameText, DBAccess access)
{
    const bool ok = ReadNameList(access);
    ShowListedName(nameText);
    return ok;
}

void frmChemProp::ShowListedName(const std::string& nameText)
{
    const QSignalBlocker block(cboChemName);
    const QString shown = Q(nameText);
    cboChemName->setCurrentIndex(nameList_->RowOf(shown));
    cboChemName->setEditText(shown);
    SetBoxNormal(cboChemName);
}

bool frmChemProp::FillNameListFromTable(const std::string& nameText, DBAccess access)
{
    if (OpenChemTable(dBChemData, false))
        return FillNameList(nameText, access);
    ReportChemDBFailure(dBChemData, access);
    listIncomplete_ = true;
    return false;
}

void frmChemProp::CompleteNameList()
{
    if (!listIncomplete_)
        return;
    ReleaseGuard release(dBChemData);
    const QString shown = cboChemName->currentText();
    // The search that follows reports a table that still cannot be read.
    if (OpenChemTable(dBChemData, false))
        ReadNameList(std::nullopt);
    const QSignalBlocker block(cboChemName);
    cboChemName->setCurrentIndex(nameList_->RowOf(shown));
    cboChemName->setEditText(shown);
}

SeekResult frmChemProp::Search_ChemDB()
{
    HourglassGuard busy;
    CompleteNameList();
    // The found row stays current; the read lock is not kept while the user works.
    const SeekResult seek = FindChemName(dBChemData, BoxText(cboChemName), true);
    ChemNameFound = seek == SeekResult::Found;
    comparedRow_ = ChemNameFound ? dBChemData.Shown() : std::nullopt;
    return seek;
}

bool frmChemProp::CompareFields()
{
    HourglassGuard busy;
    ReleaseGuard release(dBChemData);
    auto same = [this](const std::string& text, const char* column) {
        return SameAsStored(dBChemData, column, NumericValue(text), text.empty());
    };
    // The type first; the window's type is worked out only when it matches.
    auto compare = [&] {
        if (!same(lblChemType->text().toStdString(), ChemTypeColumn))
            return false;
        const float type = CurrentType();
        return std::all_of(ChemColumns.begin(), ChemColumns.end(), [&](const ChemColumn& f) {
            return !FieldOfType(f, type) || same(BoxText(BoxOf(f)), f.column);
        });
    };
    SameAsDatabase = compare();
    return SameAsDatabase;
}

void frmChemProp::SetFormValues(bool writeUnitCaptions)
{
    // The type is read once, as a number, for everything that follows: its caption, its frame and
    // boxes, and (through the caption) the checks, the confirmation and the write.
    const TypeCell stored = ReadTypeCell(dBChemData);
    if (stored.caption)
        lblChemType->setText(Q(*stored.caption));
    for (const ChemColumn& f : ChemColumns)
        if (f.group == ChemGroup::HalfLife)
            if (auto hl = ColumnNumber(dBChemData, f.column))
                chkHL[size_t(f.index)]->setValue(IsNegligibleHalfLife(*hl) ? 1 : 0);
    StoredChemicalMode();

    if (stored.number)
        WorkingType = ToSingle(*stored.number).value_or(0);
    const float shownType = stored.Shown();
    ShowTypeFrame(int(shownType));
    for (const ChemColumn& f : ChemColumns)
        if (writeUnitCaptions && f.caption.sign != ChemSign::None && FieldOfType(f, shownType))
            CaptionOf(f)->setText(Q(SignCaption(f)));
    // A cell without a value empties its box, so that the row is never shown mixed with the
    // values of the chemical shown before; the row and its empty columns are reported.
    RowCells cells(dBChemData);
    std::string row;
    {
        // The read lock ends before a message about the row waits for the user.
        ReleaseGuard release(dBChemData);
        for (const ChemColumn& f : ChemColumns)
            if (FieldOfType(f, shownType)) {
                // A number cell shows as stored.
                if (cells.Number(f.column))
                    BoxOf(f)->setText(Q(ColumnText(dBChemData, f.column).value_or("")));
                else
                    BoxOf(f)->clear();
            }
        row = ColumnText(dBChemData, 0).value_or("");
    }
    cells.Report("chemical", ProgramSetup.ChemDBPath, row);
    NoteLoadedName();
}

void frmChemProp::ReloadFromTable(std::string_view code, const std::string& confirmedName,
                                  bool changedTable)
{
    RecordSet& rs = dBChemData;
    ReleaseGuard release(rs);
    const QString shownName = cboChemName->currentText();
    cboChemName->clear();
    cboChemName->setEditText(QString());

    const DBAccess access = changedTable ? DBAccess::ReadAfterWrite : DBAccess::Read;
    bool onRow = false;
    // A table whose names were read but whose row cannot be read again says so.
    bool read = FillNameListFromTable(std::string(), access);
    if (read) {
        const bool exact =
            code == dbop::ChemADD || code == dbop::ChemADD_R || code == dbop::ChemCHANGE;
        const SeekResult seek =
            exact || code == dbop::ChemDELETE
                ? rs.SeekName(confirmedName, exact ? NameMatch::Exact : NameMatch::IgnoreCase)
                : rs.SeekFirstNamed();
        if (seek == SeekResult::Failed) {
            ReportChemDBFailure(rs, access);
            read = false;
        }
        onRow = seek == SeekResult::Found;
    }
    // A table that cannot be read again leaves the window showing what it showed, under its name.
    if (!read)
        cboChemName->setEditText(shownName);

    if (onRow) {
        // The row is loaded as a pick loads it, the unit captions left as they are.
        if (auto name = ColumnText(rs, 0))
            cboChemName->setEditText(Q(*name));
        SetFormValues(false);
        return;
    }
    // Nothing to load: the window returns to stored-chemical mode with what it shows.
    StoredChemicalMode();
    lblChemType->setText(QString::fromStdString(PlainText(WorkingType)));
    if (IsChemType(WorkingType))
        ShowTypeFrame(int(WorkingType));
    for (size_t i = 0; i < ChemGroupSize(ChemGroup::HalfLife); ++i)
        chkHL[i]->setValue(IsNegligibleHalfLife(NumericValue(txtHL[i]->text().toStdString())) ? 1
                                                                                              : 0);
    NoteLoadedName();
}

SeekResult frmChemProp::FindExactName(const std::string& name)
{
    // A table that cannot be read is reported once while the window is open, not at every pick
    // or every leaving of the name box.
    CompleteNameList();
    const SeekResult seek = FindChemName(dBChemData, name, false, false);
    if (seek == SeekResult::Failed)
        readFailures_.Failed(dBChemData);
    return seek;
}

bool frmChemProp::TableReadable()
{
    return ::TableReadable(dBChemData, ReportChemDBFailure);
}

void frmChemProp::hideEvent(QHideEvent* event)
{
    readFailures_.WindowClosed();
    DialogBase::hideEvent(event);
}

SeekResult frmChemProp::ShowRowNamed(const std::string& name)
{
    HourglassGuard busy;
    ReleaseGuard release(dBChemData);
    const SeekResult seek = FindExactName(name);
    if (seek == SeekResult::Found)
        SetFormValues();
    return seek;
}

void frmChemProp::cboChemName_Click()
{
    SetBoxNormal(cboChemName);
    const std::string name = BoxText(cboChemName);
    if (name.empty())
        return;
    // A picked row that cannot be read, whose name does not tell it from another, or that is no
    // longer stored is not shown: the name of the shown row comes back, so its values are never
    // shown under another name.
    const SeekResult seek = ShowRowNamed(name);
    if (seek == SeekResult::Found)
        return;
    if (seek == SeekResult::Failed) {
        cboChemName->setEditText(Q(loadedName_));
    } else if (MayShowAnotherName(name)) {
        ReportNameNotShown("chemical", ProgramSetup.ChemDBPath, name);
        cboChemName->setEditText(Q(loadedName_));
    } else {
        // Another program deleted or renamed it since the list was read: the list is read again.
        {
            const HourglassGuard busy;
            ReleaseGuard release(dBChemData);
            FillNameListFromTable(loadedName_, DBAccess::Read);
        }
        ReportNameGone("chemical", ProgramSetup.ChemDBPath, name);
    }
}

void frmChemProp::cboChemName_LostFocus()
{
    // Only a name changed since the shown row was loaded loads a row, so edits made to the
    // shown chemical are not thrown away by merely passing through the name box. A list that
    // could not be read in full is read again all the same.
    const std::string name = BoxText(cboChemName);
    if (name == loadedName_) {
        CompleteNameList();
        return;
    }
    ShowRowNamed(name);
}

// ---------------------------------------------------------------------------------------------
// Checks

std::optional<float> frmChemProp::CheckNumber(QLineEdit* box, ChemZero zero, bool negativeRefused)
{
    if (!CheckNumberText(box))
        return std::nullopt;
    const std::optional<float> value = CheckNumberValue(box, !negativeRefused);
    if (value && zero != ChemZero::Accepted && *value == 0) {
        RefuseBox(box, MessageTable.TtlZeroNotPermitted,
                  zero == ChemZero::RefusedHalfLife ? MessageTable.MsgZeroHalfLife
                                                    : MessageTable.MsgZeroValue,
                  false);
        return std::nullopt;
    }
    return value;
}

CheckVerdict frmChemProp::CheckFields()
{
    const std::string name = BoxText(cboChemName);
    if (name.empty())
        return RefuseBox(cboChemName, MessageTable.TtlIncompleteField,
                         MessageTable.MsgFieldIncomplete, true);
    if (NameTooLong(cboChemName->currentText()))
        return RefuseBox(cboChemName, MessageTable.TtlNameTooLong, MessageTable.MsgNameTooLong,
                         false);
    // The boxes in table order; the type is settled when the first type box is reached, and
    // only the group of that type is checked.
    std::optional<float> type;
    for (const ChemColumn& f : ChemColumns) {
        if (f.group != ChemGroup::Common && f.group != ChemGroup::HalfLife) {
            if (!type)
                type = CurrentType();
            if (!FieldOfType(f, *type))
                continue;
        }
        QLineEdit* box = BoxOf(f);
        const std::optional<float> value = CheckNumber(box, f.input.zero, f.input.negativeRefused);
        if (!value || !CheckAfter(box, f.input.after, *value))
            return RefusedAt(box);
    }
    if (!IsChemType(type ? *type : CurrentType())) {
        // Only types 1, 2 and 3 can be computed or stored.
        WorkflowState.MsgAnswer = AnswerText(
            MsgBox(ChemTypeRuleText, MessageTable.StyleExclamation, MessageTable.TtlNotValidEntry));
        WorkflowState.FieldError = true;
        return RefusedAt(nullptr);
    }
    return {};
}

bool frmChemProp::CheckAfter(QLineEdit* box, ChemAfter after, float value)
{
    switch (after) {
    case ChemAfter::None:
        return true;
    case ChemAfter::AboveAbsoluteZero:
        // At or below absolute zero the air density of the chemical step has no value. The text's
        // number is compared, not its single: -273.15 itself is refused.
        if (ReadDouble(box->text()) <= -273.15) {
            RefuseBox(box, MessageTable.TtlOutsideBounds,
                      MsgDataTempAboveAbsoluteZero(ProgramSetup.DegreeSign), false);
            return false;
        }
        return true;
    case ChemAfter::LogKowRange:
        if (value < -3 || value > 12) {
            RefuseBox(box, MessageTable.TtlOutsideBounds, MessageTable.MsgLogKowRange, false);
            return false;
        }
        return true;
    }
    return true;
}

EmptyFields frmChemProp::CheckFieldsEmpty()
{
    EmptyFields empty;
    HourglassGuard busy;
    if (cboChemName->currentText().isEmpty())
        empty.name = empty.any = true;
    const float type = CurrentType();
    for (const ChemColumn& f : ChemColumns)
        if (FieldOfType(f, type) && BoxOf(f)->text().isEmpty())
            empty.any = true;
    ChemNameEmpty = empty.name;
    AnyFieldEmpty = empty.any;
    return empty;
}

// ---------------------------------------------------------------------------------------------
// Accepting

void frmChemProp::AssignVar()
{
    ChemParams.ChemName = BoxText(cboChemName);
    const float type = CurrentType();
    ChemParams.ChemType = type;
    for (const ChemColumn& f : ChemColumns)
        if (FieldOfType(f, type))
            AssignField(f, ChemParams, NumericValue(BoxText(BoxOf(f))));
    ChemParams.DataTempK = CelsiusToKelvin(ChemParams.DataTemp);
    EnvParams.Density[Air] = AirDensity(ChemParams.DataTempK);
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmChemProp::cmdCPOK_Click()
{
    WorkflowState.FieldError = false;
    HourglassGuard busy;
    WorkflowState.MsgAnswerContinue = "1";
    const bool passed = CheckFields().Passed();
    // The search and the comparison run whatever the checks found; a table that cannot be read
    // (reported) asks as a name not stored does.
    const bool sameAsDatabase = Search_ChemDB() == SeekResult::Found && CompareFields();
    const bool ask = passed && !sameAsDatabase;
    std::string answer = "1";
    if (ask) {
        RestorePointer();
        answer =
            AnswerText(MsgBox(MessageTable.MsgContinueWithoutSaving,
                              MessageTable.StyleQuestionOKCancel, MessageTable.TtlNotInDatabase));
        WorkflowState.MsgAnswerContinue = answer;
    }
    if (NumericValue(answer) == 1 && passed) {
        setResult(Accepted);
        hide();
        AssignVar();
        WorkflowState.DBOperation.clear();
    }
}

void frmChemProp::cdmCPCanc_Click()
{
    WorkflowState.RestoreFormValues = true;
    StoreRestoreChemProp(this);
    WorkflowState.DBOperation.clear();
    setResult(Rejected);
    hide();
}

void frmChemProp::cmdCPHelp_Click()
{
    Label1->SetGrey();
    cmdCPOK->setFocus();
    WorkflowState.HelpTopic = "CHEMPROP";
    ShowHelpViewer();
    ActivateAfterChild();
}

void frmChemProp::cmdNewChem_Click()
{
    HourglassGuard busy;
    const EmptyFields empty = CheckFieldsEmpty();
    auto newChemicalMode = [this] {
        lblChemType->hide();
        for (QRadioButton* o : optChemType) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
            o->show();
        }
        optChemType[0]->setChecked(true);
        optChemType_Click(0);
        ShowTypeFrame(1);
    };
    if (empty.name) {
        cboChemName->setFocus();
        newChemicalMode();
        return;
    }
    const bool sameAsDatabase = Search_ChemDB() == SeekResult::Found && CompareFields();
    if (!sameAsDatabase) {
        RestorePointer();
        const std::string answer =
            AnswerText(MsgBox(MessageTable.MsgClearWithoutSaving,
                              MessageTable.StyleQuestionOKCancel, MessageTable.TtlNotInDatabase));
        WorkflowState.MsgAnswer = answer;
        if (NumericValue(answer) == 2) {
            cboChemName->setFocus();
            return;
        }
        SetHourglass();
    }
    newChemicalMode();
    cboChemName->setEditText(QString());
    // The type label stays in step with the chosen option ("Type 1"), so that a later
    // activation, which shows the label, still shows a valid type.
    for (const ChemColumn& f : ChemColumns)
        BoxOf(f)->clear();
    for (OrlaCheckBox* c : chkHL)
        c->setValue(0);
    NoteLoadedName();
    cboChemName->setFocus();
}

void frmChemProp::cmdSave_Click()
{
    WorkflowState.FieldError = false;
    HourglassGuard busy;
    for (int i = 0; i < 3; ++i)
        if (optChemType[size_t(i)]->isVisibleTo(this) && optChemType[size_t(i)]->isChecked()) {
            lblChemType->setText(QString::number(i + 1));
            break;
        }
    if (!CheckFields().Passed() || !TableReadable())
        return;
    WorkflowState.DBOperation.clear();
    const SeekResult seek = Search_ChemDB();
    if (seek == SeekResult::Failed)
        return;
    if (seek == SeekResult::Found) {
        if (CompareFields()) {
            RestorePointer();
            WorkflowState.MsgAnswer =
                AnswerText(MsgBox(MessageTable.MsgChemExists, MessageTable.StyleExclamation,
                                  MessageTable.TtlCannotSaveChem));
            WorkflowState.DBOperation.clear();
        } else {
            WorkflowState.DBOperation = dbop::ChemSAVE;
            Label1->SetGrey();
            RestorePointer();
            ChemSaveTarget target(*this);
            ConfirmationReturned(frmDBMessage::Open(target));
            ActivateAfterChild();
        }
    } else {
        WorkflowState.DBOperation = dbop::ChemADD;
        Label1->SetGrey();
        RestorePointer();
        ConfirmationReturned(OpenConfirmation(dbop::ChemADD, cboChemName->currentText()));
        ActivateAfterChild();
    }
}

void frmChemProp::cmdDBDel_Click()
{
    const EmptyFields empty = CheckFieldsEmpty();
    if (empty.name) {
        cboChemName->setFocus();
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (optChemType[size_t(i)]->isVisibleTo(this) && optChemType[size_t(i)]->isChecked()) {
            lblChemType->setText(QString::number(i + 1));
            break;
        }
    if (!TableReadable())
        return;
    const SeekResult seek = Search_ChemDB();
    if (seek == SeekResult::Failed)
        return;
    if (seek == SeekResult::Found) {
        const std::string_view code = CompareFields() ? dbop::ChemDELETE_DB : dbop::ChemDELETE;
        WorkflowState.DBOperation = code;
        Label1->SetGrey();
        ConfirmationReturned(OpenConfirmation(code, cboChemName->currentText()));
        ActivateAfterChild();
        return;
    }
    WorkflowState.DBOperation = dbop::ChemDELETE_SIM;
    if (empty.any) {
        ReloadFromTable(dbop::ChemDELETE_SIM, std::string());
        return;
    }
    Label1->SetGrey();
    ConfirmationReturned(OpenConfirmation(dbop::ChemDELETE_SIM, cboChemName->currentText()));
    ActivateAfterChild();
}

DBOutcome frmChemProp::OpenConfirmation(std::string_view code, const QString& name)
{
    ChemConfirmation shown{std::string(code), name, lblChemType->text(), {}, comparedRow_};
    for (const ChemColumn& f : ChemColumns)
        shown.values.push_back(BoxOf(f)->text());
    return frmConfirmChem::Open(dBChemData, std::move(shown));
}

void frmChemProp::ConfirmationReturned(const DBOutcome& outcome)
{
    // Without a confirmation (the save-to-database dialog's Cancel) the strip stays grey.
    if (!outcome.confirmationClosed)
        return;
    if (!outcome.operation.empty()) {
        HourglassGuard busy;
        ReloadFromTable(outcome.operation, outcome.name.toStdString(), outcome.changedTable);
    }
    Label1->SetNormal();
}

// ---------------------------------------------------------------------------------------------
// Box reactions

void frmChemProp::txtHL_Change(int index)
{
    const size_t i = size_t(index);
    QLineEdit* box = txtHL[i];
    SetBoxNormal(box);
    const double v = NumericValue(BoxText(box));
    if (v > NegligibleHalfLife)
        KeptHalfLifeText[i].clear();
    if (IsNegligibleHalfLife(v)) {
        chkHL[i]->setValue(1);
        box->setText(Q(FormatPattern(NegligibleHalfLife, "Scientific")));
    } else {
        KeptHalfLifeText[i] = PlainText(v);
        chkHL[i]->setValue(0);
    }
}

QWidget* frmChemProp::FirstBoxOfType(int type) const
{
    // The box of the type's group that comes first in the table; none for any other type.
    for (const ChemColumn& f : ChemColumns)
        if (OfOneType(f) && FieldOfType(f, float(type)))
            return BoxOf(f);
    return nullptr;
}

void frmChemProp::chkHL_Click(int index)
{
    const size_t i = size_t(index);
    const int value = chkHL[i]->Value();
    if (value == 1) {
        KeptHalfLifeText[i] = BoxText(txtHL[i]);
        txtHL[i]->setText(Q(FormatPattern(NegligibleHalfLife, "Scientific")));
        if (i + 1 < txtHL.size()) {
            txtHL[i + 1]->setFocus();
        } else if (QWidget* next = FirstBoxOfType(WholeType(CurrentType()))) {
            next->setFocus();
        }
    } else if (value == 0) {
        txtHL[i]->setText(Q(KeptHalfLifeText[i]));
        txtHL[i]->setFocus();
    }
}

bool frmChemProp::KeyDown(QWidget* box, int keyCode)
{
    if (keyCode != KeyCodeUp && keyCode != KeyCodeDown)
        return false;
    const bool up = keyCode == KeyCodeUp;
    QWidget* target = nullptr;
    auto indexIn = [box](const auto& boxes) -> int {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == box)
                return int(i);
        return -1;
    };
    if (box == txtMolMass) {
        target = up ? static_cast<QWidget*>(cboChemName) : txtDataTemp;
    } else if (box == txtDataTemp) {
        target = up ? static_cast<QWidget*>(txtMolMass) : txtHL[0];
    } else if (int i = indexIn(txtHL); i >= 0) {
        if (up)
            target = i == 0 ? static_cast<QWidget*>(txtDataTemp) : txtHL[size_t(i - 1)];
        else
            target = size_t(i) + 1 < txtHL.size() ? txtHL[size_t(i + 1)]
                                                  : FirstBoxOfType(WholeType(CurrentType()));
    } else if (box == cmdDBDel) {
        target = up ? static_cast<QWidget*>(cmdSave) : cmdCPOK;
    } else {
        auto group = [&](const auto& boxes) {
            const int at = indexIn(boxes);
            if (at < 0)
                return false;
            const int last = int(boxes.size()) - 1;
            if (up)
                target = at == 0 ? static_cast<QWidget*>(txtHL.back()) : boxes[size_t(at - 1)];
            else
                target = at == last ? static_cast<QWidget*>(cmdSave) : boxes[size_t(at + 1)];
            return true;
        };
        if (!group(txtChemT1Data) && !group(txtChemT2Data) && !group(txtChemT3Data))
            return false;
    }
    if (target)
        target->setFocus();
    return true;
}
