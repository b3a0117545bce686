// Every entry of the chemical column table has a box and a caption of its own in the chemical
// window and a value label and a caption in the confirmation window, side by side in one row and
// whole inside their frame, and its row in the outputs unless it says it has none.
#include "tests/chemical/chemfixture.h"
#include "tests/support/columncontrols.h"

#include "chemical/chemcolumns.h"
#include "chemical/frmConfirmChem.h"
#include "model/chemrows.h"
#include "model/compartmentrows.h"
#include "platform/forms.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <variant>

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

// True when one of the row's values reads `value` from the record.
bool Shows(const ChemRow& row, const ChemParamsRec& chem, double value)
{
    return (row.first.of && row.first.of(chem) == value) ||
           (row.second.of && row.second.of(chem) == value);
}
bool Shows(const CoefRow& row, const ChemParamsRec& chem, double value)
{
    const auto reads = [&](const CoefValue& v) {
        return v.of && std::visit([value](auto x) { return double(x) == value; }, v.of(chem));
    };
    return reads(row.dimensionless) || reads(row.perKg);
}

// Of the rows an output lists for a chemical of each type the column belongs to (the rows of every
// chemical, the type's own rows and its coefficients), the rows the column's entry names exist and
// show the value it writes into the record; a half-life's compartment has its row in the half-life
// table. An entry may say that no output shows it.
TEST(ColumnRows, EveryColumnHasItsOutputRowOrSaysItHasNone)
{
    constexpr double marker = 1234.5;
    for (const ChemColumn& f : ChemColumns) {
        if (f.row == ChemRowId::None)
            continue;
        if (f.group == ChemGroup::HalfLife) {
            EXPECT_EQ(f.row, ChemRowId::HalfLives) << f.column;
            EXPECT_TRUE(std::any_of(
                CompartmentRows.begin(), CompartmentRows.end(),
                [&f](const CompartmentRow& r) { return size_t(r.comp) == HalfLifeSlot(f); }))
                << f.column;
            continue;
        }
        ChemParamsRec chem;
        AssignField(f, chem, marker);
        for (float type : {1.0f, 2.0f, 3.0f}) {
            if (!FieldOfType(f, type))
                continue;
            const TypeRows& typeRows = RowsOfType(type);
            int named = 0, showing = 0;
            const auto check = [&](const auto& row) {
                if (row.id != f.row)
                    return;
                ++named;
                showing += Shows(row, chem, marker);
            };
            std::for_each(CommonChemRows.begin(), CommonChemRows.end(), check);
            std::for_each(typeRows.own.begin(), typeRows.own.end(), check);
            std::for_each(typeRows.coefficients.rows.begin(), typeRows.coefficients.rows.end(),
                          check);
            EXPECT_GT(named, 0) << f.column << " has no row among the outputs' rows of type "
                                << type << " (model/chemrows.cpp) and does not say so";
            EXPECT_EQ(showing, named)
                << f.column << ": a row named for it does not show its value (type " << type << ")";
        }
    }
}

} // namespace
