// Whether a window has a control of its own for every entry of a column table, standing whole
// inside the frame it belongs to.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <set>
#include <string>

// Collects the controls of one kind (boxes, captions, value labels) entry by entry.
class ControlsPerEntry
{
public:
    // The control of entry `name` (nullptr when the window has none).
    void Expect(const std::string& name, const QWidget* control)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(control, nullptr) << "no control for this entry";
        EXPECT_TRUE(seen_.insert(control).second) << "the control of another entry too";
        const QWidget* frame = control->parentWidget();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->rect().contains(control->geometry())) << "not whole inside its frame";
    }

private:
    std::set<const QWidget*> seen_;
};
