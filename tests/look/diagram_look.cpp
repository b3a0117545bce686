// Pictures of the flow diagram for a person to look at, written into the folder that
// TARNEL_LOOK_DIR names: the window as a PNG and the printed page as a PDF, once with the seed
// database's names and once with names and an identity of 40 characters. A tool, not a test
// (build target look_diagram, then TARNEL_LOOK_DIR=/tmp/look build/bin/look_diagram).
#include "environment/frmEnvProp.h"
#include "platform/forms.h"
#include "report/printpages.h"
#include "tests/views/computed.h"
#include "views/frmDiagram.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <gtest/gtest.h>

namespace
{

struct Names {
    const char* file;
    const char* chemical;
    const char* environment;
    const char* identity;
    const char* comments;
};

TEST(Look, DiagramWindowAndPage)
{
    const QString folder = qEnvironmentVariable("TARNEL_LOOK_DIR");
    if (folder.isEmpty())
        FAIL() << "TARNEL_LOOK_DIR not set";
    const Names cases[] = {
        {"seed", "Example Type 2 Chemical", "Evaluative Environment (1 km2)", "Lake run",
         "First try"},
        {"seed-short", "Benzene", "Evaluative Environment", "", ""},
        {"fits", "Benzene", "Region A", "Lake run", "First try"},
        {"long", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "Environment name of exactly forty chars", "IdentityWithoutAnyBlankOfFortyCharacters",
         "A long comment that goes on and on about the run, the lake, the weather and more, "
         "with a WordThatHasNoBlankAndIsLongerThanTheLabelIsWideAtAll in it"},
    };
    for (const Names& n : cases) {
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ProgramSetup.MicroSign = "\u00B5";
        ProgramSetup.VersionText = "Version 3.00";
        ChemParams.ChemName = n.chemical;
        SimulationId.SimName = n.identity;
        SimulationId.SimComments = n.comments;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromUtf8(n.environment));
        Form<frmDiagram>::Get(SharedRecords())->grab().save(folder + "/diagram-" + n.file + ".png");
        Form<frmDiagram>::Unload();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFileName(folder + "/diagpage-" + n.file + ".pdf");
        QString error;
        EXPECT_TRUE(PrintDiagramPage(printer, SharedRecords(), false, &error))
            << error.toStdString();
        Form<frmEnvProp>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
