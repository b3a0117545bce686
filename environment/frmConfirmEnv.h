// The environment confirmation window: shows the environment that an operation on table Env is
// about to add, change or delete and carries it out on OK. The environment window hands in what
// it shows and the operation, and acts on what the window returns: it reloads itself after an
// operation carried out. Loaded afresh for every operation; OK and Cancel unload it.
#pragma once

#include "common/dboutcome.h"
#include "environment/envcolumns.h"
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

// What the confirmation window shows, handed in by the environment window.
struct EnvConfirmation {
    std::string code; // the pending operation (dbops.h)
    QString name;     // the environment's name, or the new name of an add under a new name
    QString airDensity, waterDensity; // the two fixed densities
    QStringList values; // the texts of the environment window's boxes, in the order of EnvColumns
    // The stored row a change or a deletion is of, as the environment window's read of it found
    // it: the write compares with its count, not with one the confirmation reads.
    std::optional<ShownRow> row;
};

class frmConfirmEnv : public DialogBase
{
    Q_OBJECT
public:
    frmConfirmEnv();

    // Loads the window for `shown`, working on table Env through `rows` (the environment
    // window's record set), and shows it modally; it unloads itself when it closes. Returns the
    // operation it carried out, none after its Cancel or a write the table refused.
    static DBOutcome Open(RecordSet& rows, EnvConfirmation shown);

    // The table operations; each is one statement on the matched row. False (after a message
    // naming the database and the reason) when nothing was written.
    bool AddRecord();
    bool ChangeRecord();
    bool DeleteRecord();
    void FormSettings();
    // Makes the row named by lblEnvName current, letter case ignored: Found (also kept in
    // WorkflowState.EnvNameFound), NotFound, or Failed when the table cannot be read (reported).
    SeekResult Search_EnvDB();
    void SetFrames();
    void SetFrames_DEL();

    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();

    // The value label that shows a column of table Env.
    QLabel* LabelOf(const EnvColumn& column) const;

    TitleStrip* Label30 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label24 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* lblEnvName = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    // The value labels of the columns of EnvColumns, an array for each group, as long as the
    // group.
    std::array<QLabel*, EnvGroupSize(EnvGroup::Vol)> lblVol{};
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLabel*, EnvGroupSize(EnvGroup::Dens)> lblDens{};
    std::array<QLabel*, EnvGroupSize(EnvGroup::OC)> lblOC{};
    std::array<QLabel*, EnvGroupSize(EnvGroup::ResTime)> lblResTime{};
    QPushButton* cmdDB_OK = nullptr;
    QPushButton* cmdDB_Canc = nullptr;
    QPushButton* cmdDB_Help = nullptr;

private:
    // The window is built in steps, from the top: the title and the two text lines, the name, the
    // frames of the groups, the fixed densities, one row for each column of the table and the
    // buttons.
    void BuildControls();
    void BuildTexts();
    void BuildGroupFrames();
    void BuildFixedDensities();
    void BuildColumnRow(const EnvColumn& column);
    void BuildButtons();
    // The window's own set-up at its load: place, frame titles, picture.
    void Form_Load();
    // The value label of a column in the window, as a place the build fills.
    template <class Self> static auto& LabelIn(Self& self, const EnvColumn& column);
    bool WriteValues();
    // Makes the row named by lblEnvName current; a name not stored is reported once.
    bool FindStoredRow();

    // The row to delete was found missing, and said so, when the window opened.
    bool missingReported_ = false;
    RecordSet* rows_ = nullptr;
    EnvConfirmation shown_;
    DBOutcome* outcome_ = nullptr; // what Open returns
};
