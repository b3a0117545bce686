/*
 * Realigns the canvas over the whole pane whenever the page is resized or shown.
 */
#include "views/panepage.h"

#include <QTabWidget>

PanePage::PanePage(QTabWidget* pane) : pane_(pane), canvas_(new QWidget(this)) {}

void PanePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Align();
}

void PanePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Align();
}

void PanePage::Align()
{
    // mapTo needs the pane as an ancestor, so until then the canvas stays where it is.
    if (!pane_->isAncestorOf(this))
        return;
    canvas_->setGeometry(QRect(-mapTo(pane_, QPoint(0, 0)), pane_->size()));
}
