// Every entry of the environment column table has a box of its own in the environment window and a
// value label in the confirmation window, each whole inside its frame with a caption in its row.
#include "tests/environment/envfixture.h"
#include "tests/support/columncontrols.h"

#include "environment/envcolumns.h"
#include "environment/frmConfirmEnv.h"
#include "platform/forms.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

// The number of captions in the row of `control`: labels of its frame at its height, to its left.
int CaptionsBeside(const QWidget* control)
{
    int n = 0;
    for (const QLabel* l :
         control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->y() == control->y() && l->x() < control->x() && !l->text().isEmpty())
            ++n;
    return n;
}

// Checked before a row is loaded, so that a missing control fails here by its column's name.
using Columns = EnvTest;

TEST_F(Columns, EveryColumnHasItsBoxAndLabelWithACaption)
{
    env = Form<frmEnvProp>::Get();
    ControlsPerEntry boxes;
    for (const EnvColumn& c : EnvColumns) {
        boxes.Expect(c.name, env->BoxOf(c));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(CaptionsBeside(env->BoxOf(c)), 1) << c.name;
    }

    const frmConfirmEnv* confirm = Form<frmConfirmEnv>::Get();
    ControlsPerEntry labels;
    for (const EnvColumn& c : EnvColumns) {
        labels.Expect(c.name, confirm->LabelOf(c));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(CaptionsBeside(confirm->LabelOf(c)), 1) << c.name;
    }
}

} // namespace
