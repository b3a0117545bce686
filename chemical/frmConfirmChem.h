// The chemical confirmation window: shows the chemical that a pending database operation
// concerns and, on confirmation, adds it to table Chemicals, overwrites or deletes the stored
// row, or drops it from the chemical window, and closes. The chemical window hands in what it
// shows and the operation, and acts on what the window returns: it reloads itself after an
// operation carried out. A write that fails is reported and carries nothing out.
#pragma once

#include "common/dboutcome.h"
#include "platform/dialogbase.h"

#include <QString>
#include <QStringList>
#include <array>
#include <string>

struct ChemColumn;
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
    QGroupBox* Frame5 = nullptr;
    QLabel* lblMolMassCaption = nullptr;
    QLabel* Label8 = nullptr; // molar mass
    QLabel* Label9 = nullptr; // data temperature caption
    QLabel* Label10 = nullptr;
    QGroupBox* Frame6 = nullptr;
    std::array<QLabel*, 7> lblHLCaption{};
    // Half-life value labels in display order: lblHLair, lblHLaero, lblHLwater, lblHLSuspSed,
    // lblHLfish, lblHLsoil, lblHLsed.
    QLabel* lblHLair = nullptr;
    QLabel* lblHLaero = nullptr;
    QLabel* lblHLwater = nullptr;
    QLabel* lblHLSuspSed = nullptr;
    QLabel* lblHLfish = nullptr;
    QLabel* lblHLsoil = nullptr;
    QLabel* lblHLsed = nullptr;
    QGroupBox* fmType1 = nullptr;
    QLabel* Label16 = nullptr; // log Kow
    QLabel* Label11 = nullptr; // solubility caption
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr; // vapour pressure
    QLabel* Label18 = nullptr; // melting point caption
    QLabel* Label19 = nullptr;
    QGroupBox* fmType2 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label29 = nullptr;
    QGroupBox* fmType3 = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* Label47 = nullptr;
    QLabel* Label49 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* Label45 = nullptr;
    QPushButton* cmdDB_OK = nullptr;
    QPushButton* cmdDB_Canc = nullptr;
    QPushButton* cmdDB_Help = nullptr;

    // The value labels in the order of the chemical window's boxes.
    std::array<QLabel*, 7> HalfLifeLabels() const;
    std::array<QLabel*, 4> Type1Labels() const;
    std::array<QLabel*, 6> Type2Labels() const;
    std::array<QLabel*, 6> Type3Labels() const;
    // The value label that shows a field of table Chemicals.
    QLabel* LabelOf(const ChemColumn& field) const;

    // Each writer is one statement: true when the table took it, else the reason is shown.
    bool AddRecord();
    bool ChangeRecord();
    bool DeleteRecord();
    void FormSettings();
    // Puts the chemical window's record set on the row named as lblChemName, case ignored;
    // false when no row matches or the table cannot be read (nothing is reported here).
    bool Search_ChemDB();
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
    void BuildControls();
    // This window unloaded and the pending operation cleared.
    void Close();
    // A failed search: a table that cannot be read (as a read at opening, as a refused write
    // when writing), or a row not stored (said once, at opening when the window shows a deletion).
    void ReportSearchFailure(bool writing) const;
    bool rowMissing_ = false;
    bool missingReported_ = false;
    RecordSet* rows_ = nullptr;
    ChemConfirmation shown_;
    DBOutcome* outcome_ = nullptr; // what Open returns
};
