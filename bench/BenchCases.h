#pragma once
// What the computation benchmarks share: the data files of the source tree, a report file in a
// report folder of the run's own, and a list of cases taken in turn.
#include "app/core/PathTable.h"
#include "app/core/ReportFile.h"
#include "app/core/SpeedTable.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

// A speed table from data/; without rows when missing.
inline SpeedTable dataSpeedTable(const char* name) {
    return readSpeedTable(QString(TESSARO_DATA_DIR "/") + name).value_or(SpeedTable{});
}

// The window's report file, its folder under a temporary cache folder rather than the user's.
class BenchReport {
public:
    void write(benchmark::State& state, const QByteArray& page) {
        if (!file_.write(page))
            state.SkipWithError("report not written");
    }

private:
    static bool prepare(const QTemporaryDir& cache) {
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        prepareTempReportFolder();
        return true;
    }

    QTemporaryDir cache_;
    bool prepared_ = prepare(cache_);
    ReportFile file_;
};

// One case per iteration, the cases in turn.
template <class Case, class Run>
void eachCaseInTurn(benchmark::State& state, const std::vector<Case>& cases, Run run) {
    size_t next = 0;
    for (auto _ : state) {
        run(cases[next]);
        next = (next + 1) % cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
