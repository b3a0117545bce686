// Ties the program's windows together: what the main window does when an input or result window
// closes, and the windows one subsystem opens for another. Run once before the first window.
#pragma once

void ConnectWindows();
