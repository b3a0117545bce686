// What the windows a simulation step opens tell their opener when they close. The opener (the
// main window) hands in one handler and decides what follows: a step marker shown, the next
// button enabled, the focus. Without a handler the events go nowhere.
#pragma once

#include <functional>

enum class WindowEvent {
    ChemAccepted,  // the chemical window's O&K took its values
    ChemCancelled, // the chemical window was cancelled
    EnvAccepted,
    EnvCancelled,
    EmisAccepted,
    EmisCancelled,
    ChemParaClosed, // the chemical parameters window's O&K
    EnvParaClosed,
    ResultsClosed,
    PrintClosed, // the print dialog printed or was cancelled
    DiagramClosed,
    ChartsClosed,
};

using WindowEventHandler = std::function<void(WindowEvent)>;

void SetWindowEventHandler(WindowEventHandler handler);
void NotifyWindowEvent(WindowEvent event);
