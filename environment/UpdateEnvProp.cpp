#include "environment/UpdateEnvProp.h"

#include "environment/envtable.h"
#include "environment/frmEnvProp.h"
#include "model/dbops.h"
#include "model/model.h"
#include "platform/forms.h"

#include <QComboBox>
#include <QStringList>

void UpdateEnvProp(const QString& name)
{
    frmEnvProp* env = Form<frmEnvProp>::Get();
    RecordSet& rs = env->dBEnvData;
    ReleaseGuard release(rs);
    env->cboEnvName->clear();
    env->cboEnvName->setEditText(QString());
    QStringList names;
    const bool read = ReadEnvNames(rs, names);
    env->cboEnvName->addItems(names);
    env->cboEnvName->setEditText(QString());
    if (!read) {
        env->NoteLoadedName();
        return;
    }
    const std::string& code = WorkflowState.DBOperation;
    // The stored values come back for the row named exactly as confirmed; after "EnvDELETE" for
    // the row the search found, whatever the letter case of the name typed.
    const bool exact = code == dbop::EnvADD || code == dbop::EnvADD_R || code == dbop::EnvCHANGE;
    if ((exact || code == dbop::EnvDELETE) &&
        rs.SeekName(name.toStdString(), exact ? NameMatch::Exact : NameMatch::IgnoreCase) ==
            SeekResult::Failed) {
        ReportEnvDBFailure(rs, false);
        env->NoteLoadedName();
        return;
    }
    if (!rs.EndOfTable()) {
        env->cboEnvName->setEditText(CurrentEnvName(rs).value_or(QString()));
        env->SetFormValues_EP();
    }
    env->NoteLoadedName();
}
