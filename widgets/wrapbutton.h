// Buttons whose captions wrap onto further lines when they do not fit on one.
#pragma once

#include <QPushButton>
#include <QRadioButton>

// A push button, as the layouts' narrow buttons expect ("Comp&ute       -->" shows "Compute" over
// "-->").
class WrapButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An option button whose caption wraps within its width, drawn without reading access keys (it
// may show a user's name); a click anywhere on it selects it.
class WrapRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
