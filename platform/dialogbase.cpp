#include "platform/dialogbase.h"

#include "platform/accesskeys.h"
#include "platform/hourglass.h"
#include "platform/keepshown.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <qdrawutil.h>

namespace
{

// The border, drawn by a widget that covers the window's edge and stays above its controls. It
// takes no pointer and no focus: only its band around the client area belongs to it.
class DialogBorder : public QWidget
{
public:
    explicit DialogBorder(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        Fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                Fit();
            else if (event->type() == QEvent::ChildPolished || event->type() == QEvent::Show)
                raise(); // above every control, also one added later
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The raised edge takes two pixels; the rest of the band is the face.
        qDrawWinPanel(&p, rect(), palette(), false);
        p.setPen(palette().color(QPalette::Button));
        for (int inset = 2; inset < DialogBorderPixels; ++inset)
            p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }

private:
    void Fit()
    {
        const QRect all = parentWidget()->rect();
        setGeometry(all);
        const int b = DialogBorderPixels;
        setMask(QRegion(all).subtracted(QRegion(all.adjusted(b, b, -b, -b))));
    }
};

} // namespace

void AddDialogBorder(QWidget* window)
{
    const int b = DialogBorderPixels;
    window->setContentsMargins(b, b, b, b);
    new DialogBorder(window);
}

void SetClientSizeTwips(QWidget* window, int width, int height)
{
    window->setFixedSize(
        QSize(TwipsToPixels(width), TwipsToPixels(height)).grownBy(window->contentsMargins()));
}

namespace
{
// Keeps the result a dialog had when it was hidden: a window unloaded by its own button can be
// deleted before its exec() returns, by a loop run while the button's handler ends.
class ResultAtHide : public QObject
{
public:
    explicit ResultAtHide(QDialog* dialog) : dialog_(dialog) { dialog->installEventFilter(this); }
    int result = QDialog::Rejected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == dialog_ && event->type() == QEvent::Hide)
            result = dialog_->result();
        return false;
    }

private:
    QDialog* dialog_;
};
} // namespace

DialogBase::DialogBase(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    AddDialogBorder(this);
    InstallAccessKeys();
    KeepShownWhileWaiting(this);
}

void DialogBase::SetSizeTwips(int width, int height)
{
    SetClientSizeTwips(this, width, height);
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
    ResultAtHide atHide(this);
    const int code = exec();
    return self ? code : atHide.result;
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
