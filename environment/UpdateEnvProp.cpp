#include "environment/UpdateEnvProp.h"

#include "environment/envtable.h"
#include "environment/frmEnvProp.h"
#include "model/dbops.h"
#include "model/model.h"
#include "platform/forms.h"

#include <QComboBox>

void UpdateEnvProp(const QString& name)
{
    frmEnvProp* env = Form<frmEnvProp>::Get();
    RecordSet& rs = env->dBEnvData;
    ReleaseGuard release(rs);
    const QString shownName = env->cboEnvName->currentText();
    // A table that cannot be read again leaves the window showing what it showed, under its name.
    auto keepShown = [env, &shownName] {
        env->cboEnvName->setEditText(shownName);
        env->NoteLoadedName();
    };
    if (!env->FillNameList()) {
        keepShown();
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
        keepShown();
        return;
    }
    if (!rs.EndOfTable()) {
        env->cboEnvName->setEditText(CurrentEnvName(rs).value_or(QString()));
        env->SetFormValues_EP();
    }
    env->NoteLoadedName();
}
