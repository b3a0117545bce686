// Message boxes by style code, as the windows' checks and questions use them:
//   0  OK button, no icon          1  OK and Cancel, no icon
//   48 OK button, exclamation icon  33 OK and Cancel, question icon
// The answer is 1 (OK) or 2 (Cancel). A box is always shown with the normal pointer; an
// hourglass shown before it comes back when it closes. Tests read what was shown and script the
// next answers.
#pragma once

#include <Qt>
#include <deque>
#include <string>
#include <vector>

class QString;
class QWidget;

int MsgBox(const std::string& text, int style, const std::string& title);

// Makes every message box of the application, also those Qt's own dialogs show (the file
// dialog's question whether to replace a file), ask the window manager for a title bar with a
// close button only (MessageBoxFlags), and makes it at least as wide as a title bar needs for its
// whole title (TitleBarWidth): a message box is only as wide as its text, and the window manager
// cuts a longer title. Running it again does nothing; MsgBox and the main window run it.
void FitMessageBoxTitles();
// A title and a close button: no minimise or maximise button (a minimised box would hold the
// program unseen).
Qt::WindowFlags MessageBoxFlags();
// The width a window needs to show `title` whole in its title bar: the title in the title bar's
// font and, beside it, the window's icon and the window manager's buttons.
int TitleBarWidth(const QString& title);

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
