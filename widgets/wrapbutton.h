// A push button whose caption wraps onto further lines when it does not fit on one, as the
// layouts' narrow buttons expect ("Comp&ute       -->" shows "Compute" over "-->").
#pragma once

#include <QPushButton>

class WrapButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
