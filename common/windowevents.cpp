/*
 * Holds the one handler in a function-local static; setting replaces it, and notifying with none
 * set does nothing.
 */
#include "common/windowevents.h"

namespace
{
WindowEventHandler& Handler()
{
    static WindowEventHandler handler;
    return handler;
}
} // namespace

void SetWindowEventHandler(WindowEventHandler handler)
{
    Handler() = std::move(handler);
}

void NotifyWindowEvent(WindowEvent event)
{
    if (Handler())
        Handler()(event);
}
