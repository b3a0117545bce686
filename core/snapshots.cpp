#include "core/snapshots.h"

#include "chemical/frmChemProp.h"
#include "core/OrlaCheckBox.h"
#include "core/model/convert.h"
#include "core/model/model.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <limits>

namespace
{

// The private copy of the input windows' fields. Numbers pass through single precision as the
// windows' records hold them; a window's store replaces only its own fields.
struct FormSnapshotRec {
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
    float SnapEmisRateKg = 0;
    FlowSingle SnapInflowConcNg{};
    std::string SnapEnvName;
    CompSingle SnapVolume{};
    CompSingle SnapDensity{};
    CompSingle SnapOrgCarbon{};
    float SnapFishLipid = 0;
    FlowSingle SnapResTimeH{};
};

FormSnapshotRec FormSnapshot;

// The numeric value of a text, as a single; a value beyond the single range becomes infinite.
float Single(const QString& text)
{
    const double v = NumericValue(text.toStdString());
    if (const std::optional<float> f = ToSingle(v))
        return *f;
    return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

QString Text(float value)
{
    return QString::fromStdString(PlainText(value));
}

void SetName(QComboBox* box, const std::string& name)
{
    box->setEditText(QString::fromStdString(name));
}

std::string Name(const QComboBox* box)
{
    return box->currentText().toStdString();
}

// The type boxes of each chemical type with the snapshot field each is stored in, by box index.
std::array<float*, 4> Type1Fields()
{
    FormSnapshotRec& s = FormSnapshot;
    return {&s.SnapLogKow, &s.SnapSolubility, &s.SnapVapPress, &s.SnapMeltPoint};
}
std::array<float*, 6> Type2Fields()
{
    FormSnapshotRec& s = FormSnapshot;
    return {&s.SnapKaw, &s.SnapKqw, &s.SnapKdSusp, &s.SnapKdFish, &s.SnapKdSoil, &s.SnapKdSed};
}
std::array<float*, 6> Type3Fields()
{
    FormSnapshotRec& s = FormSnapshot;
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
    FormSnapshotRec& s = FormSnapshot;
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
    const FormSnapshotRec& s = FormSnapshot;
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

// Densities: compartments 7, 5, 6, 3, 4 from boxes 0 to 4 (air and water are the two labels).
constexpr std::array<int, 5> DensityBoxCompartment{Aerosol, SuspendedParticles, Fish, Soil,
                                                   Sediment};
// Organic carbon boxes 0, 2, 3 (box 1 is the fish lipid).
constexpr std::array<std::pair<size_t, int>, 3> OrgCarbonBox{
    {{0, SuspendedParticles}, {2, Soil}, {3, Sediment}}};
constexpr std::array<int, 3> ResTimeBoxSlot{Air, Water, Sediment};

void StoreEnvProp(frmEnvProp* w)
{
    FormSnapshotRec& s = FormSnapshot;
    s.SnapEnvName = Name(w->cboEnvName);
    for (size_t i = 0; i < 7; ++i)
        s.SnapVolume[size_t(DisplayOrder[i])] = Single(w->txtVol[i]->text());
    s.SnapDensity[Air] = Single(w->Label14->text());
    s.SnapDensity[Water] = Single(w->Label15->text());
    for (size_t i = 0; i < 5; ++i)
        s.SnapDensity[size_t(DensityBoxCompartment[i])] = Single(w->txtDens[i]->text());
    for (const auto& [box, comp] : OrgCarbonBox)
        s.SnapOrgCarbon[size_t(comp)] = Single(w->txtOC[box]->text());
    s.SnapFishLipid = Single(w->txtOC[1]->text());
    for (size_t i = 0; i < 3; ++i)
        s.SnapResTimeH[size_t(ResTimeBoxSlot[i])] = Single(w->txtResTime[i]->text());
}

void RestoreEnvProp(frmEnvProp* w)
{
    const FormSnapshotRec& s = FormSnapshot;
    SetName(w->cboEnvName, s.SnapEnvName);
    for (size_t i = 0; i < 7; ++i)
        w->txtVol[i]->setText(Text(s.SnapVolume[size_t(DisplayOrder[i])]));
    w->Label14->setText(Text(s.SnapDensity[Air]));
    w->Label15->setText(Text(s.SnapDensity[Water]));
    for (size_t i = 0; i < 5; ++i)
        w->txtDens[i]->setText(Text(s.SnapDensity[size_t(DensityBoxCompartment[i])]));
    for (const auto& [box, comp] : OrgCarbonBox)
        w->txtOC[box]->setText(Text(s.SnapOrgCarbon[size_t(comp)]));
    w->txtOC[1]->setText(Text(s.SnapFishLipid));
    for (size_t i = 0; i < 3; ++i)
        w->txtResTime[i]->setText(Text(s.SnapResTimeH[size_t(ResTimeBoxSlot[i])]));
}

// The window a call without one serves: the loaded instance, or none.
template <class T> T* LoadedWindow()
{
    return Form<T>::Loaded() ? Form<T>::Get() : nullptr;
}

// Serves the pending request with the given store and restore. With no window to serve, the
// request is dropped.
template <class W, class Store, class Restore>
void Serve(W* window, Store store, Restore restore, bool hourglassOnRestore)
{
    if (WorkflowState.StoreFormValues) {
        if (window)
            store(window);
        WorkflowState.StoreFormValues = false;
    } else if (WorkflowState.RestoreFormValues) {
        if (window) {
            if (hourglassOnRestore) {
                HourglassGuard busy;
                restore(window);
            } else {
                restore(window);
            }
        }
        WorkflowState.RestoreFormValues = false;
    }
}

void StoreEmis(frmEmis* w)
{
    FormSnapshot.SnapEmisRateKg = Single(w->txtEmisRate->text());
    FormSnapshot.SnapInflowConcNg[Air] = Single(w->txtConc[0]->text());
    FormSnapshot.SnapInflowConcNg[Water] = Single(w->txtConc[1]->text());
}

void RestoreEmis(frmEmis* w)
{
    w->txtEmisRate->setText(Text(FormSnapshot.SnapEmisRateKg));
    w->txtConc[0]->setText(Text(FormSnapshot.SnapInflowConcNg[Air]));
    w->txtConc[1]->setText(Text(FormSnapshot.SnapInflowConcNg[Water]));
}

} // namespace

void StoreRestoreChemProp(frmChemProp* window)
{
    Serve(window, StoreChemProp, RestoreChemProp, true);
}

void StoreRestoreEnvProp(frmEnvProp* window)
{
    Serve(window, StoreEnvProp, RestoreEnvProp, true);
}

void StoreRestoreEmis(frmEmis* window)
{
    Serve(window, StoreEmis, RestoreEmis, false);
}

void StoreRestoreChemProp()
{
    StoreRestoreChemProp(LoadedWindow<frmChemProp>());
}
void StoreRestoreEnvProp()
{
    StoreRestoreEnvProp(LoadedWindow<frmEnvProp>());
}
void StoreRestoreEmis()
{
    StoreRestoreEmis(LoadedWindow<frmEmis>());
}
