#include "WindowBench.h"

#include <algorithm>
#include <cstdio>

double Timings::at(std::size_t place) const {
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[place];
}

std::string Timings::summary() const {
    char text[128];
    std::snprintf(text, sizeof text,
                  "median %.1f ms, 90th percentile %.1f ms, max %.1f ms (%zu runs)", median(),
                  at(ms_.size() * 9 / 10), at(ms_.size() - 1), ms_.size());
    return text;
}
