// Buttons whose captions wrap onto further lines when they do not fit on one.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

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

// An option button that is a Tab stop of its own, also among options that exclude each other:
// Qt's exclusive options share one Tab stop, the chosen one's. Options joined by
// ExcludeEachOther() act as one group: choosing one unchooses the others, a click never
// unchooses, and an arrow key moves to the option before or after and, from the chosen one,
// chooses it.
class TabStopOption : public WrapRadioButton
{
    Q_OBJECT
public:
    explicit TabStopOption(const QString& caption, QWidget* parent = nullptr);
    // `options` in their order on the window.
    static void ExcludeEachOther(const std::vector<TabStopOption*>& options);

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<QPointer<TabStopOption>> group_;
};
