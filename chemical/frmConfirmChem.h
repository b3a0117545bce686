// The chemical confirmation window: shows the chemical that a pending database operation
// concerns and, on confirmation, adds it to table Chemicals, overwrites or deletes the stored
// row, or drops it from the chemical window, and closes. The chemical window hands in what it
// shows and the operation, and acts on what the window returns: it reloads itself after an
// operation carried out. A write that fails is reported and carries nothing out.
#pragma once

#include "chemical/chemcolumns.h"
#include "common/dboutcome.h"
#include "platform/dialogbase.h"
#include "platform/recordset.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class RecordSet;
class TitleStrip;

// What the confirmation window shows, handed in by the chemical window.
struct ChemConfirmation {
    std::string code;   // the pending operation (dbops.h)
    QString name;       // the chemical's name, or the new name of an add under a new name
    QString type;       // the type caption
    QStringList values; // the texts of the chemical window's boxes, in the order of ChemColumns
    // The stored row a change or a deletion is of, as the chemical window's read of it found it:
    // the write compares with its count, not with one the confirmation reads.
    std::optional<ShownRow> row;
};

class frmConfirmChem : public DialogBase
{
    Q_OBJECT
public:
    frmConfirmChem();
    void Activate() override;

    // Loads the window for `shown`, working on table Chemicals through `rows` (the chemical
    // window's record set), and shows it modally; it unloads itself when it closes. Returns the
    // operation it carried out, none after its Cancel or a write the table refused.
    static DBOutcome Open(RecordSet& rows, ChemConfirmation shown);

    TitleStrip* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblChemNameCaption = nullptr; // "Chemical Name"
    QLabel* lblChemName = nullptr;
    QLabel* lblChemTypeCaption = nullptr; // "Chemical Type"
    QLabel* Label17 = nullptr;            // type
    // The captions and value labels of the columns of ChemColumns, built from the table: molar
    // mass and data temperature by name, the other groups in arrays as long as the groups
    // (LabelOf and CaptionOf find them by their column).
    QGroupBox* Frame5 = nullptr;
    QLabel* lblMolMassCaption = nullptr;
    QLabel* Label8 = nullptr; // molar mass
    QLabel* Label9 = nullptr; // data temperature caption
    QLabel* Label10 = nullptr;
    QGroupBox* Frame6 = nullptr;
    std::array<QLabel*, ChemGroupSize(ChemGroup::HalfLife)> lblHLCaption{};
    QGroupBox* fmType1 = nullptr;
    QGroupBox* fmType2 = nullptr;
    QGroupBox* fmType3 = nullptr;
    QPushButton* cmdDB_OK = nullptr;
    QPushButton* cmdDB_Canc = nullptr;
    QPushButton* cmdDB_Help = nullptr;

    // The value label that shows a field of table Chemicals, and its caption.
    QLabel* LabelOf(const ChemColumn& field) const;
    QLabel* CaptionOf(const ChemColumn& field) const;

    // Each writer is one statement: true when the table took it, else the reason is shown.
    bool AddRecord();
    bool ChangeRecord();
    bool DeleteRecord();
    void FormSettings();
    // Puts the chemical window's record set on the row named as lblChemName, case ignored: Found,
    // NotFound, or Failed when the table cannot be read (nothing is reported here).
    SeekResult Search_ChemDB();
    void SetFrames();
    void SetFrames_DEL();
    // Shows the frame of type 1, 2 or 3 with its captions; any other type changes nothing.
    void ShowTypeFrame(float type);
    // The captions whose unit carries the program's sign, for the columns of that type.
    void ShowSignCaptions(float type);

    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();

private:
    // The window is built in steps, from the top: the title and the two text lines, the name and
    // type frame, the frames of the groups, one row for each column of the table and the buttons.
    void BuildControls();
    void BuildTexts();
    void BuildNameAndType();
    void BuildGroupFrames();
    void BuildColumnRow(const ChemColumn& field);
    void BuildButtons();
    // The value label and the caption of a field in the window, as places the build fills.
    template <class Self> static auto& LabelIn(Self& self, const ChemColumn& field);
    template <class Self> static auto& CaptionIn(Self& self, const ChemColumn& field);
    // This window unloaded and the pending operation cleared.
    void Close();
    // A failed search `seek`: a table that cannot be read (as a read at opening, as a refused
    // write when writing), or a row not stored (said once, at opening when the window shows a
    // deletion).
    void ReportSearchFailure(SeekResult seek, bool writing) const;
    bool missingReported_ = false;
    RecordSet* rows_ = nullptr;
    ChemConfirmation shown_;
    DBOutcome* outcome_ = nullptr; // what Open returns

    std::array<QLabel*, ChemGroupSize(ChemGroup::HalfLife)> halfLifeValues_{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type1)> type1Captions_{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type1)> type1Values_{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type2)> type2Captions_{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type2)> type2Values_{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type3)> type3Captions_{};
    std::array<QLabel*, ChemGroupSize(ChemGroup::Type3)> type3Values_{};
};
