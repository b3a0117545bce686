/*
 * Implements the box checks shared by the input windows. A box is coloured through its editor,
 * which for an editable combo box is its edit line. A refusal empties the box, highlights it,
 * shows a message, moves the focus and sets FieldError. Numbers are read as doubles, rounded to
 * singles and tested against the single bounds, and stored values are shown as text that reads
 * back to the same double.
 */
#include "common/inputboxes.h"

#include "model/convert.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/colour.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <limits>

namespace
{
QWidget* editorOf(QWidget* box)
{
    // An editable combo box is coloured through its line edit; any other widget, including a combo
    // box that cannot be edited, is coloured itself.
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        return combo->lineEdit();
    return box;
}

void setBase(QWidget* box, const QColor& colour)
{
    QWidget* editor = editorOf(box);
    QPalette p = editor->palette();
    p.setColor(QPalette::Base, colour);
    editor->setPalette(p);
}
} // namespace

void SetBoxNormal(QWidget* box)
{
    // Normal means the application palette's base colour, not whatever colour the box had before.
    setBase(box, QApplication::palette().color(QPalette::Base));
}

void SetBoxHighlighted(QWidget* box)
{
    setBase(box, BgrColour(FieldErrorColour));
}

bool BoxHighlighted(const QWidget* box)
{
    return editorOf(const_cast<QWidget*>(box))->palette().color(QPalette::Base) ==
           BgrColour(FieldErrorColour);
}

double ReadDouble(const QString& text)
{
    return NumericValue(text.toStdString());
}

float ReadSingle(const QString& text)
{
    return RoundedToSingle(ReadDouble(text));
}

bool ReadFails(const QString& text)
{
    // A number beyond the double range reads as infinity, which makes this true.
    return !std::isfinite(ReadDouble(text));
}

bool AboveSingleBound(float value)
{
    return std::fabs(value) > 3E+38f;
}

bool BelowSingleBound(float value)
{
    // Zero is exempt, so an entered 0 passes while 1E-39 is refused.
    return value != 0 && std::fabs(value) < 3E-38f;
}

bool OutsideBounds(float value)
{
    return AboveSingleBound(value) || BelowSingleBound(value);
}

bool IsNumericText(const QString& text)
{
    return IsNumeric(text.toStdString());
}

bool NameTooLong(const QString& name)
{
    // Counting code points means a character outside the Basic Multilingual Plane counts once, not
    // as two UTF-16 units.
    return name.toUcs4().size() > 40;
}

std::string AnswerText(int answer)
{
    // Any answer other than 2 reads as 1.
    return answer == 2 ? "2" : "1";
}

CheckVerdict RefuseBox(QWidget* box, const std::string& title, const std::string& text,
                       bool keepText)
{
    // Emptying first: the box's change handler resets the colour, so the highlight comes after.
    if (!keepText) {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(box))
            combo->setEditText(QString());
    }
    SetBoxHighlighted(box);
    WorkflowState.MsgAnswer = AnswerText(MsgBox(text, MessageTable.StyleExclamation, title));
    box->setFocus();
    WorkflowState.FieldError = true;
    return RefusedAt(box);
}

bool CheckNumberText(QLineEdit* box)
{
    const QString text = box->text();
    if (text.isEmpty()) {
        // An empty box keeps its text and gets the incomplete-field message rather than the
        // non-numeric one.
        RefuseBox(box, MessageTable.TtlIncompleteField, MessageTable.MsgFieldIncomplete, true);
        return false;
    }
    if (!IsNumericText(text)) {
        RefuseBox(box, MessageTable.TtlNonNumeric, MessageTable.MsgNonNumeric, false);
        return false;
    }
    return true;
}

std::optional<float> CheckNumberValue(QLineEdit* box, bool negativeAccepted)
{
    const QString text = box->text();
    const bool readFails = ReadFails(text);
    const float value = ReadSingle(text);
    // TestValue is updated even when the value is then refused for its bounds or its sign.
    if (!readFails)
        WorkflowState.TestValue = value;
    if (readFails || OutsideBounds(value)) {
        RefuseBox(box, MessageTable.TtlOutsideBounds, MessageTable.MsgExponentTooLarge, false);
        return std::nullopt;
    }
    if (!negativeAccepted && value < 0) {
        RefuseBox(box, MessageTable.TtlNegativeValue, MessageTable.MsgNegativeValue, false);
        return std::nullopt;
    }
    return value;
}

QString StoredValueText(double value)
{
    // The single's plain text where it reads back as the stored number (1E+14, not fifteen
    // digits), else the exact text of the double.
    std::string text;
    // Only a double within the single range is tried as single text; when that text does not read
    // back as exactly the same double, ExactText is used instead.
    if (std::fabs(value) <= double(std::numeric_limits<float>::max()))
        text = PlainText(static_cast<float>(value));
    if (text.empty() || NumericValue(text) != value)
        text = ExactText(value);
    return QString::fromStdString(text);
}

int ArrowKeyCode(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return 0;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Up and Down map to the window key codes; every other key, and every event that is not a key
    // press, gives 0.
    return key == Qt::Key_Up ? KeyCodeUp : key == Qt::Key_Down ? KeyCodeDown : 0;
}
