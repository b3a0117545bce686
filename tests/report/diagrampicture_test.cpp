// The printed diagram page's drawing keeps clear of its labels' texts.
#include "environment/frmEnvProp.h"
#include "platform/forms.h"
#include "report/frmDiagPrt.h"
#include "tests/report/fixture.h"
#include "tests/support/ink.h"
#include "tests/support/textfit.h"
#include "tests/support/widest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

// No line or letter of the drawing runs into a label's text, nor under an opaque label: for
// the seed names, and for the widest values and names, dated and not.
TEST(DiagramPagePicture, KeepsClearOfTheLabels)
{
    for (const DiagramCase& c : DiagramCases) {
        FillSimulation(c.type);
        ProgramSetup.EnvDBPath = TARNEL_BIN_DIR "/DataFile/TnEnvDB.db";
        if (c.widest)
            FillWidestResults();
        ChemParams.ChemName = c.chemical;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromLatin1(c.environment));
        for (bool dated : {false, true}) {
            frmDiagPrt page(SharedRecords(), dated,
                            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
            ASSERT_TRUE(page.PictureLoaded());
            EXPECT_EQ(LabelsOverPictureInk(&page).join(" | ").toStdString(), "") << c.chemical;
        }
        Form<frmEnvProp>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
