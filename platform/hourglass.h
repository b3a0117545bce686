// The busy pointer as one on/off state. Qt's override cursors stack; here setting the hourglass
// twice and restoring once gives the normal pointer again, as the windows expect.
#pragma once

void SetHourglass();
void RestorePointer();
bool HourglassShown();

// Shows the hourglass for its lifetime and restores the normal pointer on every way out.
class HourglassGuard {
public:
    HourglassGuard() { SetHourglass(); }
    ~HourglassGuard() { RestorePointer(); }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};
