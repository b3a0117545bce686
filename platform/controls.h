// Frames, labels, boxes and buttons placed in twips, as the windows build them from their control
// tables. Every control gets its own font, so a bold frame caption does not make the controls
// inside it bold.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controls
{

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, bool bold, int left, int top,
                     int width, int height);
QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                  int height);
// A label for a user's text (PlainLabel): shown as typed, wrapping where it is set to wrap.
QLabel* MakePlainLabel(QWidget* parent, int left, int top, int width, int height);
QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height);
QPushButton* MakeButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                        int width, int height);

} // namespace controls
