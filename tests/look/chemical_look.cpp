// Pictures of the chemical windows for a person to look at, written into the folder that
// TARNEL_LOOK_DIR names. A tool, not a test: it asserts nothing and is not run by ctest
// (build target look_chemical, then TARNEL_LOOK_DIR=/tmp/look build/bin/look_chemical).
#include "chemical/frmConfirmChem.h"
#include "chemical/frmDBMessage.h"
#include "model/dbops.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "tests/chemical/chemfixture.h"

#include <QComboBox>
#include <QPixmap>

namespace
{

using Look = ChemWindowTest;

TEST_F(Look, ChemicalWindowPerType)
{
    const QString folder = qEnvironmentVariable("TARNEL_LOOK_DIR");
    if (folder.isEmpty())
        FAIL() << "TARNEL_LOOK_DIR not set";
    Open();
    w->grab().save(folder + "/chemprop-type1.png");
    Pick("Example Type 2 Chemical");
    w->grab().save(folder + "/chemprop-type2.png");
    Pick("Example Type 3 Chemical");
    w->grab().save(folder + "/chemprop-type3.png");
    w->cmdNewChem_Click();
    w->grab().save(folder + "/chemprop-new.png");
}

} // namespace

namespace
{

TEST_F(Look, DatabaseWindows)
{
    const QString folder = qEnvironmentVariable("TARNEL_LOOK_DIR");
    if (folder.isEmpty())
        FAIL() << "TARNEL_LOOK_DIR not set";
    Open();
    WorkflowState.DBOperation = dbop::ChemADD;
    Form<frmConfirmChem>::Get()->grab().save(folder + "/confirm-add.png");
    Form<frmConfirmChem>::Unload();
    Pick("Example Type 2 Chemical");
    WorkflowState.DBOperation = dbop::ChemDELETE_DB;
    Form<frmConfirmChem>::Get()->grab().save(folder + "/confirm-delete.png");
    Form<frmConfirmChem>::Unload();
    WorkflowState.DBOperation = dbop::ChemSAVE;
    frmDBMessage* d = Form<frmDBMessage>::Get();
    d->lblTitle->setText("Chemical Database Message");
    d->grab().save(folder + "/dbmessage.png");
}

} // namespace
