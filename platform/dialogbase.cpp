#include "platform/dialogbase.h"

#include "platform/accesskeys.h"
#include "platform/hourglass.h"
#include "platform/keepshown.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

DialogBase::DialogBase(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    InstallAccessKeys();
    KeepShownWhileWaiting(this);
}

void DialogBase::SetSizeTwips(int width, int height)
{
    setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void DialogBase::CentreOnScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

int DialogBase::ShowModal()
{
    QPointer<DialogBase> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->Activate();
    });
    // However the window was opened, it waits for the user with the normal pointer.
    NormalPointerWhileWaiting waiting;
    return exec();
}

void DialogBase::ActivateAfterChild()
{
    if (isVisible())
        Activate();
}

void DialogBase::reject()
{
    // Esc: the window's Cancel, or nothing.
    if (cancelHandler_)
        cancelHandler_();
}

void DialogBase::closeEvent(QCloseEvent* event)
{
    // Only the window's own buttons close it; the window manager's close acts as Esc. A close
    // requested by hide()/Unload goes through setVisible and never reaches here.
    event->ignore();
    reject();
}
