// The emissions and inflows window: its checks, what O&K writes and enables, and the arrow keys.
#include "tests/environment/envfixture.h"

#include "common/inputboxes.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{
using Text = std::string MessageTableRec::*;

// Maps a case's box index to its edit: 0 gives txtEmisRate, and 1 or 2 gives txtConc[0] or
// txtConc[1], so box 2 is txtConc[1], the water box.
QLineEdit* EmisBox(frmEmis* w, int box)
{
    return box == 0 ? w->txtEmisRate : w->txtConc[size_t(box - 1)];
}
} // namespace

TEST_F(EnvTest, EmisLoadsWithDefaultsAndTheAirUnit)
{
    frmEmis* w = OpenEmis();
    EXPECT_EQ(w->txtEmisRate->text(), "1000");
    EXPECT_EQ(w->txtConc[0]->text(), "0");
    EXPECT_EQ(w->txtConc[1]->text(), "0");
    EXPECT_EQ(w->Label25->text(), QStringLiteral("Concentration in Air (ng/m\u00B3)"));
    EXPECT_EQ(w->focusWidget(), w->cmdE_OK);
}

// Each case puts one bad text into one box and leaves the others at their loaded defaults.
// Whitespace alone is reported as non-numeric, not as an incomplete field. The bounds cases refuse
// 3.1E+38 in the rate box and 1E-38 and 2.9E-38 in the concentration boxes, while the OK test
// accepts 3E+38 and 3E-38.
TEST_F(EnvTest, EmisRefusesBadInput)
{
    struct Case {
        int box; // 0 rate, 1 air, 2 water
        const char* text;
        Text title;
        Text message;
    };
    const Case cases[] = {
        {0, "", &MessageTableRec::TtlIncompleteField, &MessageTableRec::MsgFieldIncomplete},
        {0, "   ", &MessageTableRec::TtlNonNumeric, &MessageTableRec::MsgNonNumeric},
        {0, "abc", &MessageTableRec::TtlNonNumeric, &MessageTableRec::MsgNonNumeric},
        {0, "1E400", &MessageTableRec::TtlOutsideBounds, &MessageTableRec::MsgExponentTooLarge},
        {0, "3.1E+38", &MessageTableRec::TtlOutsideBounds, &MessageTableRec::MsgExponentTooLarge},
        {1, "1E39", &MessageTableRec::TtlOutsideBounds, &MessageTableRec::MsgExponentTooLarge},
        {1, "1E-38", &MessageTableRec::TtlOutsideBounds, &MessageTableRec::MsgExponentTooLarge},
        {1, "-5", &MessageTableRec::TtlNegativeValue, &MessageTableRec::MsgNegativeValue},
        {2, "2.9E-38", &MessageTableRec::TtlOutsideBounds, &MessageTableRec::MsgExponentTooLarge},
        {2, "-5", &MessageTableRec::TtlNegativeValue, &MessageTableRec::MsgNegativeValue},
        {2, "5 kg", &MessageTableRec::TtlNonNumeric, &MessageTableRec::MsgNonNumeric},
    };
    for (const Case& c : cases) {
        // Failures are labelled with the box index and the quoted text, as in 2 "-5".
        SCOPED_TRACE(std::to_string(c.box) + " \"" + c.text + "\"");
        frmEmis* w = OpenEmis();
        // A refused OK must not write the rate, so the value -1 set here must still be there at
        // the end of the case.
        EmisParams.EmisRateKg = -1;
        MsgBoxLog::Clear();
        QLineEdit* box = EmisBox(w, c.box);
        box->setText(QString::fromUtf8(c.text));
        w->cmdE_OK->click();

        // A refusal shows exactly one message, in style 48. It empties and highlights the
        // offending box, gives it focus, sets FieldError and keeps the window open. It also leaves
        // the main window's Image4 hidden and cmdRunSm disabled.
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].title, MessageTable.*c.title);
        EXPECT_EQ(Shown()[0].text, MessageTable.*c.message);
        EXPECT_EQ(Shown()[0].style, 48);
        EXPECT_EQ(box->text(), "");
        EXPECT_TRUE(BoxHighlighted(box));
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_TRUE(WorkflowState.FieldError);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(EmisParams.EmisRateKg, -1);
        EXPECT_TRUE(main->Image4->isHidden());
        EXPECT_FALSE(main->cmdRunSm->isEnabled());

        box->setText(QStringLiteral("1")); // editing takes the highlight off
        EXPECT_FALSE(BoxHighlighted(box));
        // The form is unloaded and pending deletes are flushed, so one case's texts and highlight
        // do not carry into the next OpenEmis.
        Form<frmEmis>::Unload();
        FlushDeletes();
    }
}

// Boxes are checked in order and only the first bad one is reported. The water box's "-1" is left
// untouched.
TEST_F(EnvTest, EmisReportsOnlyTheFirstBadBoxAndATotalOfZero)
{
    frmEmis* w = OpenEmis();
    w->txtEmisRate->setText(QStringLiteral("x"));
    w->txtConc[1]->setText(QStringLiteral("-1"));
    w->cmdE_OK->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, MessageTable.TtlNonNumeric);
    EXPECT_EQ(w->txtConc[1]->text(), "-1");

    // When all three boxes are valid but zero, one total-must-exceed-zero message is shown. No box
    // is cleared or highlighted, and focus stays where it was.
    MsgBoxLog::Clear();
    for (QLineEdit* box : {w->txtEmisRate, w->txtConc[0], w->txtConc[1]})
        box->setText(QStringLiteral("0"));
    QWidget* focusBefore = w->focusWidget();
    w->cmdE_OK->click();
    ASSERT_EQ(Shown().size(), 1u);
    // This title is compared with a literal rather than with a MessageTable field.
    EXPECT_EQ(Shown()[0].title, "Total Must Exceed Zero");
    EXPECT_EQ(Shown()[0].text, MessageTable.MsgAtLeastOne);
    EXPECT_TRUE(WorkflowState.FieldError);
    EXPECT_TRUE(w->isVisible());
    for (QLineEdit* box : {w->txtEmisRate, w->txtConc[0], w->txtConc[1]}) {
        EXPECT_EQ(box->text(), "0");
        EXPECT_FALSE(BoxHighlighted(box));
    }
    EXPECT_EQ(w->focusWidget(), focusBefore);
}

TEST_F(EnvTest, EmisOKWritesTheValuesAndEnablesCompute)
{
    struct Case {
        const char *rate, *air, *water;
        float rateKg, airNg, waterNg;
    };
    // The third case expects 1E-50 to be stored as 0 in the water slot, and the fourth shows
    // lower-case exponent notation being accepted.
    const Case cases[] = {
        {"1000", "0", "0", 1000, 0, 0},
        {"0", "5", "0", 0, 5, 0},
        {"3E+38", "3E-38", "1E-50", 3E+38f, 3E-38f, 0},
        {"1e3", "0.1", "2.5", 1000, 0.1f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        frmEmis* w = OpenEmis();
        MsgBoxLog::Clear();
        w->txtEmisRate->setText(c.rate);
        w->txtConc[0]->setText(c.air);
        w->txtConc[1]->setText(c.water);
        w->cmdE_OK->click();
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(EmisParams.EmisRateKg, c.rateKg);
        // Air goes to InflowConcNg[1] and water to InflowConcNg[2].
        EXPECT_EQ(EmisParams.InflowConcNg[1], c.airNg);
        EXPECT_EQ(EmisParams.InflowConcNg[2], c.waterNg);
        // A successful OK hides the dialog with no message and accepts it.
        EXPECT_EQ(w->result(), QDialog::Accepted);
    }
}

TEST_F(EnvTest, EmisArrowKeysMoveInTheirOrder)
{
    frmEmis* w = OpenEmis();
    struct Case {
        QWidget* from;
        int key;
        QWidget* to;
    };
    // Up from the rate box wraps to cmdE_OK, and Down from the water box also lands on cmdE_OK.
    const Case cases[] = {
        {w->txtEmisRate, Qt::Key_Up, w->cmdE_OK},    {w->txtEmisRate, Qt::Key_Down, w->txtConc[0]},
        {w->txtConc[0], Qt::Key_Up, w->txtEmisRate}, {w->txtConc[0], Qt::Key_Down, w->txtConc[1]},
        {w->txtConc[1], Qt::Key_Up, w->txtConc[0]},  {w->txtConc[1], Qt::Key_Down, w->cmdE_OK},
    };
    for (const Case& c : cases) {
        c.from->setFocus();
        QTest::keyClick(c.from, Qt::Key(c.key));
        EXPECT_EQ(w->focusWidget(), c.to);
    }
}
