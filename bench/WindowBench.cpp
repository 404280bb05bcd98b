/*
 * Sorts the recorded times to read the figures for the summary, and places the frame at a fixed
 * 1024 x 768.
 */
#include "WindowBench.h"

#include <QWidget>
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

void showFrameOnScreen(QWidget& frame) {
    frame.show();
    frame.setWindowState(Qt::WindowNoState);
    frame.setGeometry(0, 0, 1024, 768);
}
