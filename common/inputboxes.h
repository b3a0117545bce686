// The input checks of the chemical, environment and emissions windows: box colours, the reading
// of a number from a box, and the refusal of a box by a check.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QEvent;
class QLineEdit;
class QWidget;

// The codes of the Up and Down keys that step the focus between a window's boxes.
constexpr int KeyCodeUp = 38;
constexpr int KeyCodeDown = 40;
// KeyCodeUp or KeyCodeDown for a press of the Up or Down key; 0 for any other event.
int ArrowKeyCode(const QEvent* event);

// Background of a box (the edit part of a combo box): the system colour for window backgrounds,
// or the highlight of a refused box (FieldErrorColour).
void SetBoxNormal(QWidget* box);
void SetBoxHighlighted(QWidget* box);
bool BoxHighlighted(const QWidget* box);

// The number at the start of the text as a double (infinite beyond the double range).
double ReadDouble(const QString& text);
// The same rounded to a single (RoundedToSingle): infinite beyond the single range, 0 below its
// smallest value. The snapshots read their boxes by this rule too.
float ReadSingle(const QString& text);
// Reading fails when the text's number lies beyond the double range.
bool ReadFails(const QString& text);
// The bounds of a value kept as a single: a magnitude above 3E+38, or one other than 0 below
// 3E-38; OutsideBounds is either.
bool AboveSingleBound(float value);
bool BelowSingleBound(float value);
bool OutsideBounds(float value);
bool IsNumericText(const QString& text);

// A new chemical or environment name longer than 40 characters (code points, not UTF-16 units).
bool NameTooLong(const QString& name);

// A message box answer as the text of its number ("1" OK, "2" Cancel).
std::string AnswerText(int answer);

// What a window's input check found: it passed, or it refused, at the first box it refused. A
// rule across boxes that marks no box (the chemical type, the emissions' total) refuses at none.
struct CheckVerdict {
    bool refused = false;
    QWidget* box = nullptr; // the refused box, null for a refusal that marked none
    bool Passed() const { return !refused; }
};
inline CheckVerdict RefusedAt(QWidget* box)
{
    return {true, box};
}

// What a window's test for empty fields found: the name empty, and the name or any box it tests
// empty.
struct EmptyFields {
    bool name = false;
    bool any = false;
};

// Refuses a box as the input checks do: empties its text unless `keepText`, highlights it,
// shows the message with the exclamation style (answer to MsgAnswer), moves the focus to it and
// sets FieldError. Returns the refusal at that box.
CheckVerdict RefuseBox(QWidget* box, const std::string& title, const std::string& text,
                       bool keepText);

// The first checks of a number box: refused when empty (its text kept) or not a number.
bool CheckNumberText(QLineEdit* box);
// The box's number read as a single, and kept in TestValue: refused (nothing returned) when a
// single cannot hold it or, unless `negativeAccepted`, when it is negative. A number beyond the
// double range is not read at all: TestValue keeps the number read before.
std::optional<float> CheckNumberValue(QLineEdit* box, bool negativeAccepted = false);

// The text with which a stored value is shown in a box: a plain text form that reads back as
// the same double, so a row shown and not edited compares equal to the table.
QString StoredValueText(double value);
