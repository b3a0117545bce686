// A window the program waits on (a message box, a modal dialog, a file dialog) holds every other
// window of the program: it may not stay minimised, or the program looks alive and takes no key.
// Such a window asks the window manager for no minimise button (Qt's dialogs do); where the
// window manager minimises it all the same, it is brought back at once.
#pragma once

class QWidget;

// Keeps `window` on the screen whenever it is shown modally; run once for each window.
void KeepShownWhileWaiting(QWidget* window);
