/*
 * Builds the windows' controls in twips with their shared fonts, and implements two label classes.
 * Buttons become auto-default, while NeverDefault clears that and installs a filter that clicks
 * the button on Enter. FitLabel picks a font and a line mode in Choose; ShownText, ShownRect and
 * paintEvent each redo that choice from the current text and size. LayOutLines is the one routine
 * that wraps lines, for measuring and for drawing alike. WholeLinesLabel cuts its text to the
 * whole lines that fit its height.
 */
#include "widgets/controls.h"

#include "platform/fonts.h"
#include "platform/twips.h"
#include "widgets/plaintext.h"
#include "widgets/wrapbutton.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace controls
{
namespace
{
void setOwnFont(QWidget* w, bool bold)
{
    w->setFont(SansFont(8.25, bold));
}
} // namespace

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, bool bold, int left, int top,
                     int width, int height, double points)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(SansFont(points, bold));
    // The caption sits on the frame's top line, so the controls placed inside keep clear of it.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

namespace
{
// A label in the windows' own font, placed in twips.
template <class Label> Label* PlacedLabel(Label* label, int left, int top, int width, int height)
{
    setOwnFont(label, false);
    PlaceTwips(label, left, top, width, height);
    return label;
}
} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    return PlacedLabel(new QLabel(caption, parent), left, top, width, height);
}

QLabel* MakePlainLabel(QWidget* parent, int left, int top, int width, int height)
{
    return PlacedLabel(new PlainLabel(parent), left, top, width, height);
}

QLabel* MakeFitLabel(QWidget* parent, int left, int top, int width, int height)
{
    auto* label = PlacedLabel(new FitLabel(parent), left, top, width, height);
    // Plain text, so the characters Fits measures are the ones that are drawn.
    label->setTextFormat(Qt::PlainText);
    return label;
}

namespace
{
// A label as the platform draws one on a picture: plain text from the top, transparent unless
// `white` paints its background.
template <class Label>
Label* DrawnLabel(Label* label, int left, int top, int width, int height, const QFont& font,
                  Qt::Alignment horizontal, bool white, bool wrap)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setFont(font);
    if (white) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    PlaceTwips(label, left, top, width, height);
    return label;
}
} // namespace

QLabel* MakeWrapLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font,
                      Qt::Alignment horizontal, bool white)
{
    return DrawnLabel(new QLabel(parent), left, top, width, height, font, horizontal, white, true);
}

FitLabel* MakeFitWrapLabel(QWidget* parent, int left, int top, int width, int height,
                           const QFont& font, Qt::Alignment horizontal, bool white, bool wrap)
{
    return DrawnLabel(new FitLabel(parent), left, top, width, height, font, horizontal, white,
                      wrap);
}

WholeLinesLabel* MakeWholeLinesLabel(QWidget* parent, int left, int top, int width, int height,
                                     const QFont& font)
{
    return DrawnLabel(new WholeLinesLabel(parent), left, top, width, height, font, Qt::AlignLeft,
                      false, true);
}

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QLineEdit(parent);
    setOwnFont(box, false);
    PlaceTwips(box, left, top, width, height);
    return box;
}

namespace
{
// A line edit takes line breaks from the clipboard as they are; its validator sees every change.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        // The pattern is built once; CR LF is matched first so that it becomes one space, not two.
        static const QRegularExpression lineBreak(
            QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
        // The cursor moves by the same replacements as the text before it: with "ab\r\ncd" and pos
        // 4, just after the break, before becomes "ab " and pos becomes 3.
        QString before = input.left(pos);
        before.replace(lineBreak, QStringLiteral(" "));
        input.replace(lineBreak, QStringLiteral(" "));
        pos = int(before.size());
        return Acceptable;
    }
};
} // namespace

void KeepOnOneLine(QLineEdit* box)
{
    box->setValidator(new OneLineValidator(box));
}

namespace
{

QPushButton* placeButton(QPushButton* button, bool bold, int left, int top, int width, int height)
{
    setOwnFont(button, bold);
    // Enter presses the button that has the focus; elsewhere the window's default button.
    button->setAutoDefault(true);
    PlaceTwips(button, left, top, width, height);
    return button;
}
} // namespace

QPushButton* MakeButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                        int width, int height)
{
    return placeButton(new QPushButton(caption, parent), bold, left, top, width, height);
}

QPushButton* MakeWrapButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                            int width, int height)
{
    return placeButton(new WrapButton(caption, parent), bold, left, top, width, height);
}

namespace
{
// Enter on a button that is not a default one: Qt leaves it to the window's default button.
class PressOnEnter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // A disabled button swallows Enter without clicking; either way the key never reaches the
        // window's default button.
        if (auto* button = qobject_cast<QPushButton*>(watched); button && button->isEnabled())
            button->click();
        return true;
    }
};
} // namespace

void NeverDefault(QPushButton* button)
{
    // With both flags cleared the window never takes this button as its default, focused or not;
    // the filter gives it Enter only while it has the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(new PressOnEnter(button));
}

} // namespace controls

namespace
{
// Lays `text` out in lines of `width` as a wrapping label draws it, lines spaced as the
// platform spaces them; lines that come beside `taken` (a corner at the lower right, or none)
// end at its left edge. Returns the height of the lines.
qreal LayOutLines(QTextLayout& layout, const QString& text, int width, const QRect& taken,
                  Qt::Alignment alignment)
{
    QString lines = text;
    // QTextLayout breaks lines at U+2028, which it does not do for a plain newline.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int leading = QFontMetrics(layout.font()).leading();
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        y += leading;
        line.setLineWidth(width);
        // A line whose bottom would pass the corner's top is narrowed to end at the corner's left
        // edge; the full width is set first because a line's height comes from laying it out at a
        // width.
        if (!taken.isNull() && y + line.height() > taken.top())
            line.setLineWidth(taken.left());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}
} // namespace

void FitLabel::SetSmallestPoints(double points, double onLines)
{
    smallest_ = points;
    // A zero or negative onLines gives the wrapped fallback the same floor as one line.
    smallestOnLines_ = onLines > 0 ? onLines : points;
    update();
}

void FitLabel::SetTakenCorner(const QRect& corner)
{
    taken_ = corner;
    update();
}

bool FitLabel::Fits(const QFont& f) const
{
    const QRect room = contentsRect();
    // Without word wrap only the width counts; the height is not checked.
    if (!wordWrap())
        return QFontMetrics(f).horizontalAdvance(text()) <= room.width();
    return FitsOnLines(f);
}

bool FitLabel::FitsOnLines(const QFont& f) const
{
    const QRect room = contentsRect();
    QTextLayout layout(QString(), f, this);
    return LayOutLines(layout, text(), room.width(), taken_, alignment()) <= room.height();
}

int FitLabel::HeightOfLines(const QFont& font, int lines)
{
    QTextLayout layout(QString(), font);
    // n lines of a capital W on a width of 2^20 pixels, so nothing wraps: two lines give twice one
    // line's height plus one leading.
    const QString text = QStringList(lines, QStringLiteral("W")).join(QLatin1Char('\n'));
    return int(std::ceil(LayOutLines(layout, text, 1 << 20, QRect(), Qt::AlignLeft)));
}

FitLabel::Shown FitLabel::Choose() const
{
    const auto shrunk = [this](double smallest, bool (FitLabel::*fits)(const QFont&) const) {
        QFont f = font();
        // Steps of 0.25 point, never below the floor: from 8.25 to a floor of 7 takes at most five
        // steps.
        while (f.pointSizeF() > smallest && !(this->*fits)(f))
            f.setPointSizeF(std::max(smallest, f.pointSizeF() - 0.25));
        return f;
    };
    const QFont oneLine = shrunk(smallest_, &FitLabel::Fits);
    // A wrapping label keeps its shrunk font on lines even if it still overflows; a one-line label
    // stays on one line whenever it fits.
    if (wordWrap() || Fits(oneLine))
        return {oneLine, wordWrap()};
    // Too wide for one line even in the smallest font: on further lines where the label's
    // height holds them, and cut only where it does not.
    const QFont lines = shrunk(smallestOnLines_, &FitLabel::FitsOnLines);
    if (FitsOnLines(lines))
        return {lines, true};
    // Even the smallest wrapped font overflows the height, so the label goes back to one line in
    // the one-line font, which ShownText then elides.
    return {oneLine, false};
}

QFont FitLabel::ShownFont() const
{
    return Choose().font;
}

QString FitLabel::ShownText() const
{
    const Shown shown = Choose();
    // Text on lines, or text that fits on one line, is shown whole; only an overflowing single
    // line gets an ellipsis.
    if (shown.onLines || Fits(shown.font))
        return text();
    return QFontMetrics(shown.font).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QRect FitLabel::ShownRect() const
{
    const Shown shown = Choose();
    if (!shown.onLines)
        return QFontMetrics(shown.font).boundingRect(contentsRect(), int(alignment()), ShownText());
    QTextLayout layout(QString(), shown.font, this);
    const QRect room = contentsRect();
    const qreal height = LayOutLines(layout, text(), room.width(), taken_, alignment());
    // On lines, the laid-out bounds are moved to where paintEvent draws them.
    return layout.boundingRect().toAlignedRect().translated(LinesOrigin(height));
}

QPoint FitLabel::LinesOrigin(qreal height) const
{
    const QRect room = contentsRect();
    int top = room.top();
    // Centring or bottom alignment applies only to a label without word wrap that falls back to
    // lines; a wrapping label draws from the top. With 40 pixels of room and 27 of lines, centring
    // moves the top down by 6.
    if (!wordWrap() && (alignment() & Qt::AlignVCenter))
        top += int((room.height() - height) / 2);
    else if (!wordWrap() && (alignment() & Qt::AlignBottom))
        top += int(room.height() - height);
    return QPoint(room.left(), top);
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Shown shown = Choose();
    painter.setFont(shown.font);
    if (!shown.onLines) {
        // One line goes through the style, so it aligns and greys out as QLabel text does.
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                              ShownText(), foregroundRole());
        return;
    }
    // QTextLayout::draw uses the painter's pen, so the colour for the enabled or disabled state is
    // set here.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    QTextLayout layout(QString(), shown.font, this);
    const qreal height = LayOutLines(layout, text(), contentsRect().width(), taken_, alignment());
    layout.draw(&painter, LinesOrigin(height));
}

QString WholeLinesLabel::ShownText() const
{
    // The lines as a wrapping label lays them out: at word breaks, spaced by the font's leading.
    QString lines = text();
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font(), this);
    QTextOption option(alignment());
    // Breaks only between words, unlike FitLabel's layout, which may also break inside a word.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QRect room = contentsRect();
    const int leading = fontMetrics().leading();
    qreal bottom = 0;
    int end = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        bottom += leading + line.height();
        // The first line is always kept, even when it is taller than the room; after that, the
        // first line that ends below the room stops the cut. Each line adds its leading, the first
        // one included.
        if (end > 0 && bottom > room.height())
            break;
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // Each newline was swapped one for one with a separator, so end indexes text() directly.
    return text().left(end);
}

void WholeLinesLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    // drawFrame runs first because this paint replaces QLabel's own; TextWordWrap wraps the kept
    // lines again as they were laid out.
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(),
                          isEnabled(), ShownText(), foregroundRole());
}
