#pragma once
// What the window benchmarks share: the tests' frame environment with the program's data files in
// its working folder, and the figures they print. Run them under a display (xvfb-run -a ...).
#include "support/FrameEnvironment.h"

#include <cstddef>
#include <string>
#include <vector>

// Made before the application: private folders holding the data files as the working folder, a
// 1024 x 768 display, prompts answered by the tests' doubles. The engine refuses to start as root
// with its sandbox on.
class BenchEnvironment : public FrameEnvironment {
public:
    BenchEnvironment();
};

// Milliseconds of repeated runs.
class Timings {
public:
    void add(double ms) { ms_.push_back(ms); }
    std::size_t count() const { return ms_.size(); }
    double median() const { return at(ms_.size() / 2); }
    // "median 24.0 ms, 90th percentile 27.1 ms, max 30.2 ms (60 runs)"
    std::string summary() const;

private:
    // The value at this place in ascending order.
    double at(std::size_t place) const;

    std::vector<double> ms_;
};
