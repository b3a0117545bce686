#include "chemical/chemsnapshot.h"

#include "chemical/frmChemProp.h"
#include "model/model.h"
#include "platform/OrlaCheckBox.h"
#include "platform/forms.h"
#include "platform/recordset.h"
#include "platform/snapshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using snapshot::Name;
using snapshot::SetName;
using snapshot::Single;
using snapshot::Text;

namespace
{

// The private copy of the chemical window's fields. Numbers pass through single precision as
// the chemical record holds them.
struct ChemSnapshotRec {
    std::string SnapChemName;
    float SnapChemType = 0;
    float SnapMolMass = 0;
    float SnapDataTemp = 0;
    CompSingle SnapHalfLifeH{};
    std::array<int16_t, 8> SnapHalfLifeCheck{};
    float SnapSolubility = 0;
    float SnapVapPress = 0;
    float SnapLogKow = 0;
    float SnapMeltPoint = 0;
    float SnapKaw = 0;
    float SnapKdSoil = 0;
    float SnapKdSed = 0;
    float SnapKdSusp = 0;
    float SnapKdFish = 0;
    float SnapKqw = 0;
    float SnapKwa = 0;
    float SnapKSoilAir = 0;
    float SnapKSedAir = 0;
    float SnapKSuspAir = 0;
    float SnapKfa = 0;
    float SnapKqa = 0;
};

ChemSnapshotRec FormSnapshot;

// The type boxes of each chemical type with the snapshot field each is stored in, by box index.
std::array<float*, 4> Type1Fields()
{
    ChemSnapshotRec& s = FormSnapshot;
    return {&s.SnapLogKow, &s.SnapSolubility, &s.SnapVapPress, &s.SnapMeltPoint};
}
std::array<float*, 6> Type2Fields()
{
    ChemSnapshotRec& s = FormSnapshot;
    return {&s.SnapKaw, &s.SnapKqw, &s.SnapKdSusp, &s.SnapKdFish, &s.SnapKdSoil, &s.SnapKdSed};
}
std::array<float*, 6> Type3Fields()
{
    ChemSnapshotRec& s = FormSnapshot;
    return {&s.SnapKqa, &s.SnapKwa, &s.SnapKSuspAir, &s.SnapKfa, &s.SnapKSoilAir, &s.SnapKSedAir};
}

template <size_t N>
void StoreBoxes(const std::array<QLineEdit*, N>& boxes, const std::array<float*, N>& fields)
{
    for (size_t i = 0; i < N; ++i)
        *fields[i] = Single(boxes[i]->text());
}

template <size_t N>
void RestoreBoxes(const std::array<QLineEdit*, N>& boxes, const std::array<float*, N>& fields)
{
    for (size_t i = 0; i < N; ++i)
        boxes[i]->setText(Text(*fields[i]));
}

void StoreChemProp(frmChemProp* w)
{
    ChemSnapshotRec& s = FormSnapshot;
    s.SnapChemName = Name(w->cboChemName);
    if (w->lblChemType->isVisibleTo(w)) {
        s.SnapChemType = Single(w->lblChemType->text());
    } else {
        // With no option chosen the type stored last stays.
        for (int i = 0; i < 3; ++i)
            if (w->optChemType[size_t(i)]->isChecked())
                s.SnapChemType = float(i + 1);
    }
    s.SnapMolMass = Single(w->txtMolMass->text());
    s.SnapDataTemp = Single(w->txtDataTemp->text());
    for (size_t i = 0; i < 7; ++i) {
        s.SnapHalfLifeH[size_t(DisplayOrder[i])] = Single(w->txtHL[i]->text());
        s.SnapHalfLifeCheck[size_t(DisplayOrder[i])] = int16_t(w->chkHL[i]->Value());
    }
    // Only the group of the stored type; the other groups keep their last values.
    if (s.SnapChemType == 1)
        StoreBoxes(w->txtChemT1Data, Type1Fields());
    else if (s.SnapChemType == 2)
        StoreBoxes(w->txtChemT2Data, Type2Fields());
    else if (s.SnapChemType == 3)
        StoreBoxes(w->txtChemT3Data, Type3Fields());
}

// Puts the window's record set on the row whose name is exactly the stored one (letter case
// counts), or past the last row. A record set that cannot be read simply ends the walk.
void WalkToStoredName(RecordSet& rows, const std::string& name)
{
    if (rows.MoveFirst()) {
        while (!rows.EndOfTable()) {
            const std::optional<FieldValue> first = rows.Field(0);
            if (!first)
                break;
            if (const std::string* text = first->Text(); text && !text->empty() && *text == name)
                break;
            if (!rows.MoveNext())
                break;
        }
    }
    rows.Release();
}

void RestoreChemProp(frmChemProp* w)
{
    const ChemSnapshotRec& s = FormSnapshot;
    WalkToStoredName(w->dBChemData, s.SnapChemName);
    SetName(w->cboChemName, s.SnapChemName);
    w->lblChemType->setText(Text(s.SnapChemType));
    w->txtMolMass->setText(Text(s.SnapMolMass));
    w->txtDataTemp->setText(Text(s.SnapDataTemp));
    // The ticks first: setting a tick raises no click, and the half-life texts written next
    // then settle each tick by their own change rule.
    for (size_t i = 0; i < 7; ++i)
        w->chkHL[i]->setValue(uint8_t(s.SnapHalfLifeCheck[size_t(DisplayOrder[i])]));
    for (size_t i = 0; i < 7; ++i)
        w->txtHL[i]->setText(Text(s.SnapHalfLifeH[size_t(DisplayOrder[i])]));
    if (s.SnapChemType == 1) {
        w->ShowTypeFrame(1);
        RestoreBoxes(w->txtChemT1Data, Type1Fields());
    } else if (s.SnapChemType == 2) {
        w->ShowTypeFrame(2);
        RestoreBoxes(w->txtChemT2Data, Type2Fields());
    } else if (s.SnapChemType == 3) {
        w->ShowTypeFrame(3);
        RestoreBoxes(w->txtChemT3Data, Type3Fields());
    }
}

} // namespace

void StoreRestoreChemProp(frmChemProp* window)
{
    snapshot::Serve(window, StoreChemProp, RestoreChemProp, true);
}

void StoreRestoreChemProp()
{
    StoreRestoreChemProp(Form<frmChemProp>::Loaded() ? Form<frmChemProp>::Get() : nullptr);
}
