// The title strip at the top of a window: a label with a dark teal background and white bold
// text, turned grey while a child window opened from it is on screen.
#pragma once

#include <QLabel>
#include <cstdint>

class TitleStrip : public QLabel
{
    Q_OBJECT
public:
    explicit TitleStrip(const QString& caption, QWidget* parent = nullptr);

    void SetBackColor(uint32_t bgr);
    uint32_t BackColor() const { return back_; }
    void SetGrey();
    void SetNormal();
    bool IsGrey() const;

private:
    uint32_t back_ = 0;
};
