// Pictures of the chemical windows for a person to look at, written into the folder that
// TARNEL_LOOK_DIR names. A tool, not a test: it asserts nothing and is not run by ctest
// (build target look_chemical, then TARNEL_LOOK_DIR=/tmp/look build/bin/look_chemical).
#include "chemical/frmConfirmChem.h"
#include "common/frmDBMessage.h"
#include "model/dbops.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "tests/chemical/chemfixture.h"
#include "tests/support/modal.h"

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
    // The confirmation window as the chemical window opens it, pictured and cancelled.
    auto picture = [this, &folder](std::string_view code, const QString& file) {
        WhenModalOf<frmConfirmChem>([&folder, file](frmConfirmChem* c) {
            c->grab().save(folder + "/" + file);
            c->cmdDB_Canc->click();
        });
        w->OpenConfirmation(code, w->cboChemName->currentText());
    };
    picture(dbop::ChemADD, "confirm-add.png");
    Pick("Example Type 2 Chemical");
    picture(dbop::ChemDELETE_DB, "confirm-delete.png");
    WorkflowState.DBOperation = dbop::ChemSAVE;
    frmDBMessage* d = Form<frmDBMessage>::Get();
    d->lblTitle->setText("Chemical Database Message");
    d->grab().save(folder + "/dbmessage.png");
}

} // namespace
