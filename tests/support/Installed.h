#pragma once
// A test double installed in its platform service's slot for the lifetime of the object; the real
// service comes back after it.
#include <utility>

template <typename Double, auto install> class Installed : public Double {
public:
    template <typename... Args>
    explicit Installed(Args&&... args) : Double(std::forward<Args>(args)...) {
        install(this);
    }
    ~Installed() override { install(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};
