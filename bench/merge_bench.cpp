#include "app/core/PathTable.h"
#include "app/core/ReportFile.h"
#include "app/core/SpeedTable.h"
#include "onramp/core/MergeComputation.h"
#include "onramp/core/OnRampReport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

MergeInputs NewCase() {
    return {"60", "75", "0", "20", "0", "20", "85", "1.5", "1.0", "1.0", "2", "100", "C", "1"};
}

// A new case, a congested one, the single-precision edges, one beyond the speed table and one on
// four lanes, so that every branch of the computation is taken in turn.
std::vector<MergeInputs> Cases() {
    std::vector<MergeInputs> cases(6, NewCase());
    cases[1].vfp15 = "3000";
    cases[1].vrp15 = "800";
    cases[2].vfp15 = "1500";
    cases[2].vfhea = "15";
    cases[3].vfp15 = "300";
    cases[3].vfhea = "9";
    cases[4].vfp15 = "5000";
    cases[4].vrp15 = "1200";
    cases[5].vfp15 = "6000";
    cases[5].vrp15 = "900";
    cases[5].lannum = "4";
    cases[5].small_percent = "35";
    cases[5].heavy_percent = "0";
    cases[5].limit = "110";
    return cases;
}

void MergeCalculation(benchmark::State& state) {
    const SpeedTable table =
        ReadSpeedTable(TESSARO_DATA_DIR "/KEB_inner.ini").value_or(SpeedTable{});
    const std::vector<MergeInputs> cases = Cases();
    size_t next = 0;
    for (auto _ : state) {
        MergeResults results;
        CalculateMerge(cases[next], table, results);
        benchmark::DoNotOptimize(results);
        next = (next + 1) % cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MergeCalculation);

// The texts a window would hand to its report after the calculation.
OnRampReportTexts ReportTexts(const MergeInputs& in, const MergeResults& r) {
    OnRampReportTexts t;
    t.site.panel_title = "進口匝道和匝道匯流區運轉分析";
    t.site.edt_anaman = "Analyst";
    t.edt_lannum = in.lannum;
    t.edt_vfpcu = in.vfpcu;
    t.edt_vffw = in.vffw;
    t.edt_vffp = in.vffp;
    t.cbo_lev = in.lev;
    t.cbo_lev2 = in.lev2;
    t.cbo_limit = in.limit;
    t.medt_vfp15 = in.vfp15;
    t.medt_vrp15 = in.vrp15;
    t.edt_vfhea = in.vfhea;
    t.edt_vrhea = in.vrhea;
    t.edt_small_percent = in.small_percent;
    t.edt_heavy_percent = in.heavy_percent;
    t.edt_rate = in.rate;
    t.lab_Qfc1 = r.Qfc1.value_or("");
    t.lab_Qrc = r.Qrc.value_or("");
    t.lab_Qft = r.Qft.value_or("");
    t.lab_Qrt = r.Qrt.value_or("");
    t.lab_Qac = r.Qac.value_or("");
    t.lab_Pt = r.Pt.value_or("");
    t.lab_fhv = r.fhv.value_or("");
    t.lab_check = r.check.value_or("");
    t.lab_vc = r.vc.value_or("");
    t.lab_qe = r.qe.value_or("");
    t.lab_levshow = r.levshow.value_or("");
    t.lab_avsshow = r.avsshow.value_or("");
    t.lab_suggest = r.suggest.value_or("");
    return t;
}

// What an accepted input costs before the browser: the calculation and the report file written.
void CalculationAndReport(benchmark::State& state) {
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    prepareTempReportFolder();
    const SpeedTable table =
        ReadSpeedTable(TESSARO_DATA_DIR "/KEB_inner.ini").value_or(SpeedTable{});
    const std::vector<MergeInputs> cases = Cases();
    ReportFile file;
    size_t next = 0;
    for (auto _ : state) {
        MergeResults results;
        CalculateMerge(cases[next], table, results);
        if (!file.write(onRampReport(ReportTexts(cases[next], results))))
            state.SkipWithError("report not written");
        next = (next + 1) % cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculationAndReport);

} // namespace

BENCHMARK_MAIN();
