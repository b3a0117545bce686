// A page of a QTabWidget whose controls are placed in the pane's own coordinates, counted from
// the pane's top-left corner with the tab strip included: the page holds a canvas as large as the
// pane, shifted up and left by the page's offset inside the pane. So a control placed below the
// tab strip in pane coordinates is never hidden under Qt's tab bar, whatever its height.
#pragma once

#include <QWidget>

class QTabWidget;

class PanePage : public QWidget
{
public:
    explicit PanePage(QTabWidget* pane);
    // Parent for the page's controls; place them in pane coordinates.
    QWidget* Canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Align();

    QTabWidget* pane_ = nullptr;
    QWidget* canvas_ = nullptr;
};
