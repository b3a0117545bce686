// Every entry of the chemical column table has a box and a caption of its own in the chemical
// window and a value label and a caption in the confirmation window, side by side in one row and
// whole inside their frame.
#include "tests/chemical/chemfixture.h"
#include "tests/support/columncontrols.h"

#include "chemical/chemcolumns.h"
#include "chemical/frmConfirmChem.h"
#include "platform/forms.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

using Columns = ChemWindowTest;

// Checked before a row is loaded, so that a missing control fails here by its column's name.
TEST_F(Columns, EveryEntryHasItsBoxLabelAndCaptions)
{
    w = Form<frmChemProp>::Get();
    ControlsPerEntry boxes, captions;
    for (const ChemColumn& f : ChemColumns) {
        boxes.Expect(f.column, w->BoxOf(f));
        captions.Expect(f.column, w->CaptionOf(f));
        ASSERT_FALSE(HasFatalFailure());
        // A box and its caption stand in the frame of their row.
        EXPECT_EQ(w->CaptionOf(f)->parentWidget(), w->BoxOf(f)->parentWidget()) << f.column;
        EXPECT_EQ(w->CaptionOf(f)->y(), w->BoxOf(f)->y()) << f.column;
    }

    const frmConfirmChem* confirm = Form<frmConfirmChem>::Get();
    ControlsPerEntry labels, confirmCaptions;
    for (const ChemColumn& f : ChemColumns) {
        labels.Expect(f.column, confirm->LabelOf(f));
        confirmCaptions.Expect(f.column, confirm->CaptionOf(f));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(confirm->CaptionOf(f)->parentWidget(), confirm->LabelOf(f)->parentWidget())
            << f.column;
        EXPECT_EQ(confirm->CaptionOf(f)->y(), confirm->LabelOf(f)->y()) << f.column;
    }
}

} // namespace
