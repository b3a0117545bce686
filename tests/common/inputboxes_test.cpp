// The numeric check shared by the input windows: the number under test it keeps in TestValue.
#include "common/inputboxes.h"
#include "model/model.h"
#include "platform/msgbox.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// A number the double range holds is read, also one a single cannot hold (then infinite), and is
// kept when refused; one beyond the double range is not read at all, so TestValue keeps the number
// read before it.
TEST(CheckNumberValue, TestValueKeepsTheNumberBeforeAnUnreadableOne)
{
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"1E400", false}, {"-1E400", false}, {"1E39", true}, {"-5", true}};
    MsgBoxLog::StartScript();
    QLineEdit box;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        box.setText(QStringLiteral("2.5"));
        ASSERT_EQ(CheckNumberValue(&box), 2.5f);
        ASSERT_EQ(WorkflowState.TestValue, 2.5f);
        MsgBoxLog::Clear();
        box.setText(QString::fromLatin1(c.text));
        const std::optional<float> value = CheckNumberValue(&box);
        EXPECT_FALSE(value);
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        if (c.read)
            EXPECT_EQ(WorkflowState.TestValue, ReadSingle(QString::fromLatin1(c.text)));
        else
            EXPECT_EQ(WorkflowState.TestValue, 2.5f);
    }
    MsgBoxLog::StopScript();
}
