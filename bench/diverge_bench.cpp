#include "BenchCases.h"
#include "offramp/core/DivergeComputation.h"
#include "offramp/core/OffRampReport.h"

namespace {

// A new case, three lanes, two lanes with heavy vehicles in both lanes, five lanes under the 85 %
// rule, an inner-lane flow that cannot be formed and a lane 1 beyond its speed table, so that
// every branch of the computation is taken in turn.
std::vector<OffRampCase> sampleCases() {
    std::vector<OffRampCase> cases(6);
    for (OffRampCase& c : cases) {
        c.panel_title = "出口匝道和匝道分流區運轉分析";
        c.edt_anaman = "Analyst";
    }
    cases[1].edt_lannum = "3";
    cases[1].medt_vfflow = "4500";
    cases[1].medt_vaflow = "500";
    cases[2].medt_vfflow = "3000";
    cases[2].medt_vaflow = "300";
    cases[3].edt_lannum = "5";
    cases[3].medt_vfflow = "7000";
    cases[3].medt_vaflow = "1200";
    cases[4].edt_lannum = "4";
    cases[4].medt_vfflow = "3000";
    cases[4].medt_vaflow = "2300";
    cases[5].medt_vfflow = "6000";
    cases[5].medt_vaflow = "100";
    cases[5].edt_vfPHF = "0.5";
    cases[5].cbo_limit = "110";
    return cases;
}

DivergeSpeedTables speedTables() {
    return {dataSpeedTable("KEB_avs1.ini"), dataSpeedTable("KEB_avs2.ini"),
            dataSpeedTable("KEB_avs3.ini")};
}

void divergeCalculation(benchmark::State& state) {
    const DivergeSpeedTables tables = speedTables();
    std::vector<DivergeInputs> cases;
    for (const OffRampCase& c : sampleCases())
        cases.push_back(divergeInputsOf(c));
    eachCaseInTurn(state, cases, [&](const DivergeInputs& inputs) {
        DivergeResults results;
        calculateDiverge(inputs, tables, results);
        benchmark::DoNotOptimize(results);
    });
}
BENCHMARK(divergeCalculation);

// What an accepted input costs before the browser: the calculation and the report file written.
void divergeCalculationAndReport(benchmark::State& state) {
    BenchReport report;
    const DivergeSpeedTables tables = speedTables();
    eachCaseInTurn(state, sampleCases(), [&](const OffRampCase& c) {
        DivergeResults computed;
        calculateDiverge(divergeInputsOf(c), tables, computed);
        OffRampResults shown;
        takeDivergeResults(computed, shown);
        report.write(state, offRampReport(offRampReportTexts(c, shown, Edition::Chinese, QString(),
                                                             QString())));
    });
}
BENCHMARK(divergeCalculationAndReport);

} // namespace
