/*
 * Returns the local time from the test function when one is installed, else the system's.
 */
#include "platform/clock.h"

namespace platform {
namespace {
std::function<QDateTime()> testClock;
}

QDateTime localNow() {
    return testClock ? testClock() : QDateTime::currentDateTime();
}
void setClock(std::function<QDateTime()> clock) {
    testClock = std::move(clock);
}

} // namespace platform
