#pragma once
// Every write past a few bytes of a file fails (EFBIG) while it lives, as on a full disk: no mount
// and no privilege needed.
#include <csignal>
#include <sys/resource.h>

class ScopedFullDisk {
public:
    static constexpr rlim_t kWritableBytes = 8;

    ScopedFullDisk() {
        // The failed write then returns an error instead of ending the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = kWritableBytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
