// Message boxes by style code, as the windows' checks and questions use them:
//   0  OK button, no icon          1  OK and Cancel, no icon
//   48 OK button, exclamation icon  33 OK and Cancel, question icon
// The answer is 1 (OK) or 2 (Cancel). A box is always shown with the normal pointer; an
// hourglass shown before it comes back when it closes. Tests read what was shown and script the
// next answers.
#pragma once

#include <deque>
#include <string>
#include <vector>

class QWidget;

int MsgBox(const std::string& text, int style, const std::string& title);

struct ShownMessage {
    std::string text;
    int style = 0;
    std::string title;
    bool underHourglass = false; // whether the hourglass was shown while the box was up
};

// Test seam: while scripted, no box is shown; each call records what it would have shown and
// answers with the next scripted answer (1 when none is left).
namespace MsgBoxLog
{
void StartScript(std::deque<int> answers = {});
void StopScript();
const std::vector<ShownMessage>& Shown();
void Clear();
} // namespace MsgBoxLog
