#include "WindowBench.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

BenchEnvironment::BenchEnvironment() {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, sandbox.work() + "/" + name);
}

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
