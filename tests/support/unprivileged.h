// Runs as an unprivileged user for its lifetime when the tests run as root, whom a read-only
// file or folder does not stop.
#pragma once

#include <unistd.h>

class Unprivileged
{
public:
    Unprivileged()
    {
        if (geteuid() == 0)
            dropped_ = seteuid(65534) == 0;
    }
    ~Unprivileged()
    {
        if (dropped_)
            (void)seteuid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool dropped_ = false;
};
