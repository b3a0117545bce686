// Ties the program's windows together: what a lower layer reads of a window above it. Run once
// before the first window.
#pragma once

void ConnectWindows();
