/*
 * Keeps at most one override cursor pushed, tracked by one flag, so repeated calls to either
 * function never stack cursors.
 */
#include "platform/hourglass.h"

#include <QApplication>
#include <QCursor>

namespace
{
bool shown = false;
}

void SetHourglass()
{
    if (shown)
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown = true;
}

void RestorePointer()
{
    if (!shown)
        return;
    QApplication::restoreOverrideCursor();
    shown = false;
}

bool HourglassShown()
{
    return shown;
}
