// The chemical window: step 2 of the main window. Shows one chemical at a time, picked from the
// chemical database or typed in, checks it field by field, and accepts it into ChemParams with
// O&K. Save and Delete hand the chemical to the confirmation window or the save-to-database
// dialog. The window keeps its working type and values to itself: of this window only AssignVar
// writes ChemParams and the air density (by the one rule of model/derivedvalues.h, which Compute
// and the environment window's O&K also write it by), so a Cancel leaves the accepted chemical as
// it was.
#pragma once

#include "chemical/chemcolumns.h"
#include "common/dbfailure.h"
#include "common/dboutcome.h"
#include "common/inputboxes.h"
#include "platform/dialogbase.h"
#include "platform/recordset.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class NameListModel;
class OrlaCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TitleStrip;

class frmChemProp : public DialogBase
{
    Q_OBJECT
public:
    frmChemProp();

    // The window's load: fills the name list, shows the table's first row and stores the
    // snapshot. Runs once, at the first showing (ShowModal) or when a caller runs it first.
    void Form_Load();
    bool FormLoaded() const { return loaded_; }
    // Loads the window when it is not loaded and shows it modally. Returns Accepted when O&K
    // took the chemical, Rejected on Cancel.
    int ShowModal();
    void Activate() override;

    // Controls.
    TitleStrip* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboChemName = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblChemType = nullptr;
    std::array<QRadioButton*, 3> optChemType{};
    QPushButton* cmdNewChem = nullptr;
    // The boxes and captions of the columns of ChemColumns: molar mass and data temperature, then
    // an array for each other group, as long as the group.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtMolMass = nullptr;
    QLabel* lblDataTemp = nullptr;
    QLineEdit* txtDataTemp = nullptr;
    QGroupBox* Frame1 = nullptr;
    // The half-life rows in display order: the compartments' captions, the half-lives, the
    // "Negligible" boxes and the "Negligible" beside each.
    std::array<QLabel*, ChemGroupSize(ChemGroup::HalfLife)> lblHL{};
    std::array<QLineEdit*, ChemGroupSize(ChemGroup::HalfLife)> txtHL{};
    std::array<OrlaCheckBox*, ChemGroupSize(ChemGroup::HalfLife)> chkHL{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::HalfLife)> lblNegligible{};
    QGroupBox* fmType1 = nullptr;
    QGroupBox* fmType2 = nullptr;
    QGroupBox* fmType3 = nullptr;
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type1)> lblT1{};
    QLabel* Label8 = nullptr;  // water solubility caption
    QLabel* Label26 = nullptr; // melting point caption
    std::array<QLineEdit*, ChemGroupSize(ChemGroup::Type1)> txtChemT1Data{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type2)> lblT2{};
    std::array<QLineEdit*, ChemGroupSize(ChemGroup::Type2)> txtChemT2Data{};
    QLabel* lblT2Note = nullptr;
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type3)> lblT3{};
    std::array<QLineEdit*, ChemGroupSize(ChemGroup::Type3)> txtChemT3Data{};
    QLabel* lblT3Note = nullptr;
    QGroupBox* frDatabase = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDBDel = nullptr;
    QPushButton* cmdCPOK = nullptr;
    QPushButton* cdmCPCanc = nullptr;
    QPushButton* cmdCPHelp = nullptr;

    // The window's record set over table Chemicals, shared with the chemical dialogs and the
    // snapshot. Every user positions it itself before reading.
    RecordSet dBChemData;

    // Window state (see the routines that set them). The last search's and the last comparison's
    // answers are kept until the next (ChemNameFound, SameAsDatabase); the routines that asked
    // take them from the returns.
    bool ChemNameFound = false;
    bool SameAsDatabase = false;
    bool ChemNameEmpty = false;
    bool AnyFieldEmpty = false;
    std::array<std::string, 8> KeptHalfLifeText; // slots 0..6: text brought back by unticking
    // The type of the shown chemical as last worked out (label, or the chosen option).
    float WorkingType = 0;

    // Routines.
    void AssignVar();
    // The input checks of O&K and Save, in checking order; they stop at the first refusal and
    // return it (also kept in FieldError).
    CheckVerdict CheckFields();
    // Whether the type and every box of the current type hold the values of the current row (the
    // one the search found); the name is not compared.
    bool CompareFields();
    // Searches the table for the shown name, letter case ignored: Found with that row current,
    // NotFound, or Failed when the table could not be read (reported).
    SeekResult Search_ChemDB();
    // Loads the current row. The unit captions of the data-temperature, solubility and
    // melting-point labels are written only with `writeUnitCaptions`.
    void SetFormValues(bool writeUnitCaptions = true);
    // Brings the window back in line with table Chemicals after the database operation `code`:
    // rebuilds the name list and loads one row. For "ChemADD", "ChemADD_R" and "ChemCHANGE" the
    // row named exactly `confirmedName`, for "ChemDELETE" the row of that name with letter case
    // ignored (as the search found it), for any other code the table's first row. A failed read
    // shows its message, which after `changedTable` says that the table was changed; the reload
    // still ends.
    void ReloadFromTable(std::string_view code, const std::string& confirmedName,
                         bool changedTable = false);
    // Opens the confirmation window for the operation `code` with what the window shows, under
    // `name` (the shown name, or the new name of an add under a new name); returns what it did.
    DBOutcome OpenConfirmation(std::string_view code, const QString& name);
    // Acts on what a confirmation window did, opened here or by the save-to-database dialog:
    // reloads the window after an operation carried out, and gives the title strip back its
    // colour once a confirmation window has closed.
    void ConfirmationReturned(const DBOutcome& outcome);
    // Whether the name and the boxes of the current type are empty (also kept in ChemNameEmpty
    // and AnyFieldEmpty).
    EmptyFields CheckFieldsEmpty();
    // Works out the current type (label when visible, else the chosen option, else the type
    // found last), keeps it in WorkingType and returns it.
    float CurrentType();
    // The type of the chosen type option, or `none` when no option is chosen.
    float ChosenOptionType(float none) const;
    // Shows the frame of type 1, 2 or 3 and hides the other two; any other type changes nothing.
    void ShowTypeFrame(int type);
    // Stored-chemical mode: type label shown, options hidden.
    void StoredChemicalMode();
    // The box that shows a field of table Chemicals.
    QLineEdit* BoxOf(const ChemColumn& field) const;
    // The caption beside that box.
    QLabel* CaptionOf(const ChemColumn& field) const;
    // Remembers the name text of the row now shown, for the name box's LostFocus.
    void NoteLoadedName();

    // Handlers.
    void optChemType_Click(int index);
    void cmdCPOK_Click();
    void cdmCPCanc_Click();
    void cmdCPHelp_Click();
    void cmdNewChem_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();
    void cboChemName_Click();
    void cboChemName_LostFocus();
    void txtHL_Change(int index);
    void chkHL_Click(int index);
    // Up (38) and Down (40) moves; true when the key was taken.
    bool KeyDown(QWidget* box, int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window ends its opening: the next one reports a failed read again.
    void hideEvent(QHideEvent* event) override;

private:
    // The window is built in steps, from the top: the name and type rows, the frames of the box
    // groups, one row for each column of the table, the type frames' notes, the buttons, and the
    // Tab order.
    void BuildControls();
    void BuildNameAndType();
    void BuildGroupFrames();
    void BuildColumnRow(const ChemColumn& field);
    void BuildNegligibleBox(size_t index, int top);
    void BuildTypeNotes();
    void BuildButtons();
    void SetTabOrder();
    // The box and the caption of a field in the window, as places the build fills.
    template <class Self> static auto& BoxIn(Self& self, const ChemColumn& field);
    template <class Self> static auto& CaptionIn(Self& self, const ChemColumn& field);
    void ConnectHandlers();
    // The exact-name search of a pick and of leaving the name box: Found with the matching row
    // current, NotFound, or Failed when the table could not be read (reported once per opening).
    SeekResult FindExactName(const std::string& name);
    // Shows the stored row of that exact name, when there is one; returns what the search found.
    SeekResult ShowRowNamed(const std::string& name);

public:
    // True when the table can be read; a table that failed a read is read through again first,
    // and a failure is reported.
    bool TableReadable();
    // Rebuilds the name list from the table (walked from the current row) and sets the name
    // text; false when the table could not be read to its end (reported as a failed `access`).
    bool FillNameList(const std::string& nameText, DBAccess access = DBAccess::Read);
    // Opens the table and fills the name list from its first row as FillNameList does.
    bool FillNameListFromTable(const std::string& nameText, DBAccess access = DBAccess::Read);

private:
    // The numeric check of one box: the number it read (single precision), nothing when refused.
    std::optional<float> CheckNumber(QLineEdit* box, ChemZero zero, bool negativeRefused);
    // The tests named in a box's input rule after its numeric check of `value`; false (box
    // refused) when the value fails.
    bool CheckAfter(QLineEdit* box, ChemAfter after, float value);
    QWidget* FirstBoxOfType(int type) const;
    // Reads the names from the current row into the list; false when the table could not be
    // read to its end (reported as a failed `report`, when one is given). Until a read
    // succeeds, the list counts as incomplete.
    bool ReadNameList(std::optional<DBAccess> report);
    // Shows `nameText` in the name box, on its entry of the list where it has one.
    void ShowListedName(const std::string& nameText);
    // A list that a failed read left incomplete is filled again, quietly, before the next
    // search; the name text and the box stay as they are.
    void CompleteNameList();

    NameListModel* nameList_ = nullptr; // the list of cboChemName
    bool loaded_ = false;
    bool listIncomplete_ = false;  // a failed read left the name list without some names
    ReadFailureOnce readFailures_; // a failed read is reported once per opening
    std::string loadedName_;       // name text when a row was last loaded into the window
    // The stored row the last search of the name box found, as its read counted it: what a
    // change or a deletion confirmed after it writes.
    std::optional<ShownRow> comparedRow_;
};

// Text of a line edit or combo box as UTF-8.
std::string BoxText(const QLineEdit* box);
std::string BoxText(const QComboBox* box);
