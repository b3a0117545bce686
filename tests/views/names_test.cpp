// Names of up to 40 characters stand whole in every label of the result views that shows them,
// and a name that fits on one line is drawn as the one-line labels draw it.
#include "environment/frmEnvProp.h"
#include "platform/forms.h"
#include "tests/support/textfit.h"
#include "tests/views/computed.h"
#include "views/frmChemPara.h"
#include "views/frmDiagram.h"
#include "views/frmEnvPara.h"
#include "views/frmResults.h"
#include "views/namelabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
void UnloadViews()
{
    Form<frmResults>::Unload();
    Form<frmChemPara>::Unload();
    Form<frmEnvPara>::Unload();
    Form<frmDiagram>::Unload();
    Form<frmEnvProp>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST(NameLabels, FortyCharacterNamesStandWhole)
{
    const std::vector<std::pair<const char*, std::function<std::vector<QLabel*>()>>> windows{
        {"Results",
         [] {
             frmResults* w = Form<frmResults>::Get(SharedRecords());
             return std::vector<QLabel*>{w->lblChemName, w->lblEnvName};
         }},
        {"Chemical Parameters",
         [] { return std::vector<QLabel*>{Form<frmChemPara>::Get(SharedRecords())->lblChemName}; }},
        {"Environmental Parameters",
         [] { return std::vector<QLabel*>{Form<frmEnvPara>::Get(SharedRecords())->Label3}; }},
        {"Diagram",
         [] {
             frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
             return std::vector<QLabel*>{w->Label1, w->Label20};
         }},
    };
    for (const char* name : FortyCharacterNames) {
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ChemParams.ChemName = name;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromLatin1(name));
        for (const auto& [window, labels] : windows)
            for (QLabel* label : labels()) {
                ASSERT_EQ(label->text(), QString::fromLatin1(name)) << window;
                EXPECT_EQ(NotShownWhole(label), "") << window;
            }
        UnloadViews();
    }
}

// The name label stands taller than its place, by as much above as below: a name that fits on
// one line is drawn on the same pixels as a one-line label at that place draws it.
TEST(NameLabels, NameThatFitsIsDrawnAsOnOneLine)
{
    for (const char* name : {"Benzene", "Evaluative Environment", "Example Type 2 Chemical"}) {
        std::vector<QImage> drawn;
        for (auto make : {&MakeNameLabel, &MakeLineLabel}) {
            QWidget frame;
            frame.resize(220, 45);
            make(&frame, 120, 240, 2775, 255, 9.75)->setText(QString::fromLatin1(name));
            drawn.push_back(frame.grab().toImage());
        }
        EXPECT_EQ(drawn[0], drawn[1]) << name;
    }
}
