#pragma once
// Where a platform service lives: the real one unless a test installed another.

namespace platform {

template <typename Service> class ServiceSlot {
public:
    explicit ServiceSlot(Service& real) : real_(real), current_(&real) {}
    Service& get() const { return *current_; }
    // nullptr restores the real service. The caller keeps ownership of what it installs.
    void set(Service* service) { current_ = service ? service : &real_; }

private:
    Service& real_;
    Service* current_;
};

} // namespace platform
