#pragma once
// The local clock, replaceable in tests.
#include <QDateTime>

namespace platform {

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() = 0;
};

QDateTime localNow();
// Installs a service (nullptr restores the real clock). The caller keeps ownership.
void setClock(ClockService* service);

} // namespace platform
