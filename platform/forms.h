// Windows that exist once, as the program's forms do: touching one loads it (constructs it, with
// what Get is handed, such as the records an output shows; a loaded window is given as it stands),
// Unload deletes it, and Loaded tells whether it exists; IfLoaded gives it only when it exists
// (null otherwise), for a reader that must not load a window. Hiding keeps the object and its
// contents. Unload may be called from the window's own handler while it is shown modally: it hides
// the window (which ends its exec()) and deletes it once control is back in the event loop.
#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

template <class T> class Form
{
public:
    template <class... Args> static T* Get(Args&&... args)
    {
        if (!instance())
            instance() = new T(std::forward<Args>(args)...);
        return instance();
    }
    static bool Loaded() { return !instance().isNull(); }
    static T* IfLoaded() { return instance(); }
    static void Unload()
    {
        if (T* w = instance()) {
            instance().clear();
            w->hide();
            w->deleteLater();
        }
    }

private:
    static QPointer<T>& instance()
    {
        static QPointer<T> p;
        return p;
    }
};
