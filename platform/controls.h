// Frames, labels, boxes and buttons placed in twips, as the windows build them from their control
// tables. Every control gets its own font, so a bold frame caption does not make the controls
// inside it bold.
#pragma once

#include <QLabel>
#include <QString>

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
QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height);
// Keeps `box` to one line: a line break that gets in (pasted, dropped or set by the program)
// becomes a blank, so every output shows the text as the box shows it.
void KeepOnOneLine(QLineEdit* box);
QPushButton* MakeButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                        int width, int height);
// The same with a caption that wraps onto further lines when it does not fit on one.
QPushButton* MakeWrapButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                            int width, int height);

} // namespace controls

// A label that always shows its whole text, as plain text: when the text is wider than the label
// it is drawn in a smaller font, never cut off.
class FitLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The font the text is drawn in: the label's own, or a smaller one that fits.
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
