#include "widgets/comboenter.h"

#include "widgets/namelist.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
class EnterFilter : public QObject
{
public:
    EnterFilter(QPushButton* button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (button_ && button_->isEnabled())
                    button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QPushButton> button_;
};

// The entry whose text is exactly `text`, the first of them; -1 when there is none.
int EntryOf(const QComboBox* box, const QString& text)
{
    if (const auto* names = qobject_cast<const NameListModel*>(box->model()))
        return names->RowOf(text);
    return box->findText(text);
}

// Makes the entry the box's text names current, without signals; the text stays as it is.
void SelectEntryOfText(QComboBox* box)
{
    const int entry = EntryOf(box, box->currentText());
    if (entry >= 0 && entry != box->currentIndex()) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(entry);
    }
}

// Before the combo box sees the focus leave, its current entry is made the one its text names,
// so it finds nothing to pick.
class LeaveFilter : public QObject
{
public:
    explicit LeaveFilter(QComboBox* box) : QObject(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box being destroyed loses its focus too; by then it is no longer a combo box and
        // the cast fails, so a window deleted with the focus in its name box is left alone.
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box && event->type() == QEvent::FocusOut)
            SelectEntryOfText(box);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void PressOnEnter(QComboBox* box, QPushButton* button)
{
    if (QLineEdit* edit = box->lineEdit())
        edit->installEventFilter(new EnterFilter(button, box));
}

void NoPickOnLeaving(QComboBox* box)
{
    box->installEventFilter(new LeaveFilter(box));
}

void KeepEntryOnText(QComboBox* box)
{
    QObject::connect(box, &QComboBox::editTextChanged, box, [box] { SelectEntryOfText(box); });
}
