#include "environment/frmEnvProp.h"

#include "common/compartmentcaptions.h"
#include "common/dbfailure.h"
#include "common/frmDBMessage.h"
#include "common/inputboxes.h"
#include "common/namescan.h"
#include "environment/envcolumns.h"
#include "environment/envlayout.h"
#include "environment/envsnapshot.h"
#include "environment/envtable.h"
#include "environment/frmConfirmEnv.h"
#include "help/helpviewers.h"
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
#include "widgets/comboenter.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace
{
constexpr int StyleOKCancelNoIcon = 1;

// The water-borne compartments (suspended particles, fish, sediment): without water they have
// no volume.
constexpr std::array<int, 3> WaterBorne{SuspendedParticles, Fish, Sediment};

bool IsWaterBorne(int compartment)
{
    return std::ranges::find(WaterBorne, compartment) != WaterBorne.end();
}
} // namespace

namespace
{

// What the save-to-database dialog saves from this window: the shown environment.
class EnvSaveTarget : public SaveTarget
{
public:
    explicit EnvSaveTarget(frmEnvProp& window) : window_(window) {}
    QString Title() const override { return QStringLiteral("Environment Database Message"); }
    QString Explanation() const override
    {
        return QStringLiteral("The environment you have selected to save is in the\n\rEnvironment "
                              "Database, however one or more of the \n\renvironment properties "
                              "differ from those in the database.");
    }
    QString ChangeCaption() const override
    {
        return "CHANGE the properties of " + window_.cboEnvName->currentText() +
               " in the database.";
    }
    QString RenameCaption() const override
    {
        return QStringLiteral("RENAME this environment and add to the database.");
    }
    DBOutcome SaveChanged() override
    {
        WorkflowState.DBOperation = dbop::EnvCHANGE;
        return window_.OpenConfirmation(dbop::EnvCHANGE, window_.cboEnvName->currentText());
    }
    bool LookUpName(const std::string& name, bool& found) override
    {
        RecordSet& rows = window_.dBEnvData;
        ReleaseGuard release(rows);
        // The shared field of the duplicate scan: false before it, true at a match.
        WorkflowState.EnvNameFound = false;
        const bool read = SeekNameToSave(rows, ProgramSetup.EnvDBPath, EnvTable, name, found);
        WorkflowState.EnvNameFound = found;
        if (!read)
            ReportEnvDBFailure(rows, DBAccess::Read);
        return read;
    }
    DBOutcome SaveRenamed(const std::string& name) override
    {
        WorkflowState.DBOperation = dbop::EnvADD_R;
        WorkflowState.NewEnvName = name;
        return window_.OpenConfirmation(dbop::EnvADD_R, Q(name));
    }

private:
    frmEnvProp& window_;
};

} // namespace

frmEnvProp::frmEnvProp() : readFailures_(ReportEnvDBFailure)
{
    BuildControls();
    ConnectHandlers();
    SetCancelHandler([this] { cmdEP_Canc_Click(); });
    SetTabOrder();
}

void frmEnvProp::BuildControls()
{
    SetSizeTwips(7830, 6585);
    BuildNameRow();
    BuildGroupFrames();
    BuildFixedDensities();
    for (const EnvColumn& c : EnvColumns)
        BuildColumnRow(c);
    BuildButtons();
}

void frmEnvProp::BuildNameRow()
{
    Label1 = new TitleStrip(QStringLiteral("Environmental Properties"), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, 0, 8055, 255);
    RegisterHelpStrip("ENVPROP", Label1);

    Label25 = controls::MakeLabel(this, QStringLiteral("Environment Name"), 120, 480, 1695, 375);
    Label25->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cboEnvName = new QComboBox(this);
    cboEnvName->setFont(Label25->font());
    cboEnvName->setEditable(true);
    cboEnvName->setCompleter(nullptr);
    cboEnvName->setInsertPolicy(QComboBox::NoInsert);
    PlaceTwips(cboEnvName, 1800, 420, 3375, 315);
    cmdNewEnvP =
        controls::MakeButton(this, QStringLiteral("&New Environment"), false, 5760, 420, 1935, 375);
}

void frmEnvProp::BuildGroupFrames()
{
    Frame1 = controls::MakeFrame(this, QStringLiteral("Volume"), true, 120, 840, 3735, 3015);
    Frame2 = controls::MakeFrame(this, QStringLiteral("Density"), true, 3960, 840, 3735, 3015);
    Frame5 = controls::MakeFrame(this, QStringLiteral("Advective Flow Residence Times (h)"), true,
                                 120, 3960, 3735, 1695);
    Frame3 = controls::MakeFrame(this, QStringLiteral("Organic Carbon (g/g)"), true, 3960, 3960,
                                 3735, 1965);
}

namespace
{
// The rows of every frame (twips): 360 apart, from 360 (from 480 in the residence-time frame), the
// caption at 360 and the box at 2400.
int RowTop(EnvGroup group, int row)
{
    return (group == EnvGroup::ResTime ? 480 : 360) + 360 * row;
}
void MakeRowCaption(QGroupBox* frame, const QString& caption, int top)
{
    controls::MakeLabel(frame, caption, 360, top, 1695, 255);
}
} // namespace

void frmEnvProp::BuildFixedDensities()
{
    // The air and water densities, in their compartments' rows of the density frame.
    const std::array<QString, 7>& rows = CompartmentCaptions();
    for (auto [label, compartment] : {std::pair{&Label14, Air}, std::pair{&Label15, Water}}) {
        const int row = RowOfCompartment(compartment);
        const int top = RowTop(EnvGroup::Dens, row);
        MakeRowCaption(Frame2, rows[size_t(row)], top);
        *label = controls::MakeLabel(Frame2, QStringLiteral("###"), 2400, top, 975, 255);
    }
}

template <class Self> auto& frmEnvProp::BoxIn(Self& self, const EnvColumn& column)
{
    return ControlOf(column, self.txtVol, self.txtDens, self.txtOC, self.txtResTime);
}

void frmEnvProp::BuildColumnRow(const EnvColumn& column)
{
    QGroupBox* frame = ForGroup(column.group, Frame1, Frame2, Frame3, Frame5);
    const int top = RowTop(column.group, RowOf(column));
    MakeRowCaption(frame, envui::RowCaption(column), top);
    BoxIn(*this, column) = controls::MakeBox(frame, 2400, top, 975, 285);
}

void frmEnvProp::BuildButtons()
{
    Frame4 = controls::MakeFrame(this, QStringLiteral("Database Operations"), true, 120, 5760, 3735,
                                 735);
    cmdEPSave = controls::MakeButton(Frame4, QStringLiteral("&Save"), false, 540, 240, 1095, 375);
    cmdEPDelete =
        controls::MakeButton(Frame4, QStringLiteral("&Delete"), false, 1860, 240, 1095, 375);

    cmdEPOK = controls::MakeButton(this, QStringLiteral("O&K"), true, 3960, 6120, 1095, 375);
    cmdEPOK->setDefault(true);
    cmdEP_Canc = controls::MakeButton(this, QStringLiteral("&Cancel"), true, 5280, 6120, 1095, 375);
    cmdEP_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 6600, 6120, 1095, 375);
}

void frmEnvProp::ConnectHandlers()
{
    connect(cmdEPOK, &QPushButton::clicked, this, &frmEnvProp::cmdEPOK_Click);
    connect(cmdEP_Canc, &QPushButton::clicked, this, &frmEnvProp::cmdEP_Canc_Click);
    connect(cmdEP_Help, &QPushButton::clicked, this, &frmEnvProp::cmdEP_Help_Click);
    connect(cmdNewEnvP, &QPushButton::clicked, this, &frmEnvProp::cmdNewEnvP_Click);
    connect(cmdEPSave, &QPushButton::clicked, this, &frmEnvProp::cmdEPSave_Click);
    connect(cmdEPDelete, &QPushButton::clicked, this, &frmEnvProp::cmdEPDelete_Click);
    connect(cboEnvName, &QComboBox::activated, this, &frmEnvProp::cboEnvName_Click);
    // The window's filter first: filters run latest first, so the name box's own rules act
    // before the window handles leaving it.
    cboEnvName->installEventFilter(this);
    PressOnEnter(cboEnvName, cmdEPOK);
    NoPickOnLeaving(cboEnvName);
    KeepEntryOnText(cboEnvName);
    connect(cboEnvName, &QComboBox::editTextChanged, this, &frmEnvProp::cboEnvName_Change);
    // Each box's change handler of its group; the window watches its arrow keys and leaving.
    for (const EnvColumn& c : EnvColumns) {
        void (frmEnvProp::*change)(int) = &frmEnvProp::txtVol_Change;
        switch (c.group) {
        case EnvGroup::Vol:
            break;
        case EnvGroup::Dens:
            change = &frmEnvProp::txtDens_Change;
            break;
        case EnvGroup::OC:
            change = &frmEnvProp::txtOC_Change;
            break;
        case EnvGroup::ResTime:
            change = &frmEnvProp::txtResTime_Change;
            break;
        }
        const int i = c.index;
        connect(BoxOf(c), &QLineEdit::textChanged, this, [this, change, i] { (this->*change)(i); });
        BoxOf(c)->installEventFilter(this);
    }
}

void frmEnvProp::SetTabOrder()
{
    // Tab goes as the arrow keys do: down the left column of frames (volumes, residence times),
    // then the right one (densities, organic carbon).
    std::vector<QWidget*> tabOrder{cboEnvName, cmdNewEnvP};
    for (EnvGroup group : {EnvGroup::Vol, EnvGroup::ResTime, EnvGroup::Dens, EnvGroup::OC})
        for (const EnvColumn& c : EnvColumns)
            if (c.group == group)
                tabOrder.push_back(BoxOf(c));
    tabOrder.insert(tabOrder.end(), {cmdEPSave, cmdEPDelete, cmdEPOK, cmdEP_Canc, cmdEP_Help});
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void frmEnvProp::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    WorkflowState.DBOperation.clear();
    WorkflowState.FieldError = false;
    envui::SetVolumeDensityTitles(Frame1, Frame2);
    CentreOnScreen();

    HourglassGuard hourglass;
    const bool read = FillNameList();
    readFailures_.SetReported(!read);
    ReportNamesNotText("environment", ProgramSetup.EnvDBPath, dBEnvData.Names().NotTextCount());
    cboEnvName->setEditText(cboEnvName->itemText(0));
    // The first row whose name is a text is shown, read as a pick reads it, when it can be read,
    // also when a later one could not.
    if (dBEnvData.SeekFirstNamed() == SeekResult::Found)
        SetFormValues_EP();
    else
        ShowFixedDensities();
    NoteLoadedName();
    WorkflowState.StoreFormValues = true;
    StoreRestoreEnvProp(this);
}

int frmEnvProp::ShowModal()
{
    // Loaded first (list, first row, snapshot) when it is not loaded, so that the air density
    // shown is the chemical step's.
    Form_Load();
    Label14->setText(QString::fromStdString(AirDensityCaption(EnvParams.Density[Air])));
    return DialogBase::ShowModal();
}

void frmEnvProp::Activate()
{
    cmdEPOK->setFocus();
}

QLineEdit* frmEnvProp::BoxOf(const EnvColumn& column) const
{
    return BoxIn(*this, column);
}

// --- Table access ------------------------------------------------------------------------------

bool frmEnvProp::FillNameList(DBAccess access)
{
    cboEnvName->clear();
    QStringList names;
    const bool read = ReadEnvNames(dBEnvData, names, access);
    cboEnvName->addItems(names);
    cboEnvName->setEditText(QString());
    listIncomplete_ = !read;
    return read;
}

void frmEnvProp::CompleteNameList()
{
    if (!listIncomplete_)
        return;
    ReleaseGuard release(dBEnvData);
    QStringList names;
    if (!ReadEnvNames(dBEnvData, names, std::nullopt))
        return; // the search that follows reports the table
    const QSignalBlocker block(cboEnvName);
    const QString shown = cboEnvName->currentText();
    cboEnvName->clear();
    cboEnvName->addItems(names);
    cboEnvName->setEditText(shown);
    listIncomplete_ = false;
}

SeekResult frmEnvProp::Search_EnvDB()
{
    HourglassGuard hourglass;
    CompleteNameList();
    const SeekResult seek = FindEnvName(dBEnvData, cboEnvName->currentText(), true);
    EnvFound = seek == SeekResult::Found;
    comparedRow_ = EnvFound ? dBEnvData.Shown() : std::nullopt;
    return seek;
}

bool frmEnvProp::CompareFields()
{
    HourglassGuard hourglass;
    ReleaseGuard release(dBEnvData);
    SameAsDB = std::all_of(EnvColumns.begin(), EnvColumns.end(), [this](const EnvColumn& c) {
        const QString text = BoxOf(c)->text();
        return SameAsStored(dBEnvData, c.name, ReadDouble(text), text.isEmpty());
    });
    return SameAsDB;
}

// The air and water densities, which belong to the chemical's temperature and to water, not to
// the environment.
void frmEnvProp::ShowFixedDensities()
{
    Label14->setText(QString::fromStdString(AirDensityRowCaption(EnvParams.Density[Air])));
    Label15->setText(QStringLiteral("1000"));
}

void frmEnvProp::SetFormValues_EP()
{
    ShowFixedDensities();
    ShowRowValues();
}

void frmEnvProp::ShowRowValues(bool noWaterRule)
{
    if (dBEnvData.EndOfTable())
        return; // no row: the boxes keep their texts
    // A cell without a number empties its box, so that the row is never shown mixed with the
    // values of the environment shown before; the row and its empty columns are reported.
    RowCells cells(dBEnvData);
    QString row;
    {
        // The read lock ends before a message about the row waits for the user.
        ReleaseGuard release(dBEnvData);
        for (const EnvColumn& c : EnvColumns) {
            if (const std::optional<double> v = cells.Number(c.name))
                BoxOf(c)->setText(StoredValueText(*v));
            else
                BoxOf(c)->clear();
        }
        row = CurrentEnvName(dBEnvData).value_or(QString());
    }
    cells.Report("environment", ProgramSetup.EnvDBPath, row.toStdString());
    // The loaded water volume decides which water-borne boxes can be typed into, and is the
    // volume that leaving the water box compares with.
    PrevWaterVolume = ReadSingle(VolumeBox(Water)->text());
    for (int c : WaterBorne)
        VolumeBox(c)->setEnabled(PrevWaterVolume != 0);
    if (PrevWaterVolume == 0 && noWaterRule)
        ApplyNoWater();
    NoteLoadedName();
}

void frmEnvProp::ReloadFromTable(std::string_view code, const QString& name, bool changedTable)
{
    RecordSet& rs = dBEnvData;
    ReleaseGuard release(rs);
    const QString shownName = cboEnvName->currentText();
    // A table that cannot be read again leaves the window showing what it showed, under its name.
    auto keepShown = [this, &shownName] {
        cboEnvName->setEditText(shownName);
        NoteLoadedName();
    };
    const DBAccess access = changedTable ? DBAccess::ReadAfterWrite : DBAccess::Read;
    if (!FillNameList(access)) {
        keepShown();
        return;
    }
    // The stored values come back for the row named exactly as confirmed; after "EnvDELETE" for
    // the row the search found, whatever the letter case of the name typed.
    const bool exact = code == dbop::EnvADD || code == dbop::EnvADD_R || code == dbop::EnvCHANGE;
    const SeekResult seek =
        exact || code == dbop::EnvDELETE
            ? rs.SeekName(name.toStdString(), exact ? NameMatch::Exact : NameMatch::IgnoreCase)
            : rs.SeekFirstNamed();
    if (seek == SeekResult::Failed) {
        ReportEnvDBFailure(rs, access);
        keepShown();
        return;
    }
    if (seek == SeekResult::Found) {
        cboEnvName->setEditText(CurrentEnvName(rs).value_or(QString()));
        // The stored row is shown as stored, without the no-water rule.
        ShowRowValues(false);
    }
    NoteLoadedName();
}

void frmEnvProp::NoteLoadedName()
{
    loadedName_ = cboEnvName->currentText();
}

void frmEnvProp::AssignValues()
{
    EnvParams.EnvName = cboEnvName->currentText().toStdString();
    EnvParams.Density[Air] = AirDensityOfCaption(Label14->text().toStdString());
    EnvParams.Density[Water] = ReadSingle(Label15->text());
    for (const EnvColumn& c : EnvColumns)
        FieldOf(c, EnvParams) = ReadSingle(BoxOf(c)->text());
}

// --- Input rules -------------------------------------------------------------------------------

CheckVerdict frmEnvProp::CheckName()
{
    const QString name = cboEnvName->currentText();
    if (name.isEmpty())
        return RefuseBox(cboEnvName, MessageTable.TtlIncompleteField,
                         MessageTable.MsgFieldIncomplete, true);
    if (NameTooLong(name))
        return RefuseBox(cboEnvName, MessageTable.TtlNameTooLong, MessageTable.MsgNameTooLong,
                         false);
    return {};
}

std::optional<float> frmEnvProp::CheckVolume(const EnvColumn& column)
{
    QLineEdit* box = BoxOf(column);
    const QString text = box->text();
    const bool noWater = ReadSingle(VolumeBox(Water)->text()) == 0;
    const bool excused = IsWaterBorne(column.slot) && noWater;
    // An empty aerosol volume is not refused as empty: it is not a number.
    if (text.isEmpty() && column.slot != Aerosol && !excused) {
        RefuseBox(box, MessageTable.TtlIncompleteField, MessageTable.MsgFieldIncomplete, true);
        return std::nullopt;
    }
    if (!IsNumericText(text) && !excused) {
        RefuseBox(box, MessageTable.TtlNonNumeric, MessageTable.MsgNonNumeric, false);
        return std::nullopt;
    }
    return CheckNumberValue(box);
}

// Residence times and densities: a positive number; zero is refused with `zeroMessage`.
std::optional<float> frmEnvProp::CheckPositive(QLineEdit* box, const std::string& zeroMessage)
{
    if (!CheckNumberText(box))
        return std::nullopt;
    const std::optional<float> value = CheckNumberValue(box);
    if (value && *value == 0) {
        RefuseBox(box, MessageTable.TtlZeroNotPermitted, zeroMessage, false);
        return std::nullopt;
    }
    return value;
}

// Organic carbon and lipid fractions: a number from 0 to 1.
std::optional<float> frmEnvProp::CheckFraction(QLineEdit* box, float before)
{
    if (!CheckNumberText(box))
        return std::nullopt;
    const QString text = box->text();
    const std::string* message = nullptr;
    float v = 0;
    if (ReadFails(text)) {
        // A number beyond the double range cannot be read: the number read before this box
        // (`before`) chooses the message.
        message = (before < 0 || before > 1) ? &MessageTable.MsgOrgCarbon
                                             : &MessageTable.MsgExponentTooLarge;
    } else {
        v = ReadSingle(text);
        WorkflowState.TestValue = v;
        if (AboveSingleBound(v))
            message = &MessageTable.MsgExponentTooLarge;
        else if (BelowSingleBound(v))
            message = v < 0 ? &MessageTable.MsgOrgCarbon : &MessageTable.MsgExponentTooLarge;
        else if (v < 0 || v > 1)
            message = &MessageTable.MsgOrgCarbon;
    }
    if (message) {
        RefuseBox(box, MessageTable.TtlNotValidEntry, *message, false);
        return std::nullopt;
    }
    return v;
}

std::optional<float> frmEnvProp::CheckColumn(const EnvColumn& column, float before)
{
    switch (InputOf(column)) {
    case EnvInput::Volume:
        return CheckVolume(column);
    case EnvInput::ResidenceTime:
        return CheckPositive(BoxOf(column), MessageTable.MsgZeroResTime);
    case EnvInput::Density:
        return CheckPositive(BoxOf(column), MessageTable.MsgZeroValue);
    case EnvInput::Fraction:
        return CheckFraction(BoxOf(column), before);
    }
    return before;
}

CheckVerdict frmEnvProp::CheckGroup(EnvGroup group, float& read)
{
    for (const EnvColumn& c : EnvColumns) {
        if (c.group != group)
            continue;
        const std::optional<float> value = CheckColumn(c, read);
        if (!value)
            return RefusedAt(BoxOf(c));
        read = *value;
    }
    return {};
}

CheckVerdict frmEnvProp::CheckAirVolume()
{
    QLineEdit* box = VolumeBox(Air);
    const float air = ReadSingle(box->text());
    WorkflowState.TestValue = air;
    if (air == 0)
        return RefuseBox(box, MessageTable.TtlZeroNotPermitted, MessageTable.MsgZeroValue, false);
    return {};
}

CheckVerdict frmEnvProp::CheckSoilOrWater()
{
    QLineEdit* water = VolumeBox(Water);
    QLineEdit* soil = VolumeBox(Soil);
    if (ReadSingle(water->text()) != 0 || ReadSingle(soil->text()) != 0)
        return {};
    water->clear();
    soil->clear();
    SetBoxHighlighted(water);
    SetBoxHighlighted(soil);
    WorkflowState.MsgAnswer =
        AnswerText(MsgBox(MessageTable.MsgSoilWaterVolZero, MessageTable.StyleExclamation,
                          MessageTable.TtlZeroNotPermitted));
    FocusBox(water);
    WorkflowState.FieldError = true;
    return RefusedAt(water);
}

CheckVerdict frmEnvProp::CheckFields()
{
    // The volumes and the rules across them, then the residence times, densities and fractions;
    // the first refusal ends the check. Each group hands the number its last box read to the
    // next: the first fraction takes its message from the last density.
    float read = 0;
    CheckVerdict verdict = CheckName();
    if (verdict.Passed())
        verdict = CheckGroup(EnvGroup::Vol, read);
    if (verdict.Passed())
        verdict = CheckAirVolume();
    if (verdict.Passed())
        verdict = CheckSoilOrWater();
    for (EnvGroup group : {EnvGroup::ResTime, EnvGroup::Dens, EnvGroup::OC})
        if (verdict.Passed())
            verdict = CheckGroup(group, read);
    return verdict;
}

EmptyFields frmEnvProp::CheckFieldsEmpty()
{
    EmptyFields empty;
    HourglassGuard hourglass;
    if (cboEnvName->currentText().isEmpty())
        empty.name = empty.any = true;
    for (const EnvColumn& c : EnvColumns)
        if (BoxOf(c)->text().isEmpty())
            empty.any = true;
    AnyFieldEmpty = empty.any;
    NameEmpty = empty.name;
    return empty;
}

// The no-water rule without its condition: no water, so no suspended particles, fish or
// sediment.
void frmEnvProp::ApplyNoWater()
{
    PrevWaterVolume = 0;
    for (int c : WaterBorne) {
        VolumeBox(c)->setText(QStringLiteral("0"));
        VolumeBox(c)->setEnabled(false);
    }
}

QLineEdit* frmEnvProp::VolumeBox(int compartment) const
{
    return txtVol[VolumeIndex(compartment)];
}

void frmEnvProp::txtVol_LostFocus(int Index)
{
    if (size_t(Index) != VolumeIndex(Water))
        return;
    const float water = ReadSingle(VolumeBox(Water)->text());
    if (water == 0) {
        ApplyNoWater();
        return;
    }
    if (PrevWaterVolume == 0) {
        for (int c : WaterBorne) {
            VolumeBox(c)->setEnabled(true);
            VolumeBox(c)->clear();
        }
    }
    PrevWaterVolume = water;
}

void frmEnvProp::cboEnvName_Change()
{
    SetBoxNormal(cboEnvName);
}
void frmEnvProp::txtVol_Change(int Index)
{
    SetBoxNormal(txtVol[size_t(Index)]);
}
void frmEnvProp::txtDens_Change(int Index)
{
    SetBoxNormal(txtDens[size_t(Index)]);
}
void frmEnvProp::txtOC_Change(int Index)
{
    SetBoxNormal(txtOC[size_t(Index)]);
}
void frmEnvProp::txtResTime_Change(int Index)
{
    SetBoxNormal(txtResTime[size_t(Index)]);
}

void frmEnvProp::FocusBox(QWidget* box)
{
    box->setFocus();
}

// --- Commands ----------------------------------------------------------------------------------

void frmEnvProp::cmdEPOK_Click()
{
    WorkflowState.FieldError = false;
    HourglassGuard hourglass;
    WorkflowState.MsgAnswerContinue = "1";
    // With no water there are no suspended particles, fish or sediment, also when the water box
    // still has the focus (Enter presses O&K without leaving it).
    if (ReadSingle(VolumeBox(Water)->text()) == 0)
        ApplyNoWater();
    const bool passed = CheckFields().Passed();
    // The search and the comparison run whatever the checks found; a table that cannot be read
    // (reported) asks as a name not stored does.
    const bool sameAsDatabase = Search_EnvDB() == SeekResult::Found && CompareFields();
    const bool ask = passed && !sameAsDatabase;
    std::string answer = "1";
    if (ask) {
        answer =
            AnswerText(MsgBox(MessageTable.MsgContinueWithoutSaving,
                              MessageTable.StyleQuestionOKCancel, MessageTable.TtlNotInDatabase));
        WorkflowState.MsgAnswerContinue = answer;
    }
    if (NumericValue(answer) != 1 || !passed)
        return;
    setResult(Accepted);
    hide();
    AssignValues();
    WorkflowState.DBOperation.clear();
}

void frmEnvProp::cmdEP_Canc_Click()
{
    WorkflowState.RestoreFormValues = true;
    StoreRestoreEnvProp(this);
    // The restored water volume decides again which water-borne boxes can be typed into.
    PrevWaterVolume = ReadSingle(VolumeBox(Water)->text());
    for (int c : WaterBorne)
        VolumeBox(c)->setEnabled(PrevWaterVolume != 0);
    WorkflowState.DBOperation.clear();
    setResult(Rejected);
    hide();
}

void frmEnvProp::cmdEP_Help_Click()
{
    Label1->SetGrey();
    cmdEPOK->setFocus();
    WorkflowState.HelpTopic = "ENVPROP";
    ShowHelpViewer();
    ActivateAfterChild();
}

void frmEnvProp::cmdNewEnvP_Click()
{
    SetHourglass();
    if (CheckFieldsEmpty().name) {
        RestorePointer();
        cboEnvName->setFocus();
        return;
    }
    SetHourglass();
    const bool found = Search_EnvDB() == SeekResult::Found;
    RestorePointer();
    std::string answer = "1";
    if (found) {
        if (!CompareFields())
            answer = AnswerText(MsgBox(MessageTable.MsgClearWithoutSaving,
                                       MessageTable.StyleQuestionOKCancel,
                                       MessageTable.TtlNotInDatabase));
    } else {
        answer = AnswerText(MsgBox(MessageTable.MsgClearWithoutSaving, StyleOKCancelNoIcon,
                                   MessageTable.TtlNotInDatabase));
    }
    WorkflowState.MsgAnswer = answer;
    if (NumericValue(answer) == 2) {
        cboEnvName->setFocus();
        return;
    }
    cboEnvName->setEditText(QString());
    cboEnvName->setFocus();
    for (QLineEdit* box : txtVol) {
        box->clear();
        box->setEnabled(true);
    }
    for (QLineEdit* box : txtResTime)
        box->clear();
    // Both fixed densities stay shown, so an environment typed in never stores densities of 0.
    ShowFixedDensities();
    for (QLineEdit* box : txtDens)
        box->clear();
    for (QLineEdit* box : txtOC)
        box->clear();
    NoteLoadedName();
}

void frmEnvProp::cmdEPSave_Click()
{
    WorkflowState.FieldError = false;
    HourglassGuard hourglass;
    if (ReadSingle(VolumeBox(Water)->text()) == 0)
        ApplyNoWater();
    if (!CheckFields().Passed() || !TableReadable())
        return;
    WorkflowState.DBOperation.clear();
    const SeekResult seek = Search_EnvDB();
    if (seek == SeekResult::Failed)
        return;
    if (seek == SeekResult::Found) {
        if (CompareFields()) {
            WorkflowState.MsgAnswer =
                AnswerText(MsgBox(MessageTable.MsgEnvExists, MessageTable.StyleExclamation,
                                  MessageTable.TtlCannotSaveEnv));
            WorkflowState.DBOperation.clear();
            return;
        }
        WorkflowState.DBOperation = dbop::EnvSAVE;
        Label1->SetGrey();
        EnvSaveTarget target(*this);
        ConfirmationReturned(frmDBMessage::Open(target));
    } else {
        WorkflowState.DBOperation = dbop::EnvADD;
        Label1->SetGrey();
        ConfirmationReturned(OpenConfirmation(dbop::EnvADD, cboEnvName->currentText()));
    }
    ActivateAfterChild();
}

void frmEnvProp::cmdEPDelete_Click()
{
    const EmptyFields empty = CheckFieldsEmpty();
    if (empty.name) {
        cboEnvName->setFocus();
        RestorePointer();
        return;
    }
    if (!TableReadable())
        return;
    const SeekResult seek = Search_EnvDB();
    if (seek == SeekResult::Failed)
        return;
    if (seek == SeekResult::Found) {
        const std::string_view code = CompareFields() ? dbop::EnvDELETE_DB : dbop::EnvDELETE;
        WorkflowState.DBOperation = code;
        Label1->SetGrey();
        ConfirmationReturned(OpenConfirmation(code, cboEnvName->currentText()));
    } else {
        WorkflowState.DBOperation = dbop::EnvDELETE_SIM;
        if (empty.any) {
            ReloadFromTable(dbop::EnvDELETE_SIM);
            return;
        }
        Label1->SetGrey();
        ConfirmationReturned(OpenConfirmation(dbop::EnvDELETE_SIM, cboEnvName->currentText()));
    }
    ActivateAfterChild();
}

DBOutcome frmEnvProp::OpenConfirmation(std::string_view code, const QString& name)
{
    EnvConfirmation shown{std::string(code), name, Label14->text(), Label15->text(), {}, {}};
    shown.row = comparedRow_;
    for (const EnvColumn& c : EnvColumns)
        shown.values.push_back(BoxOf(c)->text());
    return frmConfirmEnv::Open(dBEnvData, std::move(shown));
}

void frmEnvProp::ConfirmationReturned(const DBOutcome& outcome)
{
    // Without a confirmation (the save-to-database dialog's Cancel) the strip stays grey.
    if (!outcome.confirmationClosed)
        return;
    if (!outcome.operation.empty()) {
        HourglassGuard hourglass;
        ReloadFromTable(outcome.operation, outcome.name, outcome.changedTable);
    }
    Label1->SetNormal();
}

void frmEnvProp::cboEnvName_Click()
{
    SetBoxNormal(cboEnvName);
    const QString name = cboEnvName->currentText();
    if (name.isEmpty())
        return;
    HourglassGuard hourglass;
    // A picked row that cannot be read, whose name does not tell it from another, or that is no
    // longer stored is not shown: the name of the shown row comes back, so its values are never
    // shown under another name.
    const SeekResult seek = FindExactName(name);
    if (seek == SeekResult::Found) {
        SetFormValues_EP();
        return;
    }
    if (seek == SeekResult::Failed) {
        cboEnvName->setEditText(loadedName_);
    } else if (MayShowAnotherName(name.toStdString())) {
        ReportNameNotShown("environment", ProgramSetup.EnvDBPath, name.toStdString());
        cboEnvName->setEditText(loadedName_);
    } else {
        // Another program deleted or renamed it since the list was read: the list is read again.
        {
            ReleaseGuard release(dBEnvData);
            FillNameList(DBAccess::Read);
            cboEnvName->setEditText(loadedName_);
        }
        ReportNameGone("environment", ProgramSetup.EnvDBPath, name.toStdString());
    }
}

void frmEnvProp::cboEnvName_LostFocus()
{
    // Only a name changed since the shown row was loaded loads a row, so edits made to the
    // shown environment are not thrown away by merely passing through the name box.
    // A list that could not be read in full is read again all the same.
    if (cboEnvName->currentText() == loadedName_) {
        CompleteNameList();
        return;
    }
    HourglassGuard hourglass;
    if (FindExactName(cboEnvName->currentText()) == SeekResult::Found)
        SetFormValues_EP();
}

SeekResult frmEnvProp::FindExactName(const QString& name)
{
    // A table that cannot be read is reported once while the window is open, not at every pick
    // or every leaving of the name box.
    CompleteNameList();
    const SeekResult seek = FindEnvName(dBEnvData, name, false, false);
    if (seek == SeekResult::Failed)
        readFailures_.Failed(dBEnvData);
    return seek;
}

bool frmEnvProp::TableReadable()
{
    return ::TableReadable(dBEnvData, ReportEnvDBFailure);
}

void frmEnvProp::hideEvent(QHideEvent* event)
{
    readFailures_.WindowClosed();
    DialogBase::hideEvent(event);
}

// --- Arrow keys --------------------------------------------------------------------------------

namespace
{
// Moves the focus from `order[from]` one step up or down, passing over disabled boxes.
void StepFocus(const std::vector<QWidget*>& order, size_t from, bool down)
{
    size_t i = from;
    while (down ? i + 1 < order.size() : i > 0) {
        i = down ? i + 1 : i - 1;
        if (order[i]->isEnabled()) {
            order[i]->setFocus();
            return;
        }
    }
}

// An arrow key in box `index` of `boxes`: the focus steps through the group before, the boxes
// and the control after them.
template <class Before, class Boxes>
void StepInGroup(const Before& before, const Boxes& boxes, QWidget* after, int index, int keyCode)
{
    if (keyCode != KeyCodeUp && keyCode != KeyCodeDown)
        return;
    std::vector<QWidget*> order(before.begin(), before.end());
    order.insert(order.end(), boxes.begin(), boxes.end());
    order.push_back(after);
    StepFocus(order, size_t(index) + before.size(), keyCode == KeyCodeDown);
}
} // namespace

void frmEnvProp::txtVol_KeyDown(int Index, int KeyCode)
{
    if (KeyCode != KeyCodeUp && KeyCode != KeyCodeDown)
        return;
    const bool down = KeyCode == KeyCodeDown;
    // Without water, Down passes over the water-borne volumes: from the water volume to the soil
    // volume, and from that to the residence times.
    const bool waterIsZeroText = VolumeBox(Water)->text() == QStringLiteral("0");
    if (down && size_t(Index) == VolumeIndex(Water)) {
        if (waterIsZeroText) {
            VolumeBox(Soil)->setFocus();
        } else {
            VolumeBox(SuspendedParticles)->setEnabled(true);
            VolumeBox(SuspendedParticles)->setFocus();
        }
        return;
    }
    if (down && size_t(Index) == VolumeIndex(Soil) && waterIsZeroText) {
        txtResTime[0]->setFocus();
        return;
    }
    StepInGroup(std::array<QWidget*, 1>{cboEnvName}, txtVol, txtResTime[0], Index, KeyCode);
}

void frmEnvProp::txtResTime_KeyDown(int Index, int KeyCode)
{
    StepInGroup(txtVol, txtResTime, txtDens[0], Index, KeyCode);
}

void frmEnvProp::txtDens_KeyDown(int Index, int KeyCode)
{
    StepInGroup(txtResTime, txtDens, txtOC[0], Index, KeyCode);
}

void frmEnvProp::txtOC_KeyDown(int Index, int KeyCode)
{
    StepInGroup(txtDens, txtOC, cmdEPSave, Index, KeyCode);
}

bool frmEnvProp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Focus lost to another control of the program, not to a popup or another window.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == cboEnvName)
                cboEnvName_LostFocus();
            else if (watched == VolumeBox(Water))
                txtVol_LostFocus(int(VolumeIndex(Water)));
        }
        return DialogBase::eventFilter(watched, event);
    }
    const int code = ArrowKeyCode(event);
    if (code == 0)
        return DialogBase::eventFilter(watched, event);
    auto handle = [&](auto& boxes, auto handler) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (watched == boxes[i]) {
                (this->*handler)(int(i), code);
                return true;
            }
        return false;
    };
    if (handle(txtVol, &frmEnvProp::txtVol_KeyDown) ||
        handle(txtResTime, &frmEnvProp::txtResTime_KeyDown) ||
        handle(txtDens, &frmEnvProp::txtDens_KeyDown) || handle(txtOC, &frmEnvProp::txtOC_KeyDown))
        return true;
    return DialogBase::eventFilter(watched, event);
}
