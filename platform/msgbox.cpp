#include "platform/msgbox.h"

#include "platform/hourglass.h"
#include "platform/keepshown.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace
{
bool scripted = false;
std::deque<int> answers;
std::vector<ShownMessage> shown;

int ShowBox(const std::string& text, int style, const std::string& title)
{
    if (scripted) {
        shown.push_back({text, style, title, HourglassShown()});
        if (answers.empty())
            return 1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }

    const bool withCancel = (style & 0x7) == 1;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & 0x70) {
    case 16:
        icon = QMessageBox::Critical;
        break;
    case 32:
        icon = QMessageBox::Question;
        break;
    case 48:
        icon = QMessageBox::Warning;
        break;
    case 64:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // The texts may name the user's files and entries: never read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (withCancel)
        cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    KeepShownWhileWaiting(&box);
    box.exec();
    return (cancel && box.clickedButton() == cancel) ? 2 : 1;
}

} // namespace

int MsgBox(const std::string& text, int style, const std::string& title)
{
    NormalPointerWhileWaiting waiting;
    return ShowBox(text, style, title);
}

namespace MsgBoxLog
{
void StartScript(std::deque<int> a)
{
    scripted = true;
    answers = std::move(a);
    shown.clear();
}
void StopScript()
{
    scripted = false;
    answers.clear();
}
const std::vector<ShownMessage>& Shown()
{
    return shown;
}
void Clear()
{
    shown.clear();
}
} // namespace MsgBoxLog
