/*
 * Draws and drives the custom check box. Each setter stores its field and repaints at once, and
 * paintEvent draws the box, the mark, the caption and the focus frame from those fields pixel by
 * pixel. Mouse and focus events keep pressed_ and focused_. A left press released inside the
 * widget, or a plain Space, goes through UserClick, which toggles the value and emits Click.
 */
#include "widgets/OrlaCheckBox.h"

#include "platform/colour.h"
#include "platform/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{

// The check mark: three pixels in each column from x = 3 to x = 9, top pixel first.
constexpr int MarkTop[7] = {5, 6, 7, 6, 5, 4, 3};

void Pixel(QPainter& p, int x, int y, const QColor& c)
{
    p.fillRect(x, y, 1, 1, c);
}

void HLine(QPainter& p, int x1, int x2, int y, const QColor& c)
{
    // Both ends are covered whatever their order, so HLine(p, 12, 0, ...) fills the same 13 pixels
    // as HLine(p, 0, 12, ...).
    p.fillRect(std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1, c);
}

void VLine(QPainter& p, int x, int y1, int y2, const QColor& c)
{
    p.fillRect(x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1, c);
}

// A rectangle of every other pixel, starting at its top left corner.
void DottedRect(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    // Each edge is dotted from its top or left end in steps of two: with x1 = 16 and x2 = 21 the
    // top and bottom rows get dots at 16, 18 and 20.
    for (int x = x1; x <= x2; x += 2) {
        Pixel(p, x, y1, c);
        Pixel(p, x, y2, c);
    }
    for (int y = y1; y <= y2; y += 2) {
        Pixel(p, x1, y, c);
        Pixel(p, x2, y, c);
    }
}

} // namespace

OrlaCheckBox::OrlaCheckBox(QWidget* parent) : QWidget(parent)
{
    QWidget::setFont(SansFont());
    setFocusPolicy(Qt::StrongFocus);
}

bool OrlaCheckBox::setAppearance(int value)
{
    // The range is checked on the int before narrowing, so 256 is refused rather than stored as 0.
    if (value < 0 || value > 255)
        return false;
    appearance_ = static_cast<uint8_t>(value);
    repaint();
    return true;
}

void OrlaCheckBox::setBackColor(uint32_t bgr)
{
    backColor_ = bgr;
    repaint();
}

void OrlaCheckBox::setCaption(const QString& caption)
{
    caption_ = caption;
    repaint();
}

void OrlaCheckBox::setEnabled(bool enabled)
{
    enabled_ = enabled;
    QWidget::setEnabled(enabled);
    repaint();
}

void OrlaCheckBox::setFont(const QFont& font)
{
    QWidget::setFont(font);
    repaint();
}

void OrlaCheckBox::setForeColor(uint32_t bgr)
{
    foreColor_ = bgr;
    repaint();
}

void OrlaCheckBox::setValue(uint8_t value)
{
    value_ = value;
    repaint();
}

void OrlaCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A disabled box is drawn in the same colours as an enabled one.
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Button));

    const QColor black = BgrColour(0);
    // Appearance 1 draws a sunken edge: grey top and left over white right and bottom on the outer
    // ring, and black over light grey on the inner ring.
    if (appearance_ == 1) {
        const QColor grey = BgrColour(0x808080), white = BgrColour(0xFFFFFF),
                     light = BgrColour(0xD0D0D0);
        HLine(p, 0, 12, 0, grey);
        VLine(p, 12, 0, 12, white);
        HLine(p, 12, 0, 12, white);
        VLine(p, 0, 12, 0, grey);
        HLine(p, 1, 11, 1, black);
        VLine(p, 11, 1, 11, light);
        HLine(p, 11, 1, 11, light);
        VLine(p, 1, 11, 1, black);
    } else if (appearance_ == 0) {
        HLine(p, 0, 12, 0, black);
        VLine(p, 12, 0, 12, black);
        HLine(p, 12, 0, 12, black);
        VLine(p, 0, 12, 0, black);
    }
    // The fill covers pixels 2 to 10, just inside both rings; any other appearance draws neither
    // box nor fill.
    if (appearance_ <= 1)
        p.fillRect(2, 2, 9, 9, BgrColour(backColor_));

    // Only a value of exactly 1 draws the mark; column i fills rows MarkTop[i] to MarkTop[i] + 2,
    // so column 3 covers rows 5 to 7 and column 9 rows 3 to 5.
    if (value_ == 1) {
        const QColor mark = BgrColour(foreColor_);
        for (int i = 0; i < 7; ++i)
            for (int k = 0; k < 3; ++k)
                Pixel(p, 3 + i, MarkTop[i] + k, mark);
    }

    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        // The caption starts 18 pixels in, clear of the 13-pixel box; its width is clamped at 0 on
        // a narrow widget.
        p.drawText(QRect(18, 0, std::max(0, width() - 18), height()), Qt::AlignLeft | Qt::AlignTop,
                   caption_);
    }

    if (enabled_ && !caption_.isEmpty()) {
        const int x1 = 16, y1 = 0, x2 = width() - 8, y2 = height() - 2;
        // The frame runs from x 16 to 8 pixels short of the right edge, and a widget too small for
        // that gets none; without the focus the same rectangle is drawn solid in the back colour.
        if (x2 >= x1 && y2 >= y1) {
            if (focused_) {
                DottedRect(p, x1, y1, x2, y2, BgrColour(foreColor_));
            } else {
                const QColor c = BgrColour(backColor_);
                HLine(p, x1, x2, y1, c);
                HLine(p, x1, x2, y2, c);
                VLine(p, x1, y1, y2, c);
                VLine(p, x2, y1, y2, c);
            }
        }
    } else if (enabled_ && focused_) {
        // No caption to frame: the focus shows on the box's outer edge, a clear pixel ring
        // away from the check mark.
        DottedRect(p, 0, 0, 12, 12, BgrColour(foreColor_));
    }
}

void OrlaCheckBox::mousePressEvent(QMouseEvent* event)
{
    // A press with any other button clears the flag, so its release cannot count as a click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void OrlaCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        UserClick();
}

void OrlaCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held Space repeats the key; only the first press toggles the box.
    if (!event->isAutoRepeat())
        UserClick();
}

void OrlaCheckBox::UserClick()
{
    if (!enabled_)
        return;
    value_ = value_ == 0 ? 1 : 0;
    repaint();
    emit Click();
}

void OrlaCheckBox::focusInEvent(QFocusEvent* event)
{
    focused_ = true;
    QWidget::focusInEvent(event);
    repaint();
}

void OrlaCheckBox::focusOutEvent(QFocusEvent* event)
{
    focused_ = false;
    QWidget::focusOutEvent(event);
    repaint();
}
