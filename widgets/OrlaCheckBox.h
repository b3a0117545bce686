// The program's own check box: a 13 x 13 pixel box with a check mark and an optional caption,
// drawn pixel by pixel. Value is 0 (unticked) or 1 (ticked); other values are kept as set and
// drawn without a mark. Click is raised only after a user's click has toggled Value; setting
// Value from code raises nothing. Space toggles the box as a click does. While the box has the
// focus it shows a dotted frame: around the caption, or on the box's edge when it has none.
// Colours are &H00BBGGRR values.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>

class OrlaCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit OrlaCheckBox(QWidget* parent = nullptr);

    int Appearance() const { return appearance_; }
    // 0 flat, 1 three-dimensional, any other byte draws no box. A value outside 0..255 is
    // refused (returns false) and nothing changes.
    bool setAppearance(int value);

    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t bgr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Whether clicks toggle the box; also enables or disables the widget itself.
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setFont(const QFont& font);

    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t bgr);

    int Value() const { return value_; }
    void setValue(uint8_t value);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A user's click: toggles Value while enabled, repaints, raises Click.
    void UserClick();

    uint8_t appearance_ = 1;
    uint32_t backColor_ = 0xC0C0C0;
    QString caption_;
    bool enabled_ = true;
    bool focused_ = false;
    uint32_t foreColor_ = 0;
    uint8_t value_ = 0;
    bool pressed_ = false;
};
