// The output windows show the records they are handed, and read no shared record behind them.
#include "environment/frmEnvProp.h"
#include "platform/forms.h"
#include "tests/support/copiedrecords.h"
#include "tests/views/computed.h"
#include "views/frmCharts.h"
#include "views/frmChemPara.h"
#include "views/frmDiagram.h"
#include "views/frmEnvPara.h"
#include "views/frmResults.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace
{

struct Window {
    const char* name;
    std::function<QImage(const SimulationRecords&)>
        shown; // the window handed the records, as drawn
};

template <class W> Window Of(const char* name)
{
    return {name, [](const SimulationRecords& records) {
                W* w = Form<W>::Get(records);
                w->show();
                const QImage image = w->grab().toImage();
                Form<W>::Unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return image;
            }};
}

// Handed a copy of the computed records while the shared records stand cleared, each window looks
// exactly as it does handed the shared records themselves.
TEST(HandedRecords, EveryOutputWindowShowsTheRecordsItIsHanded)
{
    const Window windows[] = {Of<frmResults>("results"), Of<frmChemPara>("chemical parameters"),
                              Of<frmEnvPara>("environmental parameters"), Of<frmDiagram>("diagram"),
                              Of<frmCharts>("charts")};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ProgramSetup.VersionText = "Version 3.00";
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QStringLiteral("Evaluative Environment"));
        // Opened once before: the diagram's drawing draws its own words a shade differently the
        // first time a process draws them.
        w.shown(SharedRecords());
        const QImage shared = w.shown(SharedRecords());
        const CopiedRecords copy;
        ResetModelState();
        EXPECT_TRUE(w.shown(copy.Bound()) == shared);
        Form<frmEnvProp>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ResetModelState();
}

} // namespace
