#pragma once
// A clock that stands still at the time it was given.
#include "platform/Clock.h"
#include "support/Installed.h"

class FixedClock : public platform::ClockService {
public:
    explicit FixedClock(const QDateTime& time) : time_(time) {}
    QDateTime now() override { return time_; }

private:
    QDateTime time_;
};

using ScopedFixedClock = Installed<FixedClock, platform::setClock>;
