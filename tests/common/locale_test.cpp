// The number texts of the windows under a user's locale with a decimal comma (C library and Qt
// both set to it): boxes are read and stored values shown with a decimal point all the same.
#include "common/inputboxes.h"
#include "common/snapshot.h"
#include "tests/support/decimalcomma.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(DecimalCommaLocale, BoxTextsKeepTheDecimalPoint)
{
    ASSERT_TRUE(UseDecimalCommaLocale()) << "cannot set up " << DecimalCommaLocale;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_EQ(StoredValueText(0.5), "0.5");
    EXPECT_EQ(StoredValueText(1.2345678901234567), "1.2345678901234567");
    EXPECT_EQ(StoredValueText(2e11), "2E+11");
    EXPECT_EQ(snapshot::Text(1.185413f), "1.185413");
    EXPECT_EQ(ReadSingle("298.15"), 298.15f);
    EXPECT_EQ(ReadDouble("2.5E-07"), 2.5e-7);
    EXPECT_EQ(ReadDouble("1,5"), 1.0) << "a comma ends the number";
    EXPECT_FALSE(IsNumericText("1,5"));

    QLocale::setDefault(before);
    UseCLocale();
}
