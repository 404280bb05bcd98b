#include "BenchCases.h"
#include "onramp/core/MergeComputation.h"
#include "onramp/core/OnRampReport.h"

namespace {

// A new case, a congested one, the single-precision edges, one beyond the speed table and one on
// four lanes, so that every branch of the computation is taken in turn.
std::vector<OnRampCase> sampleCases() {
    std::vector<OnRampCase> cases(6);
    for (OnRampCase& c : cases) {
        c.panel_title = "進口匝道和匝道匯流區運轉分析";
        c.edt_anaman = "Analyst";
    }
    cases[1].medt_vfp15 = "3000";
    cases[1].medt_vrp15 = "800";
    cases[2].medt_vfp15 = "1500";
    cases[2].edt_vfhea = "15";
    cases[3].medt_vfp15 = "300";
    cases[3].edt_vfhea = "9";
    cases[4].medt_vfp15 = "5000";
    cases[4].medt_vrp15 = "1200";
    cases[5].medt_vfp15 = "6000";
    cases[5].medt_vrp15 = "900";
    cases[5].edt_lannum = "4";
    cases[5].edt_small_percent = "35";
    cases[5].edt_heavy_percent = "0";
    cases[5].cbo_limit = "110";
    return cases;
}

void mergeCalculation(benchmark::State& state) {
    const SpeedTable table = dataSpeedTable("KEB_inner.ini");
    std::vector<MergeInputs> cases;
    for (const OnRampCase& c : sampleCases())
        cases.push_back(mergeInputsOf(c));
    eachCaseInTurn(state, cases, [&](const MergeInputs& inputs) {
        MergeResults results;
        calculateMerge(inputs, table, results);
        benchmark::DoNotOptimize(results);
    });
}
BENCHMARK(mergeCalculation);

// What an accepted input costs before the browser: the calculation and the report file written.
void mergeCalculationAndReport(benchmark::State& state) {
    BenchReport report;
    const SpeedTable table = dataSpeedTable("KEB_inner.ini");
    eachCaseInTurn(state, sampleCases(), [&](const OnRampCase& c) {
        MergeResults computed;
        calculateMerge(mergeInputsOf(c), table, computed);
        OnRampResults shown;
        takeMergeResults(computed, shown);
        report.write(state, onRampReport(onRampReportTexts(c, shown, Edition::Chinese, QString(),
                                                           QString())));
    });
}
BENCHMARK(mergeCalculationAndReport);

} // namespace
