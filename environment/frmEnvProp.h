// The environment window: the third input step. A stored environment is picked from the list or
// one is typed in; O&K checks it and writes EnvParams; Save and Delete start the operations on
// table Env, confirmed in the environment confirmation window.
#pragma once

#include "common/dbfailure.h"
#include "common/savetarget.h"
#include "environment/envcolumns.h"
#include "platform/dialogbase.h"
#include "platform/recordset.h"

#include <QString>
#include <array>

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

    // Opens the save-to-database dialog; the program hands it in (the dialog belongs to the
    // chemical side). Without it, Save of a changed stored environment opens nothing.
    static SaveDialogOpener& SaveDialog();

    // The window's load: fills the name list, shows the table's first row and stores the
    // snapshot. Runs once, at the first showing (ShowModal) or when a caller runs it first.
    void Form_Load();
    bool FormLoaded() const { return loaded_; }
    // Loads the window when it is not loaded, shows the chemical step's air density and shows
    // the window modally. Returns Accepted when O&K took the environment, Rejected on Cancel.
    int ShowModal();

    void AssignValues();
    void CheckFields();
    void CompareFields();
    void Search_EnvDB();
    void SetFormValues_EP();
    // Brings the window back in line with table Env after a database operation: rebuilds the name
    // list in table order and loads one row, chosen by WorkflowState.DBOperation. For "EnvADD",
    // "EnvADD_R" and "EnvCHANGE" the row named exactly `name`, for "EnvDELETE" the first row of
    // that name in any letter case; otherwise the first row. The density labels stay as they are.
    // A failed read shows its message; the reload still ends.
    void ReloadFromTable(const QString& name = QString());
    void CheckFieldsEmpty();

    // Remembers the name text of the row now shown, for the name box's LostFocus.
    void NoteLoadedName();
    // Fills the name list with every name of the table, in table order, and empties the name
    // text; false (after the message) when the table could not be read to its end, and the next
    // search fills the list again.
    bool FillNameList();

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
    std::array<QLineEdit*, EnvGroupSize(EnvBoxGroup::Vol)> txtVol{};
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLineEdit*, EnvGroupSize(EnvBoxGroup::Dens)> txtDens{};
    std::array<QLineEdit*, EnvGroupSize(EnvBoxGroup::OC)> txtOC{};
    std::array<QLineEdit*, EnvGroupSize(EnvBoxGroup::ResTime)> txtResTime{};
    QPushButton* cmdEPSave = nullptr;
    QPushButton* cmdEPDelete = nullptr;
    QPushButton* cmdEPOK = nullptr;
    QPushButton* cmdEP_Canc = nullptr;
    QPushButton* cmdEP_Help = nullptr;
    RecordSet dBEnvData;

    bool EnvFound = false;
    // True when the last search could not read the table.
    bool SearchFailed = false;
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

    bool CheckName();
    bool CheckVolume(int index);
    bool CheckPositive(QLineEdit* box, const std::string& zeroMessage);
    bool CheckFraction(QLineEdit* box);
    // One box by its column's input rule; the boxes of one group in table order.
    bool CheckColumn(const EnvColumn& column);
    bool CheckGroup(EnvBoxGroup group);
    // The rules across the volumes: the air volume is not zero, and soil and water are not both
    // without volume.
    bool CheckAirVolume();
    bool CheckSoilOrWater();
    void ApplyNoWater();
    void ShowFixedDensities();
    // The boxes from the current row, as SetFormValues_EP fills them, the density labels left as
    // they are.
    void ShowRowValues();
    void FocusBox(QWidget* box);
    // True when the table can be read; a table that failed a read is read through again first,
    // and a failure is reported.
    bool TableReadable();
    // The exact-name search of a pick and of leaving the name box. `readFailed`, when given,
    // tells whether the table could not be read (reported once per opening).
    bool FindExactName(const QString& name, bool* readFailed = nullptr);
    // A list that a failed read left incomplete is filled again, quietly, before the next
    // search; the name text and the box stay as they are.
    void CompleteNameList();

    bool loaded_ = false;
    bool listIncomplete_ = false;  // a failed read left the name list without some names
    QString loadedName_;           // name text when a row was last loaded into the window
    ReadFailureOnce readFailures_; // a failed read is reported once per opening
};
