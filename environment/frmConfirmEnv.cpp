/*
 * Builds and runs the window that confirms an add, change or deletion of an environment in table
 * Env. Open stores the environment window's record set and the handed-in EnvConfirmation.
 * FormSettings then picks the title, texts, button caption and value source from the operation
 * code: the handed-in texts for most codes, and the stored row for a database deletion. OK
 * dispatches on the same code to AddRecord, ChangeRecord or DeleteRecord through rows_ and fills
 * the outcome that Open returns. Both OK and Cancel clear the pending operation and new name and
 * unload the window.
 */
#include "environment/frmConfirmEnv.h"

#include "common/compartmentcaptions.h"
#include "common/dbfailure.h"
#include "common/inputboxes.h"
#include "environment/envcolumns.h"
#include "environment/envlayout.h"
#include "environment/envtable.h"
#include "help/helpviewers.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/recordset.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace
{
const QString CrLf = QStringLiteral("\r\n");

// There are two add codes, and both take the same texts and the same AddRecord path.
bool IsAdd(const std::string& code)
{
    return code == dbop::EnvADD_R || code == dbop::EnvADD;
}

// A value label: right-aligned, its right edge at 3255 twips inside its frame.
QLabel* ValueLabel(QGroupBox* frame, int row)
{
    // Row tops step by 360 twips from 360, so row 0 sits at 360 and row 3 at 1440. The label
    // starts at 1860, just past the caption, which ends at 240 + 1575 = 1815.
    QLabel* label = controls::MakeFitLabel(frame, 1860, 360 + 360 * row, 1395, 255);
    label->setText(QStringLiteral("##"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void RowCaption(QGroupBox* frame, int row, const QString& caption)
{
    controls::MakeLabel(frame, caption, 240, 360 + 360 * row, 1575, 255);
}
} // namespace

namespace
{
// The change text has an empty line and three of text: its label is taller than the others'
// texts need, and the lines under it and everything below them move down by as much.
constexpr int Lower = 240;
} // namespace

frmConfirmEnv::frmConfirmEnv()
{
    // Controls are built before the signals are connected and before Form_Load runs, because both
    // use the pointers the build fills.
    BuildControls();
    connect(cmdDB_OK, &QPushButton::clicked, this, &frmConfirmEnv::cmdDB_OK_Click);
    connect(cmdDB_Canc, &QPushButton::clicked, this, &frmConfirmEnv::cmdDB_Canc_Click);
    connect(cmdDB_Help, &QPushButton::clicked, this, &frmConfirmEnv::cmdDB_Help_Click);
    // A cancel that does not come from the button still goes through the Cancel handler, so it
    // clears the workflow state and unloads the window just as the button does.
    SetCancelHandler([this] { cmdDB_Canc_Click(); });

    Form_Load();
}

void frmConfirmEnv::BuildControls()
{
    // The height grows by Lower, to 7335 + 240 = 7575 twips, matching the buttons, which move from
    // 6840 to 7080.
    SetSizeTwips(7845, 7335 + Lower);
    BuildTexts();
    BuildGroupFrames();
    BuildFixedDensities();
    for (const EnvColumn& c : EnvColumns)
        BuildColumnRow(c);
    BuildButtons();
}

void frmConfirmEnv::BuildTexts()
{
    // The title starts empty; FormSettings writes it once the operation is known.
    Label30 = new TitleStrip(QString(), this);
    Label30->setFont(SansFont(9.75, true));
    PlaceTwips(Label30, 0, 0, 7935, 255);
    // Registered under the same help topic that the Help button sets.
    RegisterHelpStrip("EnvDB_OP", Label30);

    Image1 = controls::MakeLabel(this, QString(), 1200, 360, 480, 480);
    Label1 = controls::MakeLabel(this, QString(), 1920, 120, 4575, 615 + Lower);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label24 = controls::MakeLabel(this, QString(), 240, 720 + Lower, 7335, 615);
    Label24->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Frame5 = controls::MakeFrame(this, QString(), false, 120, 1200 + Lower, 7455, 615);
    Label22 = controls::MakeLabel(Frame5, QStringLiteral("Environment Name"), 360, 240, 1575, 255);
    // Wider and taller than its design size, within the frame, so that a name of 40 characters
    // shows whole: on one line beside its caption, or wrapped onto a second.
    lblEnvName = controls::MakePlainLabel(Frame5, 2040, 150, 5295, 435);
    lblEnvName->setWordWrap(true);
}

void frmConfirmEnv::BuildGroupFrames()
{
    // Frame1 (volumes) and Frame2 (densities) get their titles in Form_Load because those titles
    // need the cubed sign; Frame3 and Frame4 are titled here.
    Frame1 = controls::MakeFrame(this, QString(), true, 120, 1920 + Lower, 3735, 2895);
    Frame2 = controls::MakeFrame(this, QString(), true, 3960, 1920 + Lower, 3735, 2895);
    Frame3 = controls::MakeFrame(this, QStringLiteral("Advective Flow  Residence Times (h)"), true,
                                 120, 4920 + Lower, 3735, 1815);
    Frame4 = controls::MakeFrame(this, QStringLiteral("Organic Carbon/Lipids (g/g)"), true, 3960,
                                 4920 + Lower, 3735, 1815);
}

void frmConfirmEnv::BuildFixedDensities()
{
    // The air and water densities, in their compartments' rows of the density frame.
    const std::array<QString, 7>& rows = CompartmentCaptions();
    // Each pair names the member to fill and its compartment. One loop therefore places both the
    // air and the water density in whatever row that compartment has in the density frame.
    for (auto [label, compartment] : {std::pair{&Label14, Air}, std::pair{&Label15, Water}}) {
        const int row = RowOfCompartment(compartment);
        RowCaption(Frame2, row, rows[size_t(row)]);
        *label = ValueLabel(Frame2, row);
    }
}

template <class Self> auto& frmConfirmEnv::LabelIn(Self& self, const EnvColumn& column)
{
    // Self is deduced as const or non-const, so the same pick serves LabelOf on a const window and
    // also the build, which assigns through the returned reference.
    return ControlOf(column, self.lblVol, self.lblDens, self.lblOC, self.lblResTime);
}

void frmConfirmEnv::BuildColumnRow(const EnvColumn& column)
{
    // Frame4 is passed before Frame3 because Frame4 holds the organic carbon rows and Frame3 the
    // residence times. This keeps the same order as the label arrays in LabelIn.
    QGroupBox* frame = ForGroup(column.group, Frame1, Frame2, Frame4, Frame3);
    const int row = RowOf(column);
    RowCaption(frame, row, envui::RowCaption(column));
    LabelIn(*this, column) = ValueLabel(frame, row);
}

void frmConfirmEnv::BuildButtons()
{
    const int buttonTop = 6840 + Lower;
    // OK gets its caption from FormSettings once the operation is known.
    cmdDB_OK = controls::MakeButton(this, QString(), true, 3960, buttonTop, 1095, 375);
    cmdDB_Canc =
        controls::MakeButton(this, QStringLiteral("&Cancel"), true, 5280, buttonTop, 1095, 375);
    cmdDB_Help =
        controls::MakeButton(this, QStringLiteral("&Help"), true, 6600, buttonTop, 1095, 375);
}

void frmConfirmEnv::Form_Load()
{
    CentreOnScreen();
    envui::SetVolumeDensityTitles(Frame1, Frame2);
    // If the icon file cannot be loaded, the picture label stays empty and the load goes on.
    const QPixmap icon(ImageFile(QStringLiteral("W95Info.ico")));
    if (!icon.isNull())
        Image1->setPixmap(
            icon.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

DBOutcome frmConfirmEnv::Open(RecordSet& rows, EnvConfirmation shown)
{
    frmConfirmEnv* w = Form<frmConfirmEnv>::Get();
    w->rows_ = &rows;
    w->shown_ = std::move(shown);
    // The densities are set here as well as in SetFrames because SetFrames_DEL, the
    // database-deletion path, does not set them.
    w->Label14->setText(w->shown_.airDensity);
    w->Label15->setText(w->shown_.waterDensity);
    w->FormSettings();
    // ShowForOutcome is handed outcome_ to fill. The OK handler writes the operation through it,
    // while Cancel leaves it untouched.
    DBOutcome outcome = ShowForOutcome(*w, w->outcome_);
    // Marked closed whatever the outcome, including after Cancel.
    outcome.confirmationClosed = true;
    return outcome;
}

QLabel* frmConfirmEnv::LabelOf(const EnvColumn& column) const
{
    return LabelIn(*this, column);
}

void frmConfirmEnv::FormSettings()
{
    // Keeps the hourglass up while the texts are set and, for a database deletion, while the
    // stored row is read.
    HourglassGuard hourglass;
    const std::string& code = shown_.code;
    const QString& shownName = shown_.name;
    if (IsAdd(code)) {
        Label30->setText(QStringLiteral("Database Addition"));
        Label1->setText(CrLf + QStringLiteral("The following addition will be made to the") + CrLf +
                        QStringLiteral("Environment Database."));
        Label24->setText(QStringLiteral("Please check your entries,") + CrLf +
                         QStringLiteral("then select \"Add\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("&Add"));
        lblEnvName->setText(shownName);
        SetFrames();
    } else if (code == dbop::EnvCHANGE) {
        Label30->setText(QStringLiteral("Database Change"));
        Label1->setText(
            CrLf + QStringLiteral("The following environment is currently in the") + CrLf +
            QStringLiteral("Environment Database.  Selection of the \"Change\" button") + CrLf +
            QStringLiteral("will cause the existing values to be replaced."));
        Label24->setText(
            QStringLiteral("You may select \"Cancel\" to go back and change") + CrLf +
            QStringLiteral("the environment name, if desired, or select \"Change\" to proceed."));
        cmdDB_OK->setText(QStringLiteral("Chan&ge"));
        lblEnvName->setText(shownName);
        SetFrames();
    } else if (code == dbop::EnvDELETE_DB) {
        Label30->setText(QStringLiteral("Database Deletion"));
        Label1->setText(CrLf + QStringLiteral("The following environment will be deleted from") +
                        CrLf + QStringLiteral("the Environment Database."));
        Label24->setText(QStringLiteral("Please check you entries,") + CrLf +
                         QStringLiteral("then select \"Delete\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        lblEnvName->setText(shownName);
        SetFrames_DEL();
    } else {
        Label30->setText(QStringLiteral("Simulation Deletion"));
        Label1->setText(CrLf + QStringLiteral("The following environment will be deleted from ") +
                        CrLf + QStringLiteral("the current simulation."));
        Label24->setText(QStringLiteral("Please check your entries,") + CrLf +
                         QStringLiteral("then select \"Delete\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        lblEnvName->setText(shownName);
        SetFrames();
    }
}

void frmConfirmEnv::SetFrames()
{
    Label14->setText(shown_.airDensity);
    Label15->setText(shown_.waterDensity);
    for (size_t i = 0; i < EnvColumns.size(); ++i)
        LabelOf(EnvColumns[i])->setText(shown_.values.value(qsizetype(i)));
}

void frmConfirmEnv::SetFrames_DEL()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    // A database deletion shows the values of the stored row, not the environment window's boxes,
    // so the labels show the row that will be removed.
    if (const SeekResult seek = Search_EnvDB(); seek != SeekResult::Found) {
        // Said at opening; the labels keep their design text. A read that failed is reported.
        missingReported_ = seek == SeekResult::NotFound;
        if (missingReported_)
            ReportNoSuchRow("environment", ProgramSetup.EnvDBPath,
                            lblEnvName->text().toStdString());
        return;
    }
    // The name is shown as stored, since the search ignores letter case; for example, a request
    // for "lake" shows the stored "Lake".
    if (const std::optional<QString> name = CurrentEnvName(rs))
        lblEnvName->setText(*name);
    for (const EnvColumn& c : EnvColumns) {
        const std::optional<double> v = CurrentEnvValue(rs, c.name);
        // A stored value that is not a number leaves its label blank.
        LabelOf(c)->setText(v ? StoredValueText(*v) : QString());
    }
}

SeekResult frmConfirmEnv::Search_EnvDB()
{
    // Reporting is left on, so FindEnvName itself reports a failed read.
    const SeekResult seek = FindEnvName(*rows_, lblEnvName->text(), true);
    WorkflowState.EnvNameFound = seek == SeekResult::Found;
    return seek;
}

bool frmConfirmEnv::FindStoredRow()
{
    const SeekResult seek = Search_EnvDB();
    if (seek == SeekResult::Found)
        return true;
    // A Failed search is not reported again here, because the search has already reported it.
    if (seek == SeekResult::NotFound && !missingReported_)
        ReportNoSuchRow("environment", ProgramSetup.EnvDBPath, lblEnvName->text().toStdString());
    return false;
}

bool frmConfirmEnv::WriteValues()
{
    // Each column takes the number its label's text holds, in its plain text form.
    std::vector<ColumnValue> values;
    for (const EnvColumn& c : EnvColumns)
        values.push_back({c.name, StoredValueText(ReadDouble(LabelOf(c)->text())).toStdString()});
    // The name column is written together with the values, so an add stores its name in the new
    // row.
    return WriteNamedRow(*rows_, EnvNameColumn, lblEnvName->text().toStdString(),
                         std::move(values));
}

bool frmConfirmEnv::AddRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    // OpenEnvTable reports its own failure, so nothing more is reported here.
    if (!OpenEnvTable(rs))
        return false;
    // If adding the row or writing its values fails, CancelUpdate drops the pending row before the
    // failure is reported as a write.
    if (!rs.AddNewUnderFreeName(NameMatch::IgnoreCase) || !WriteValues()) {
        rs.CancelUpdate();
        ReportEnvDBFailure(rs, DBAccess::Write);
        return false;
    }
    return true;
}

bool frmConfirmEnv::ChangeRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    if (!FindStoredRow())
        return false;
    // When the environment window's read of the row is at hand, the edit is checked against that
    // read; otherwise the row just found by name is edited.
    if (!(shown_.row ? rs.Edit(*shown_.row) : rs.Edit()) || !WriteValues()) {
        rs.CancelUpdate();
        ReportEnvDBFailure(rs, DBAccess::Write);
        return false;
    }
    return true;
}

bool frmConfirmEnv::DeleteRecord()
{
    RecordSet& rs = *rows_;
    ReleaseGuard release(rs);
    if (!FindStoredRow())
        return false;
    // As in ChangeRecord, the deletion is checked against the environment window's read of the row
    // when there is one.
    if (!(shown_.row ? rs.Delete(*shown_.row) : rs.Delete())) {
        ReportEnvDBFailure(rs, DBAccess::Write);
        return false;
    }
    return true;
}

void frmConfirmEnv::cmdDB_OK_Click()
{
    // The hourglass set here is taken down by RestorePointer before the window unloads.
    SetHourglass();
    const std::string code = shown_.code;
    // Whether the table took the write, where the operation writes; a write it refused has been
    // reported and carries nothing out, so the environment window keeps its values.
    std::optional<bool> written;
    // carriedOut stays true for every code this window handles, including the two codes that write
    // nothing to the table.
    bool carriedOut = true;
    if (IsAdd(code)) {
        written = AddRecord();
    } else if (code == dbop::EnvCHANGE) {
        written = ChangeRecord();
    } else if (code == dbop::EnvDELETE_DB) {
        written = DeleteRecord();
    } else if (code == dbop::EnvDELETE) {
        // EnvDELETE writes nothing to the table; it only shows the original-values message and
        // leaves the answer in the workflow state.
        WorkflowState.MsgAnswer =
            AnswerText(MsgBox(MessageTable.MsgOriginalEnvValues, MessageTable.StyleExclamation,
                              MessageTable.TtlOriginalValues));
    } else if (code != dbop::EnvDELETE_SIM) {
        carriedOut = false; // no operation of this window
    }
    // For example, EnvDELETE_SIM leaves written empty, value_or gives true, and the outcome
    // records the code and name with changedTable false. A refused ChangeRecord sets written to
    // false and leaves the outcome unset.
    if (carriedOut && written.value_or(true) && outcome_) {
        outcome_->operation = code;
        outcome_->name = lblEnvName->text();
        outcome_->changedTable = written.has_value();
    }
    RestorePointer();
    Form<frmConfirmEnv>::Unload();
    // The pending operation and new name are cleared after every OK, whether it was carried out or
    // not, as Cancel also does.
    WorkflowState.DBOperation.clear();
    WorkflowState.NewEnvName.clear();
}

void frmConfirmEnv::cmdDB_Canc_Click()
{
    WorkflowState.DBOperation.clear();
    WorkflowState.NewEnvName.clear();
    Form<frmConfirmEnv>::Unload();
}

void frmConfirmEnv::cmdDB_Help_Click()
{
    // The title strip greys and focus moves to OK before the help viewer opens on this window's
    // topic.
    Label30->SetGrey();
    cmdDB_OK->setFocus();
    WorkflowState.HelpTopic = "EnvDB_OP";
    ShowHelpViewer();
}
