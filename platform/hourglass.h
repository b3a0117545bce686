// The busy pointer as one on/off state. Qt's override cursors stack; here setting the hourglass
// twice and restoring once gives the normal pointer again, as the windows expect.
#pragma once

void SetHourglass();
void RestorePointer();
bool HourglassShown();

// Shows one pointer for its lifetime and, on every way out, puts back the pointer it found.
class PointerGuard
{
public:
    explicit PointerGuard(bool hourglass) : wasShown_(HourglassShown())
    {
        if (hourglass)
            SetHourglass();
        else
            RestorePointer();
    }
    ~PointerGuard()
    {
        if (wasShown_)
            SetHourglass();
        else
            RestorePointer();
    }
    PointerGuard(const PointerGuard&) = delete;
    PointerGuard& operator=(const PointerGuard&) = delete;

private:
    bool wasShown_;
};

// The hourglass while a command works: a guard inside another command's guard leaves that
// command's hourglass on.
class HourglassGuard : public PointerGuard
{
public:
    HourglassGuard() : PointerGuard(true) {}
};

// The normal pointer while a window or message box waits for the user; a command that opened
// it under its hourglass gets the hourglass back and goes on working under it.
class NormalPointerWhileWaiting : public PointerGuard
{
public:
    NormalPointerWhileWaiting() : PointerGuard(false) {}
};
