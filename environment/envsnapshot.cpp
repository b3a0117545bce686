/*
 * Keeps one shared record of what the environment and emissions windows show, so that Cancel can
 * put a window back as it was. Each window has a store function and a restore function that work
 * on this record. The public entry points pass that pair to snapshot::Serve, either for a window
 * that is still being built or for the loaded one.
 */
#include "environment/envsnapshot.h"

#include "common/inputboxes.h"
#include "common/snapshot.h"
#include "environment/envcolumns.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "model/derivedvalues.h"
#include "model/model.h"
#include "platform/forms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using snapshot::Name;
using snapshot::SetName;
using snapshot::Text;

namespace
{

// Both windows use this one record. Their fields sit side by side, so storing one window leaves
// the other window's part untouched.
EnvSnapshotRec FormSnapshot;

void StoreEnvProp(frmEnvProp* w)
{
    EnvSnapshotRec& s = FormSnapshot;
    s.SnapEnvName = Name(w->cboEnvName);
    // The two fixed densities are shown in labels rather than boxes, so they are read back from
    // the label text.
    s.SnapDensity[Air] = ReadSingle(w->Label14->text());
    s.SnapDensity[Water] = ReadSingle(w->Label15->text());
    for (const EnvColumn& c : EnvColumns)
        SnapshotField(c, s) = ReadSingle(w->BoxOf(c)->text());
}

void RestoreEnvProp(frmEnvProp* w)
{
    EnvSnapshotRec& s = FormSnapshot;
    SetName(w->cboEnvName, s.SnapEnvName);
    // The values written back belong to this name: leaving the name box unchanged keeps them.
    w->NoteLoadedName();
    // Air density is written back through AirDensityRestoredCaption, while water density and every
    // column go back as plain number text.
    w->Label14->setText(QString::fromStdString(AirDensityRestoredCaption(s.SnapDensity[Air])));
    w->Label15->setText(Text(s.SnapDensity[Water]));
    for (const EnvColumn& c : EnvColumns)
        w->BoxOf(c)->setText(Text(SnapshotField(c, s)));
}

void StoreEmis(frmEmis* w)
{
    FormSnapshot.SnapEmisRateKg = ReadSingle(w->txtEmisRate->text());
    FormSnapshot.SnapInflowConcNg[Air] = ReadSingle(w->txtConc[0]->text());
    FormSnapshot.SnapInflowConcNg[Water] = ReadSingle(w->txtConc[1]->text());
}

void RestoreEmis(frmEmis* w)
{
    w->txtEmisRate->setText(Text(FormSnapshot.SnapEmisRateKg));
    w->txtConc[0]->setText(Text(FormSnapshot.SnapInflowConcNg[Air]));
    w->txtConc[1]->setText(Text(FormSnapshot.SnapInflowConcNg[Water]));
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
    StoreRestoreEnvProp(Form<frmEnvProp>::IfLoaded());
}

void StoreRestoreEmis()
{
    StoreRestoreEmis(Form<frmEmis>::IfLoaded());
}
