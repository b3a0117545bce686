// The busy pointer as one on/off state. Qt's override cursors stack; here setting the hourglass
// twice and restoring once gives the normal pointer again, as the windows expect.
#pragma once

void SetHourglass();
void RestorePointer();
bool HourglassShown();

// Shows the hourglass for its lifetime and, on every way out, puts back the pointer it found:
// a guard inside another command's guard leaves that command's hourglass on.
class HourglassGuard
{
public:
    HourglassGuard() : wasShown_(HourglassShown()) { SetHourglass(); }
    ~HourglassGuard()
    {
        if (wasShown_)
            SetHourglass();
        else
            RestorePointer();
    }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

private:
    bool wasShown_;
};
