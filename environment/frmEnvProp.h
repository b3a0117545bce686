// The environment window: the third input step. A stored environment is picked from the list or
// one is typed in; O&K checks it and writes EnvParams; Save and Delete start the operations on
// table Env, confirmed in the environment confirmation window.
#pragma once

#include "common/dbfailure.h"
#include "common/dboutcome.h"
#include "common/inputboxes.h"
#include "environment/envcolumns.h"
#include "platform/dialogbase.h"
#include "platform/recordset.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TitleStrip;

class frmEnvProp : public DialogBase
{
    Q_OBJECT
public:
    frmEnvProp();

    // The window's load: fills the name list, shows the table's first row and stores the
    // snapshot. Runs once, at the first showing (ShowModal) or when a caller runs it first.
    void Form_Load();
    bool FormLoaded() const { return loaded_; }
    // Loads the window when it is not loaded, shows the chemical step's air density and shows
    // the window modally. Returns Accepted when O&K took the environment, Rejected on Cancel.
    int ShowModal();

    void AssignValues();
    // The input checks of O&K and Save, in checking order; they stop at the first refusal and
    // return it (also kept in FieldError).
    CheckVerdict CheckFields();
    // Whether every box holds the value of the current row (the one the search found); a column
    // without a value counts as equal, and the name is not compared.
    bool CompareFields();
    // Searches the table for the shown name, letter case ignored: Found with that row current,
    // NotFound, or Failed when the table could not be read (reported).
    SeekResult Search_EnvDB();
    void SetFormValues_EP();
    // Brings the window back in line with table Env after the database operation `code`:
    // rebuilds the name list in table order and loads one row. For "EnvADD", "EnvADD_R" and
    // "EnvCHANGE" the row named exactly `name`, for "EnvDELETE" the first row of that name in any
    // letter case; otherwise the first row. The density labels stay as they are. A failed read
    // shows its message, which after `changedTable` says that the table was changed; the reload
    // still ends.
    void ReloadFromTable(std::string_view code, const QString& name = QString(),
                         bool changedTable = false);
    // Opens the confirmation window for the operation `code` with what the window shows, under
    // `name` (the shown name, or the new name of an add under a new name); returns what it did.
    DBOutcome OpenConfirmation(std::string_view code, const QString& name);
    // Acts on what a confirmation window did, opened here or by the save-to-database dialog:
    // reloads the window after an operation carried out, and gives the title strip back its
    // colour once a confirmation window has closed.
    void ConfirmationReturned(const DBOutcome& outcome);
    // Whether the name and the boxes are empty (also kept in NameEmpty and AnyFieldEmpty).
    EmptyFields CheckFieldsEmpty();

    // Remembers the name text of the row now shown, for the name box's LostFocus.
    void NoteLoadedName();
    // Fills the name list with every name of the table, in table order, and empties the name
    // text; false (after the message of a failed `access`) when the table could not be read to its
    // end, and the next search fills the list again.
    bool FillNameList(DBAccess access = DBAccess::Read);

    // The box that shows a column of table Env.
    QLineEdit* BoxOf(const EnvColumn& column) const;

    void Activate() override;
    void cmdEPOK_Click();
    void cmdEP_Canc_Click();
    void cmdEP_Help_Click();
    void cmdNewEnvP_Click();
    void cmdEPSave_Click();
    void cmdEPDelete_Click();
    void cboEnvName_Click();
    void cboEnvName_LostFocus();
    void cboEnvName_Change();
    void txtVol_Change(int Index);
    void txtDens_Change(int Index);
    void txtOC_Change(int Index);
    void txtResTime_Change(int Index);
    void txtVol_LostFocus(int Index);
    void txtVol_KeyDown(int Index, int KeyCode);
    void txtResTime_KeyDown(int Index, int KeyCode);
    void txtDens_KeyDown(int Index, int KeyCode);
    void txtOC_KeyDown(int Index, int KeyCode);

    TitleStrip* Label1 = nullptr;
    QLabel* Label25 = nullptr;
    QComboBox* cboEnvName = nullptr;
    QPushButton* cmdNewEnvP = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    // The boxes of the columns of EnvColumns, an array for each group, as long as the group.
    std::array<QLineEdit*, EnvGroupSize(EnvGroup::Vol)> txtVol{};
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLineEdit*, EnvGroupSize(EnvGroup::Dens)> txtDens{};
    std::array<QLineEdit*, EnvGroupSize(EnvGroup::OC)> txtOC{};
    std::array<QLineEdit*, EnvGroupSize(EnvGroup::ResTime)> txtResTime{};
    QPushButton* cmdEPSave = nullptr;
    QPushButton* cmdEPDelete = nullptr;
    QPushButton* cmdEPOK = nullptr;
    QPushButton* cmdEP_Canc = nullptr;
    QPushButton* cmdEP_Help = nullptr;
    RecordSet dBEnvData;

    // The last search's and the last comparison's answers, kept until the next; the routines that
    // asked take them from the returns.
    bool EnvFound = false;
    bool SameAsDB = false;
    float PrevWaterVolume = 0;
    bool AnyFieldEmpty = false;
    bool NameEmpty = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window ends its opening: the next one reports a failed read again.
    void hideEvent(QHideEvent* event) override;

private:
    // The window is built in steps, from the top: the name row, the frames of the box groups, the
    // fixed densities, one row for each column of the table and the buttons; then its handlers
    // are connected and its Tab order set.
    void BuildControls();
    void BuildNameRow();
    void BuildGroupFrames();
    void BuildFixedDensities();
    void BuildColumnRow(const EnvColumn& column);
    void BuildButtons();
    // The box of a column in the window, as a place the build fills.
    template <class Self> static auto& BoxIn(Self& self, const EnvColumn& column);
    void ConnectHandlers();
    void SetTabOrder();

    // The steps of CheckFields: each returns its refusal, or that it passed.
    CheckVerdict CheckName();
    // The checks of one number box: each returns the number it read (single precision), nothing
    // when it refused the box.
    std::optional<float> CheckVolume(const EnvColumn& column);
    std::optional<float> CheckPositive(QLineEdit* box, const std::string& zeroMessage);
    // `before` is the number the check before this box read: it chooses the message of a number
    // beyond the double range.
    std::optional<float> CheckFraction(QLineEdit* box, float before);
    // One box by its column's input rule, `before` as for CheckFraction.
    std::optional<float> CheckColumn(const EnvColumn& column, float before);
    // The boxes of one group in table order. `read` holds the number the check before the group
    // read, and then the one its last box read.
    CheckVerdict CheckGroup(EnvGroup group, float& read);
    // The rules across the volumes: the air volume is not zero, and soil and water are not both
    // without volume (refused at the water box).
    CheckVerdict CheckAirVolume();
    CheckVerdict CheckSoilOrWater();
    // The volume box of a compartment.
    QLineEdit* VolumeBox(int compartment) const;
    void ApplyNoWater();
    void ShowFixedDensities();
    // The boxes from the current row, as SetFormValues_EP fills them, the density labels left as
    // they are. Without `noWaterRule` a row without water shows its three water-borne volumes as
    // stored (locked all the same).
    void ShowRowValues(bool noWaterRule = true);
    void FocusBox(QWidget* box);
    // True when the table can be read; a table that failed a read is read through again first,
    // and a failure is reported.
    bool TableReadable();
    // The exact-name search of a pick and of leaving the name box: Found with the matching row
    // current, NotFound, or Failed when the table could not be read (reported once per opening).
    SeekResult FindExactName(const QString& name);
    // A list that a failed read left incomplete is filled again, quietly, before the next
    // search; the name text and the box stay as they are.
    void CompleteNameList();

    bool loaded_ = false;
    bool listIncomplete_ = false; // a failed read left the name list without some names
    QString loadedName_;          // name text when a row was last loaded into the window
    // The stored row the last search of the name box found, as its read counted it: what a
    // change or a deletion confirmed after it writes.
    std::optional<ShownRow> comparedRow_;
    ReadFailureOnce readFailures_; // a failed read is reported once per opening
};
