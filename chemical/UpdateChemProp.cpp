#include "chemical/UpdateChemProp.h"

#include "chemical/chemcolumns.h"
#include "chemical/chemtable.h"
#include "chemical/frmChemProp.h"
#include "model/convert.h"
#include "model/dbops.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/qtext.h"
#include "widgets/OrlaCheckBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void UpdateChemProp(const std::string& confirmedName)
{
    frmChemProp* w = Form<frmChemProp>::Get();
    RecordSet& rs = w->dBChemData;
    ReleaseGuard release(rs);
    const QString shownName = w->cboChemName->currentText();
    w->cboChemName->clear();
    w->cboChemName->setEditText(QString());

    bool onRow = false;
    // A table whose names were read but that cannot go back to its first row says so.
    bool read = w->FillNameListFromTable(std::string());
    if (read && !rs.MoveFirst()) {
        ReportChemDBFailure(rs, false);
        read = false;
    } else if (read) {
        const std::string& code = WorkflowState.DBOperation;
        const bool exact =
            code == dbop::ChemADD || code == dbop::ChemADD_R || code == dbop::ChemCHANGE;
        if ((exact || code == dbop::ChemDELETE) &&
            rs.SeekName(confirmedName, exact ? NameMatch::Exact : NameMatch::IgnoreCase) ==
                SeekResult::Failed) {
            ReportChemDBFailure(rs, false);
            read = false;
        }
        onRow = !rs.EndOfTable();
    }
    // A table that cannot be read again leaves the window showing what it showed, under its name.
    if (!read)
        w->cboChemName->setEditText(shownName);

    if (onRow) {
        // The row is loaded as a pick loads it.
        if (auto name = ColumnText(rs, 0))
            w->cboChemName->setEditText(Q(*name));
        w->SetFormValues();
        return;
    }
    // Nothing to load: the window returns to stored-chemical mode with what it shows.
    w->StoredChemicalMode();
    w->lblChemType->setText(QString::fromStdString(PlainText(w->WorkingType)));
    const float type = w->WorkingType;
    if (type == 1 || type == 2 || type == 3)
        w->ShowTypeFrame(int(type));
    for (size_t i = 0; i < 7; ++i)
        w->chkHL[i]->setValue(
            IsNegligibleHalfLife(NumericValue(w->txtHL[i]->text().toStdString())) ? 1 : 0);
    w->NoteLoadedName();
}
