/*
 * PlainLabel leaves unwrapped text to QLabel and draws wrapped text itself through
 * DrawWrappedText, whose wrap mode also breaks inside over-long words. SetPlainCaption clears the
 * key that QAbstractButton::setText takes from an ampersand.
 */
#include "widgets/plaintext.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPainter>
#include <QTextOption>

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void PlainLabel::paintEvent(QPaintEvent* event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    // This path replaces QLabel's drawing, so the pen is chosen here from the enabled state.
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int m = margin();
    // The margin is taken off every side of the contents rectangle.
    DrawWrappedText(p, contentsRect().adjusted(m, m, -m, -m), alignment(), text());
}

void DrawWrappedText(QPainter& painter, const QRect& area, Qt::Alignment alignment,
                     const QString& text)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(area), text, option);
}

void SetPlainCaption(QAbstractButton* button, const QString& caption)
{
    button->setText(caption);
    // setText takes the letter after an ampersand as the button's key: a name is no key.
    button->setShortcut(QKeySequence());
}
