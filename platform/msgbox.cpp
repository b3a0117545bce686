#include "platform/msgbox.h"

#include "platform/hourglass.h"
#include "platform/keepshown.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWindow>

namespace
{
bool scripted = false;
std::deque<int> answers;
std::vector<ShownMessage> shown;

// Fits the boxes as they are shown, before the window manager sees them: a title bar with a
// close button only (MessageBoxFlags), and a box at least as wide as its title. A message box
// sizes itself from its layout whenever it is shown or laid out again, so the title's width goes
// into the layout: a row of its own, empty, as wide as the title needs.
class TitleRoom : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                AskForCloseButtonOnly(box);
                Fit(box);
            }
        return false;
    }

private:
    // The box's window exists but is not yet on the screen. setWindowFlags would hide the box
    // and make it anew in the middle of showing it, so the flags go to the widget and its window
    // directly.
    static void AskForCloseButtonOnly(QMessageBox* box)
    {
        if (box->windowFlags() == MessageBoxFlags())
            return;
        box->overrideWindowFlags(MessageBoxFlags());
        if (QWindow* window = box->windowHandle())
            window->setFlags(MessageBoxFlags());
    }

    static void Fit(QMessageBox* box)
    {
        auto* grid = qobject_cast<QGridLayout*>(box->layout());
        if (!grid)
            return;
        const char* const rowName = "tarnelTitleRow";
        if (!box->property(rowName).isValid()) {
            box->setProperty(rowName, grid->rowCount());
            grid->addItem(new QSpacerItem(0, 0), grid->rowCount(), 0, 1, grid->columnCount());
        }
        QLayoutItem* row = grid->itemAtPosition(box->property(rowName).toInt(), 0);
        if (QSpacerItem* room = row ? row->spacerItem() : nullptr) {
            const QMargins margins = grid->contentsMargins();
            room->changeSize(TitleBarWidth(box->windowTitle()) - margins.left() - margins.right(),
                             0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            grid->invalidate();
        }
    }
};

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
    FitMessageBoxTitles();
    box.exec();
    return (cancel && box.clickedButton() == cancel) ? 2 : 1;
}

} // namespace

void FitMessageBoxTitles()
{
    static QPointer<TitleRoom> filter;
    if (filter || !qApp)
        return;
    filter = new TitleRoom(qApp);
    qApp->installEventFilter(filter);
}

Qt::WindowFlags MessageBoxFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

int TitleBarWidth(const QString& title)
{
    // Window managers draw titles in the system's font, commonly bold; bold is the wider.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Beside the title: the window's icon, three buttons (minimise, maximise, close) and the
    // padding around each, together about nine times as wide as a line of the title is high.
    return metrics.horizontalAdvance(title) + 9 * metrics.height();
}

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
