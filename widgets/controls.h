// Frames, labels, boxes and buttons placed in twips, as the windows build them from their control
// tables. Every control gets its own font, so a bold frame caption does not make the controls
// inside it bold.
#pragma once

#include <QLabel>
#include <QString>

class FitLabel;
class WholeLinesLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controls
{

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, bool bold, int left, int top,
                     int width, int height, double points = 8.25);
QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                  int height);
// A label for a user's text (PlainLabel): shown as typed, wrapping where it is set to wrap.
QLabel* MakePlainLabel(QWidget* parent, int left, int top, int width, int height);
// A label that shows a name or a value as it was typed: its text is never taken for markup and
// is shown whole (FitLabel).
QLabel* MakeFitLabel(QWidget* parent, int left, int top, int width, int height);
// A label as the platform draws one on a picture: plain text from the top, wrapped at word
// breaks, transparent unless `white` paints its background.
QLabel* MakeWrapLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font,
                      Qt::Alignment horizontal = Qt::AlignLeft, bool white = false);
// The same for a text that must show whole (FitLabel): on one line, or wrapping when `wrap` is
// set, in a smaller font where it does not fit.
FitLabel* MakeFitWrapLabel(QWidget* parent, int left, int top, int width, int height,
                           const QFont& font, Qt::Alignment horizontal, bool white, bool wrap);
// The same for a label that draws only the lines its height holds whole (WholeLinesLabel).
WholeLinesLabel* MakeWholeLinesLabel(QWidget* parent, int left, int top, int width, int height,
                                     const QFont& font);
QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height);
// Keeps `box` to one line: a line break that gets in (pasted, dropped or set by the program)
// becomes a blank, so every output shows the text as the box shows it.
void KeepOnOneLine(QLineEdit* box);
QPushButton* MakeButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                        int width, int height);
// The same with a caption that wraps onto further lines when it does not fit on one.
QPushButton* MakeWrapButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                            int width, int height);
// Keeps `button` from ever being its window's default, even while it has the focus (as Qt makes
// a dialog's buttons by default), so that Enter in a box of the window presses nothing. Enter on
// the button itself still presses it.
void NeverDefault(QPushButton* button);

} // namespace controls

// A label that always shows its whole text, as plain text: when the text is wider than the label
// (or, with word wrap on, its lines are taller) it is drawn in a smaller font, never cut off.
// A one-line text still too wide in the smallest font goes on further lines where the label's
// height holds them. Wrapped lines break between words, and inside a word that is longer than a
// line.
class FitLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The smallest size, in points, the font shrinks to (4 unless set). A one-line text that
    // fits neither on one line nor on the lines the label's height holds is shown from its
    // start, ending in an ellipsis. Lines may shrink further, to `onLines` where it is set.
    void SetSmallestPoints(double points, double onLines = 0);
    // For a wrapping label: the part at its lower right, in its own coordinates, where another
    // label stands. Lines that come beside that part end at its left edge.
    void SetTakenCorner(const QRect& corner);
    // The font the text is drawn in: the label's own, or a smaller one that fits.
    QFont ShownFont() const;
    // The text as it is drawn: the whole text, or its start and an ellipsis.
    QString ShownText() const;
    // Where the shown text is drawn, in the label's own coordinates.
    QRect ShownRect() const;
    // The height that `lines` lines of text in `font` take in a label.
    static int HeightOfLines(const QFont& font, int lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        QFont font;
        bool onLines; // laid out in lines (wrapped) rather than drawn as one line
    };
    Shown Choose() const;
    bool Fits(const QFont& font) const;
    bool FitsOnLines(const QFont& font) const;
    // The top left of the laid-out lines: a one-line label's vertical alignment places them.
    QPoint LinesOrigin(qreal height) const;

    double smallest_ = 4;
    double smallestOnLines_ = 4;
    QRect taken_;
};

// A wrapping label of plain text that draws the lines its height holds whole and nothing of the
// lines after them (always its first line): a text too long for a one-line label ends at the
// last word break that fits.
class WholeLinesLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The start of the text that the drawn lines hold.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
