#pragma once
// What the window benchmarks share: their environment and the figures they print. Run them under a
// display (xvfb-run -a ...).
#include "BenchEnvironment.h"

#include <cstddef>
#include <string>
#include <vector>

class QWidget;

// Shows the frame as a window manager shows it maximised on a 1024 x 768 screen: Xvfb has none,
// and the analysis windows' report panes would be left without height, drawing nothing.
void showFrameOnScreen(QWidget& frame);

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
