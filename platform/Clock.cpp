/*
 * Gives the local time through a slot that holds the real clock until setClock installs another
 * service, which localNow then asks.
 */
#include "platform/Clock.h"

#include "platform/ServiceSlot.h"

namespace platform {
namespace {

class RealClock : public ClockService {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

RealClock realClock;
ServiceSlot<ClockService> slot(realClock);

} // namespace

QDateTime localNow() {
    return slot.get().now();
}
void setClock(ClockService* service) {
    slot.set(service);
}

} // namespace platform
