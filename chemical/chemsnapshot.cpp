#include "chemical/chemsnapshot.h"

#include "chemical/chemcolumns.h"
#include "chemical/frmChemProp.h"
#include "common/inputboxes.h"
#include "common/snapshot.h"
#include "model/chemtype.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/recordset.h"
#include "widgets/OrlaCheckBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using snapshot::Name;
using snapshot::SetName;
using snapshot::Text;

namespace
{

ChemSnapshotRec FormSnapshot;

void StoreChemProp(frmChemProp* w)
{
    ChemSnapshotRec& s = FormSnapshot;
    s.SnapChemName = Name(w->cboChemName);
    // The label is read as the snapshot reads every box (infinite beyond the single range, where
    // CurrentType reads no type); with no option chosen the type stored last stays.
    s.SnapChemType = w->lblChemType->isVisibleTo(w) ? ReadSingle(w->lblChemType->text())
                                                    : w->ChosenOptionType(s.SnapChemType);
    for (size_t i = 0; i < w->chkHL.size(); ++i)
        s.SnapHalfLifeCheck[size_t(DisplayOrder[i])] = int16_t(w->chkHL[i]->Value());
    // Only the group of the stored type; the other groups keep their last values.
    for (const ChemColumn& f : ChemColumns)
        if (FieldOfType(f, s.SnapChemType))
            SnapshotField(f, s) = ReadSingle(w->BoxOf(f)->text());
}

// Puts the window's record set on the row whose name is exactly the stored one (letter case
// counts, an empty name matches no row), or past the last row. A record set that cannot be read
// simply ends the seek, without a message.
void SeekStoredName(RecordSet& rows, const std::string& name)
{
    rows.SeekName(name, NameMatch::ExactNotEmpty);
}

void RestoreChemProp(frmChemProp* w)
{
    ChemSnapshotRec& s = FormSnapshot;
    SeekStoredName(w->dBChemData, s.SnapChemName);
    SetName(w->cboChemName, s.SnapChemName);
    // The values written back belong to this name: leaving the name box unchanged keeps them.
    w->NoteLoadedName();
    w->lblChemType->setText(Text(s.SnapChemType));
    // The ticks first: setting a tick raises no click, and the half-life texts written next
    // then settle each tick by their own change rule.
    for (size_t i = 0; i < w->chkHL.size(); ++i)
        w->chkHL[i]->setValue(uint8_t(s.SnapHalfLifeCheck[size_t(DisplayOrder[i])]));
    for (const ChemColumn& f : ChemColumns)
        if (FieldOfType(f, s.SnapChemType))
            w->BoxOf(f)->setText(Text(SnapshotField(f, s)));
    if (IsChemType(s.SnapChemType))
        w->ShowTypeFrame(int(s.SnapChemType));
}

} // namespace

void StoreRestoreChemProp(frmChemProp* window)
{
    snapshot::Serve(window, StoreChemProp, RestoreChemProp, true);
}

void StoreRestoreChemProp()
{
    StoreRestoreChemProp(Form<frmChemProp>::IfLoaded());
}
