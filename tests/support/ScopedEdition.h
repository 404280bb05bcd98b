#pragma once
// An edition for the lifetime of the object; the one before it afterwards.
#include "app/core/Edition.h"

class ScopedEdition {
public:
    explicit ScopedEdition(Edition value) { setEdition(value); }
    ~ScopedEdition() { setEdition(old_); }
    ScopedEdition(const ScopedEdition&) = delete;
    ScopedEdition& operator=(const ScopedEdition&) = delete;

private:
    Edition old_ = edition();
};
