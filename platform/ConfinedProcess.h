#pragma once
// A child process that is given nothing of this process but its three standard streams and runs
// in a process group of its own, which ends as a whole when the object goes, and when this process
// ends, however it ends: nothing the child starts outlives either.
#include <QProcess>

namespace platform {

class ConfinedProcess : public QProcess {
public:
    ConfinedProcess();
    ~ConfinedProcess() override;
    ConfinedProcess(const ConfinedProcess&) = delete;
    ConfinedProcess& operator=(const ConfinedProcess&) = delete;

private:
    // Its write end is this process's only: a guard in the group waits for it to close.
    int lifeline_[2] = {-1, -1};
    qint64 group_ = 0;
};

} // namespace platform
