// Names of up to 40 characters stand whole in the print dialog and on the printed diagram and
// chart pages.
#include "environment/frmEnvProp.h"
#include "platform/forms.h"
#include "report/frmChartPrint.h"
#include "report/frmDiagPrt.h"
#include "report/frmPrint.h"
#include "tests/report/fixture.h"
#include "tests/support/textfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <gtest/gtest.h>

// For each name, the chemical, the environment record and the environment form's combo box all get
// the same name. Then the dialog's two name labels and the diagram page's Label1 and Label20 are
// each checked.
TEST(NameLabels, FortyCharacterNamesStandWhole)
{
    for (const char* name : FortyCharacterNames) {
        FillSimulation(1);
        // The path points at the environment database under the build's binary folder.
        ProgramSetup.EnvDBPath = TARNEL_BIN_DIR "/DataFile/TnEnvDB.db";
        ChemParams.ChemName = EnvParams.EnvName = name;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromLatin1(name));
        frmPrint* dialog = Form<frmPrint>::Get(SharedRecords(), SimulationId);
        const frmDiagPrt page(SharedRecords(), false, QDateTime::currentDateTime());
        for (const QLabel* label :
             {dialog->lblChemName, dialog->lblEnvName, page.Label1, page.Label20}) {
            // ASSERT stops the test if the text differs, so NotShownWhole only ever measures the
            // full name.
            ASSERT_EQ(label->text(), QString::fromLatin1(name));
            EXPECT_EQ(NotShownWhole(label), "");
        }
        // Both forms are unloaded and the deferred deletes run, so the next name gets new forms.
        Form<frmPrint>::Unload();
        Form<frmEnvProp>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chart page names the chemical and the environment in one label.
TEST(NameLabels, FortyCharacterNamesStandWholeOnTheChartPage)
{
    for (const char* name : FortyCharacterNames) {
        FillSimulation(1);
        ChemParams.ChemName = EnvParams.EnvName = name;
        const frmChartPrint page(SharedRecords(), false, QDateTime::currentDateTime());
        // The two names are joined by two spaces, "in" and two spaces, so forty-character names
        // make an 86-character label.
        ASSERT_EQ(page.Label1->text(), QString::fromLatin1(name) + "  in  " + name);
        EXPECT_EQ(NotShownWhole(page.Label1), "");
    }
}
