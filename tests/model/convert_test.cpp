/*
 * Checks the conversions between numbers and text: reading a leading number or a whole-text
 * number, writing the shortest plain form, pattern and print forms, narrowing to a single, exact
 * round-trip text, and scale labels. Every TEST_P runs twice through the Convert fixture. One run
 * keeps the C locale; the other switches to a decimal-comma locale in SetUp, and TearDown restores
 * the C locale. The ScaleTexts test is a plain TEST and runs once. Expected texts are compared
 * exactly, character for character.
 */
#include "model/convert.h"
#include "tests/support/decimalcomma.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Inf is the expected result of reading a number that overflows a double, and also the input for
// the empty pattern result.
constexpr double Inf = std::numeric_limits<double>::infinity();

// Every conversion test runs twice: in the C locale and in one with a decimal comma, which the
// conversions must ignore (no printf-style conversion may creep in).
class Convert : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // A true parameter must switch the locale; if it cannot, the ASSERT fails the test instead
        // of letting it run silently in the C locale.
        if (GetParam()) {
            ASSERT_TRUE(UseDecimalCommaLocale()) << "cannot set up " << DecimalCommaLocale;
        }
    }
    // The C locale is restored after every test, so a decimal-comma run cannot leak into the next
    // test.
    void TearDown() override { UseCLocale(); }
};

// The name generator gives each instance a readable suffix, "C" or "DecimalComma", in the test
// name.
INSTANTIATE_TEST_SUITE_P(Locales, Convert, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& locale) {
                             return locale.param ? "DecimalComma" : "C";
                         });
// The marks of one scale are all written out, or all in exponent form with the same number
// of digits where any of them needs an exponent.
TEST(ScaleTexts, OneScaleHasOneNumberForm)
{
    struct Case {
        const char* what;
        std::vector<double> ticks;
        int power;
        std::vector<std::string> labels;
    };
    // Exponent forms spread to the whole scale: 2e6 needs one, so 0 becomes "0.0e+00". 0.1+0.1+0.1
    // is 0.30000000000000004 as a double but is still written "0.3". Power -12 turns mark 2.5 into
    // "2.5e-12", and -310 still gives "1e-310".
    const Case cases[] = {
        {"millions",
         {0, 5e5, 1e6, 1.5e6, 2e6},
         0,
         {"0.0e+00", "5.0e+05", "1.0e+06", "1.5e+06", "2.0e+06"}},
        {"below 1E-4", {0, 5e-5, 1e-4, 1.5e-4}, 0, {"0.0e+00", "5.0e-05", "1.0e-04", "1.5e-04"}},
        {"one digit each", {0, 2e6, 4e6}, 0, {"0e+00", "2e+06", "4e+06"}},
        {"halves", {0, 0.5, 1, 1.5, 2}, 0, {"0", "0.5", "1", "1.5", "2"}},
        {"up to 800000", {0, 4e5, 8e5}, 0, {"0", "400000", "800000"}},
        {"down to 1E-4", {0, 1e-4, 2e-4, 3e-4}, 0, {"0", "0.0001", "0.0002", "0.0003"}},
        {"steps added up", {0, 0.1, 0.1 + 0.1, 0.1 + 0.1 + 0.1}, 0, {"0", "0.1", "0.2", "0.3"}},
        {"negative", {-2.5, 0, 2.5}, 0, {"-2.5", "0", "2.5"}},
        {"scaled", {0, 2.5, 5, 7.5}, -12, {"0.0e+00", "2.5e-12", "5.0e-12", "7.5e-12"}},
        {"scaled below the doubles", {0, 1, 2}, -310, {"0e+00", "1e-310", "2e-310"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleTexts(c.ticks, c.power), c.labels) << c.what;
}

} // namespace

TEST_P(Convert, NumericValueReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot extend the number. "1.5.3" gives 1.5, "1E"
    // drops the bare exponent and gives 1, and "1,5" gives 1 even in the decimal-comma locale. No
    // digits gives 0, overflow gives ±Inf, and underflow gives 0.
    const Case cases[] = {
        {"12abc", 12},
        {"", 0},
        {"1E", 1},
        {"1e+", 1},
        {"  -2.5e-3x", -2.5e-3},
        {"+.5", 0.5},
        {"5.", 5},
        {"1.5.3", 1.5},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"&H10", 0},
        {"1,5", 1},
        {"1E+11", 1e11},
        {"1e400", Inf},
        {"-1e400", -Inf},
        {"1e-400", 0},
        {"0e999999", 0},
        {"1e-310", 1e-310},
        {"298.15", 298.15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST_P(Convert, IsNumericNeedsTheWholeTextToBeANumber)
{
    struct Case {
        const char* text;
        bool numeric;
    };
    // Blanks around the number and an overflowing value ("1e400") are accepted; a bare exponent,
    // an inner blank, a comma and &H are not.
    const Case cases[] = {
        {"12", true}, {" 12 ", true}, {"-1.5E+07", true}, {".5", true},    {"1e400", true},
        {"", false},  {"   ", false}, {"12abc", false},   {"1E", false},   {".", false},
        {"-", false}, {"1 2", false}, {"1,5", false},     {"&H10", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST_P(Convert, PlainTextIsTheShortestFormWithinTheDigitsOfTheKind)
{
    // Singles are written with up to seven significant digits (1.1854132f gives "1.185413",
    // 12345678 gives "1.234568E+07"); doubles with up to fifteen (1/3 gives fifteen 3s, and 1e15
    // switches to exponent form).
    EXPECT_EQ(PlainText(25.0f), "25");
    EXPECT_EQ(PlainText(25.0f + 273.15f), "298.15");
    // The single holds 298.149993896..., which rounds to 298.15 at seven digits.
    EXPECT_EQ(PlainText(298.15f), "298.15"); // 298.149993896... as held
    EXPECT_EQ(PlainText(0.1f), "0.1");
    EXPECT_EQ(PlainText(1.1854132f), "1.185413");
    EXPECT_EQ(PlainText(1000.0f), "1000");
    EXPECT_EQ(PlainText(1e11f), "1E+11");
    EXPECT_EQ(PlainText(-2.5e-7f), "-2.5E-07");
    EXPECT_EQ(PlainText(1234567.0f), "1234567");
    EXPECT_EQ(PlainText(12345678.0f), "1.234568E+07");
    // 8999999488 rounds to 9.000000 at seven digits, and the trailing zeros are dropped, giving
    // "9E+09".
    EXPECT_EQ(PlainText(9e9f), "9E+09"); // held as 8999999488
    EXPECT_EQ(PlainText(17.0f / 24.0f), "0.7083333");
    EXPECT_EQ(PlainText(0.0001f), "0.0001");
    // Negative zero is written without its sign.
    EXPECT_EQ(PlainText(-0.0f), "0");
    EXPECT_EQ(PlainText(0.1), "0.1");
    EXPECT_EQ(PlainText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(PlainText(123456789012345.0), "123456789012345");
    EXPECT_EQ(PlainText(1e15), "1E+15");
    EXPECT_EQ(PlainText(4.17e9), "4170000000");
}

TEST_P(Convert, PatternsRoundHalfAwayFromZero)
{
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Halves round away from zero: 0.125 gives "0.13", and 2.675, held slightly below that value
    // as a double, is still expected as "2.68". "#" places drop zero digits, so 5 gives "5." and 0
    // gives "."; -0.001 rounds to "0.00" with no minus sign; infinity gives an empty text.
    const Case cases[] = {
        {456.7, "0", "457"},
        {-250.4, "0", "-250"},
        {0.5, "0.00", "0.50"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {-99.999, "0.00", "-100.00"},
        {9.999, "0.00", "10.00"},
        {99.96, "0.0", "100.0"},
        {0.0123, "0.0000", "0.0123"},
        {1.1854132, "0.000", "1.185"},
        {1000, "0.000", "1000.000"},
        {-0.001, "0.00", "0.00"},
        {1.1854132, "#.###", "1.185"},
        {0.5, "#.###", ".5"},
        {1.2, "#.###", "1.2"},
        {5, "#.###", "5."},
        {0, "#.###", "."},
        {-0.5, "#.###", "-.5"},
        {1e11, "Scientific", "1.00E+11"},
        {0.00123, "Scientific", "1.23E-03"},
        {-2.5e5, "Scientific", "-2.50E+05"},
        {9.996, "Scientific", "1.00E+01"},
        {0, "Scientific", "0.00E+00"},
        {1.5e-300, "Scientific", "1.50E-300"},
        {Inf, "0.00", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST_P(Convert, PrintFormHasASignPlaceAndATrailingBlank)
{
    // A non-negative value gets a leading blank where the sign would stand, and every value gets a
    // trailing blank: 1.0f gives " 1 ", -0.5f gives "-0.5 ".
    EXPECT_EQ(PrintForm(1.0f), " 1 ");
    EXPECT_EQ(PrintForm(128.17f), " 128.17 ");
    EXPECT_EQ(PrintForm(-0.5f), "-0.5 ");
    EXPECT_EQ(PrintForm(1.0 / 3.0), " 0.333333333333333 ");
}

TEST_P(Convert, ToSingleRefusesWhatASingleCannotHold)
{
    // Values beyond the single's range, infinity and NaN give an empty optional; values too small
    // for a single become 0 (1e-50 gives 0.0f) instead of being refused.
    EXPECT_EQ(ToSingle(1.5), 1.5f);
    EXPECT_EQ(ToSingle(-3e38), -3e38f);
    EXPECT_EQ(ToSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(ToSingle(1e-50), 0.0f);
    EXPECT_FALSE(ToSingle(1e39).has_value());
    EXPECT_FALSE(ToSingle(-1e39).has_value());
    EXPECT_FALSE(ToSingle(Inf).has_value());
    EXPECT_FALSE(ToSingle(std::nan("")).has_value());
}

TEST_P(Convert, ExactTextReadsBackAsTheSameDouble)
{
    // Within fifteen digits the plain text form; beyond them the shortest text that reads back.
    EXPECT_EQ(ExactText(0.5), "0.5");
    // 2.5e-7 fits in fifteen digits, so ExactText matches PlainText; the loop values need more
    // digits (0.1+0.2 is 0.30000000000000004) and must read back as the identical double through
    // NumericValue.
    EXPECT_EQ(ExactText(2.5e-7), PlainText(2.5e-7));
    for (double v : {1.2345678901234567, 0.1 + 0.2, -9.87654321012345678e-30})
        EXPECT_EQ(NumericValue(ExactText(v)), v) << ExactText(v);
}

TEST_P(Convert, IntegersNeedNoCast)
{
    // A short and a plain int are passed directly, and both are written as whole numbers.
    const int16_t fileNo = 12;
    EXPECT_EQ(PlainText(fileNo), "12");
    EXPECT_EQ(PlainText(-32768), "-32768");
    EXPECT_EQ(PrintForm(1), " 1 ");
}
