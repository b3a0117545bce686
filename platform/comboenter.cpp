/*
 * Installs a key filter on the line edit of an editable combo box, so that Return or Enter clicks
 * the given button instead of reaching the combo box.
 */
#include "platform/comboenter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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
                // The key is consumed even when the button is gone or disabled, so the combo box
                // never acts on Enter.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QPushButton> button_;
};
} // namespace

void PressOnEnter(QComboBox* box, QPushButton* button)
{
    if (QLineEdit* edit = box->lineEdit())
        edit->installEventFilter(new EnterFilter(button, box));
}
