// Snapshots of the input windows: with WorkflowState.StoreFormValues set, a window's routine
// copies its fields into its private store; with WorkflowState.RestoreFormValues set, it writes
// them back into the boxes they came from. Each clears the flag it served; with both flags false
// it does nothing. Numbers pass through single precision: a box comes back holding the plain text
// form of the single-precision value of its text. These are the pieces every window's snapshot
// shares.
#pragma once

#include "model/model.h"
#include "platform/hourglass.h"

#include <QString>

class QComboBox;

namespace snapshot
{

// The plain text form of a single.
QString Text(float value);
std::string Name(const QComboBox* box);
void SetName(QComboBox* box, const std::string& name);

// Serves the pending request with the given store and restore. With no window to serve, the
// request is dropped.
template <class W, class Store, class Restore>
void Serve(W* window, Store store, Restore restore, bool hourglassOnRestore)
{
    if (WorkflowState.StoreFormValues) {
        if (window)
            store(window);
        WorkflowState.StoreFormValues = false;
    } else if (WorkflowState.RestoreFormValues) {
        if (window) {
            if (hourglassOnRestore) {
                HourglassGuard busy;
                restore(window);
            } else {
                restore(window);
            }
        }
        WorkflowState.RestoreFormValues = false;
    }
}

} // namespace snapshot
