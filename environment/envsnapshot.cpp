#include "environment/envsnapshot.h"

#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/snapshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using snapshot::Name;
using snapshot::SetName;
using snapshot::Single;
using snapshot::Text;

namespace
{

// The private copy of the environment and emissions windows' fields, through single precision
// as their records hold them; each window's store replaces only its own fields.
struct EnvSnapshotRec {
    std::string SnapEnvName;
    CompSingle SnapVolume{};
    CompSingle SnapDensity{};
    CompSingle SnapOrgCarbon{};
    float SnapFishLipid = 0;
    FlowSingle SnapResTimeH{};
    float SnapEmisRateKg = 0;
    FlowSingle SnapInflowConcNg{};
};

EnvSnapshotRec FormSnapshot;

// Densities: compartments 7, 5, 6, 3, 4 from boxes 0 to 4 (air and water are the two labels).
constexpr std::array<int, 5> DensityBoxCompartment{Aerosol, SuspendedParticles, Fish, Soil,
                                                   Sediment};
// Organic carbon boxes 0, 2, 3 (box 1 is the fish lipid).
constexpr std::array<std::pair<size_t, int>, 3> OrgCarbonBox{
    {{0, SuspendedParticles}, {2, Soil}, {3, Sediment}}};
constexpr std::array<int, 3> ResTimeBoxSlot{Air, Water, Sediment};

void StoreEnvProp(frmEnvProp* w)
{
    EnvSnapshotRec& s = FormSnapshot;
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
    const EnvSnapshotRec& s = FormSnapshot;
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

// The window a call without one serves: the loaded instance, or none.
template <class T> T* LoadedWindow()
{
    return Form<T>::Loaded() ? Form<T>::Get() : nullptr;
}

} // namespace

void StoreRestoreEnvProp(frmEnvProp* window)
{
    snapshot::Serve(window, StoreEnvProp, RestoreEnvProp, true);
}

void StoreRestoreEmis(frmEmis* window)
{
    snapshot::Serve(window, StoreEmis, RestoreEmis, false);
}

void StoreRestoreEnvProp()
{
    StoreRestoreEnvProp(LoadedWindow<frmEnvProp>());
}

void StoreRestoreEmis()
{
    StoreRestoreEmis(LoadedWindow<frmEmis>());
}
