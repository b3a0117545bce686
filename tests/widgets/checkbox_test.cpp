// The program's check box: its painted pixels and the rule that only a user's click raises Click.
#include "platform/colour.h"
#include "widgets/OrlaCheckBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace
{

using Pixels = std::set<std::pair<int, int>>;

// Converts to RGB32 so every pixel is opaque and compares exactly against the colours built with
// BgrColour.
QImage Paint(OrlaCheckBox& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of the image that has colour `bgr`.
Pixels PixelsOf(const QImage& img, uint32_t bgr)
{
    // Matches only exact colours, so a blended or anti-aliased pixel of a near colour is not
    // counted.
    Pixels found;
    const QRgb want = BgrColour(bgr).rgb();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == want)
                found.insert({x, y});
    return found;
}

// The 21-pixel tick: seven columns x = 3..9, each three pixels tall from top[i], so x = 3 covers y
// 5..7, the lowest column x = 5 covers y 7..9 and x = 9 covers y 3..5.
Pixels Mark()
{
    Pixels p;
    const int top[7] = {5, 6, 7, 6, 5, 4, 3};
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < 3; ++k)
            p.insert({3 + i, top[i] + k});
    return p;
}

void Focus(OrlaCheckBox& box, bool in)
{
    // Delivered straight to the box, so its focus drawing can be tested without showing it in an
    // active window.
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(&box, &e);
}

// Red as fore colour makes the mark and focus dots the only red pixels; white as back colour marks
// the square.
constexpr uint32_t Red = 0x0000FF, White = 0xFFFFFF;

struct CheckBoxTest : ::testing::Test {
    CheckBoxTest()
    {
        box.resize(17, 17);
        box.setBackColor(White);
        box.setForeColor(Red);
    }
    // The palette's button colour, seen wherever the box draws nothing.
    QRgb Face() const { return box.palette().color(QPalette::Active, QPalette::Button).rgb(); }
    QRgb At(const QImage& img, int x, int y) const { return img.pixel(x, y); }
    OrlaCheckBox box;
};

TEST_F(CheckBoxTest, ThreeDimensionalBoxFramesAndSquare)
{
    const QImage img = Paint(box);
    struct P {
        int x, y;
        uint32_t bgr;
    };
    const P expected[] = {
        {0, 0, 0x808080},   {11, 0, 0x808080}, {12, 0, 0xFFFFFF}, {12, 11, 0xFFFFFF},
        {12, 12, 0xFFFFFF}, {1, 12, 0xFFFFFF}, {0, 12, 0x808080}, {0, 1, 0x808080},
        {1, 1, 0},          {10, 1, 0},        {11, 1, 0xD0D0D0}, {11, 11, 0xD0D0D0},
        {2, 11, 0xD0D0D0},  {1, 11, 0},        {1, 2, 0},         {2, 2, White},
        {10, 10, White},    {6, 6, White},
    };
    for (const P& p : expected) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << "," << p.y << ")");
        EXPECT_EQ(At(img, p.x, p.y), BgrColour(p.bgr).rgb());
    }
    // The white frame sides are x = 12 for y 0..12 (13 pixels) plus y = 12 for x 1..11 (11 more),
    // 24 in all, beside the 9x9 square from (2,2) to (10,10).
    EXPECT_EQ(PixelsOf(img, White).size(), 81u + 24u) << "9x9 square plus the white frame sides";
    EXPECT_EQ(At(img, 13, 0), Face());
    EXPECT_EQ(At(img, 16, 16), Face());
    EXPECT_TRUE(PixelsOf(img, Red).empty());
}

TEST_F(CheckBoxTest, MarkIsTwentyOnePixelsOnlyWhenValueIsOne)
{
    struct Case {
        int appearance;
        uint8_t value;
        bool marked;
    };
    // Every appearance draws the mark for value 1; values 0 and 2 draw none.
    const Case cases[] = {{1, 1, true}, {0, 1, true}, {2, 1, true}, {1, 0, false}, {1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "appearance " << c.appearance << " value " << int(c.value));
        ASSERT_TRUE(box.setAppearance(c.appearance));
        box.setValue(c.value);
        const QImage img = Paint(box);
        EXPECT_EQ(PixelsOf(img, Red), c.marked ? Mark() : Pixels{});
    }
}

TEST_F(CheckBoxTest, FlatBoxHasOneBlackFrameAndOtherAppearancesNone)
{
    ASSERT_TRUE(box.setAppearance(0));
    QImage img = Paint(box);
    // The 13x13 outline: 4 sides of 13 pixels sharing 4 corners, 48 pixels.
    Pixels frame;
    for (int i = 0; i <= 12; ++i)
        for (auto p : {std::pair{i, 0}, std::pair{i, 12}, std::pair{0, i}, std::pair{12, i}})
            frame.insert(p);
    EXPECT_EQ(PixelsOf(img, 0), frame);
    EXPECT_EQ(PixelsOf(img, White).size(), 81u);
    EXPECT_EQ(At(img, 1, 1), Face()) << "no inner frame, and the square starts at (2,2)";

    ASSERT_TRUE(box.setAppearance(2));
    img = Paint(box);
    EXPECT_TRUE(PixelsOf(img, White).empty());
    EXPECT_EQ(At(img, 0, 0), Face());
    EXPECT_EQ(At(img, 6, 6), Face());

    // Out-of-range appearances are refused and leave the earlier appearance, 2, in place.
    EXPECT_FALSE(box.setAppearance(256));
    EXPECT_FALSE(box.setAppearance(-1));
    EXPECT_EQ(box.Appearance(), 2);
}

// The dotted frame along the edge of the box's square, shown by a focused box without caption.
// Every other pixel of the box's outer edge.
Pixels SquareDots()
{
    // Even coordinates 0..12 give 7 dots per side; the 4 shared corners make 24 dots.
    Pixels dots;
    for (int i = 0; i <= 12; i += 2)
        for (auto p : {std::pair{i, 0}, std::pair{i, 12}, std::pair{0, i}, std::pair{12, i}})
            dots.insert(p);
    return dots;
}

TEST_F(CheckBoxTest, FocusWithoutCaptionShowsDotsAroundTheSquareClearOfTheMark)
{
    Focus(box, true);
    // Without a caption the focus frame is drawn in the fore colour on the box's own outer edge.
    EXPECT_EQ(PixelsOf(Paint(box), Red), SquareDots());
    // At least one pixel between the dots and the mark, diagonals included.
    for (const auto& [x, y] : Mark())
        for (const auto& [dx, dy] : SquareDots())
            EXPECT_GT(std::max(std::abs(x - dx), std::abs(y - dy)), 1) << x << "," << y;

    // The mark spans x and y 3..9 and the dots lie at 0 or 12, so they never overlap and both sets
    // show whole.
    box.setValue(1);
    Pixels both = SquareDots();
    const Pixels mark = Mark();
    both.insert(mark.begin(), mark.end());
    EXPECT_EQ(PixelsOf(Paint(box), Red), both);

    box.setEnabled(false);
    EXPECT_EQ(PixelsOf(Paint(box), Red), Mark()) << "a disabled box shows no focus";
    box.setEnabled(true);
    Focus(box, false);
    EXPECT_EQ(PixelsOf(Paint(box), Red), Mark());
}

TEST_F(CheckBoxTest, FocusRectangleAroundTheCaptionWhileEnabled)
{
    box.resize(80, 17);
    Focus(box, true);

    box.setCaption(QStringLiteral("Tables"));
    QImage img = Paint(box);
    // The rectangle runs from x = 16 to the width less 8 and from y = 0 to the height less 2,
    // dotted every other pixel.
    const int x2 = 80 - 8, y2 = 17 - 2;
    Pixels dots;
    for (int x = 16; x <= x2; x += 2)
        dots.insert({x, 0}), dots.insert({x, y2});
    for (int y = 0; y <= y2; y += 2)
        dots.insert({16, y}), dots.insert({x2, y});
    EXPECT_EQ(PixelsOf(img, Red), dots);
    // The odd pixel between two dots stays the face colour, proving the line is dotted.
    EXPECT_EQ(At(img, 17, 0), Face());

    Focus(box, false);
    img = Paint(box);
    EXPECT_TRUE(PixelsOf(img, Red).empty());
    // Once focus leaves, the caption area shows the back colour where the dots were.
    for (auto [x, y] : {std::pair{16, 0}, std::pair{17, 0}, std::pair{x2, y2}, std::pair{16, 7}})
        EXPECT_EQ(At(img, x, y), BgrColour(White).rgb()) << x << "," << y;

    box.setValue(1);
    const QImage enabledLook = Paint(box);
    box.setEnabled(false);
    img = Paint(box);
    EXPECT_EQ(At(img, 17, 0), Face()) << "a disabled box draws no rectangle";
    // Otherwise a disabled box looks exactly like an enabled one: box, mark and caption.
    EXPECT_EQ(img.copy(0, 0, 16, 17), enabledLook.copy(0, 0, 16, 17));
    // The caption is compared inside the rectangle's lines, from (18,1), so only the missing
    // rectangle differs.
    EXPECT_EQ(img.copy(18, 1, 80 - 8 - 18, 17 - 3), enabledLook.copy(18, 1, 80 - 8 - 18, 17 - 3));
}

TEST_F(CheckBoxTest, OnlyAUsersClickTogglesAndRaisesClick)
{
    QSignalSpy clicks(&box, &OrlaCheckBox::Click);
    // Setting the value in code raises no Click.
    box.setValue(1);
    box.setValue(0);
    EXPECT_EQ(clicks.count(), 0);

    // (6,6) lies inside the square.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(PixelsOf(Paint(box), Red), Mark());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count(), 2);

    // Value 2 is not 0, so a click turns it to 0.
    box.setValue(2);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(box.Value(), 0) << "any value but 0 toggles to 0";
    EXPECT_EQ(clicks.count(), 3);

    // A disabled box ignores clicks and stays 0.
    box.setEnabled(false);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(CheckBoxTest, SpaceTogglesAsAClickOtherKeysDoNot)
{
    QSignalSpy clicks(&box, &OrlaCheckBox::Click);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count(), 2);

    // Only Space toggles: a letter, Return and an arrow leave the value and count unchanged.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Down})
        QTest::keyClick(&box, key);
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count(), 2);

    box.setEnabled(false);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(CheckBoxDefaults, NewBoxIsThreeDimensionalEnabledUntickedWithBlackMark)
{
    OrlaCheckBox box;
    EXPECT_EQ(box.Appearance(), 1);
    // 0xC0C0C0 is a light grey back colour; fore colour 0 is black.
    EXPECT_EQ(box.BackColor(), 0xC0C0C0u);
    EXPECT_TRUE(box.Caption().isEmpty());
    EXPECT_TRUE(box.Enabled());
    EXPECT_EQ(box.ForeColor(), 0u);
    EXPECT_EQ(box.Value(), 0);
}

} // namespace
