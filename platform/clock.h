#pragma once
// The local clock, replaceable in tests.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime localNow();
// Installs a clock for tests; an empty function restores the real one.
void setClock(std::function<QDateTime()> clock);

} // namespace platform
