/*
 * Registers the off-ramp kind for shared code: its number, its token count, the case-file layout
 * bound to its read and write functions, its data files with their path slots, and its texts for
 * each edition.
 */
#include "offramp/core/OffRampKind.h"

#include "forms/OffRampKindTexts.h"
#include "offramp/core/OffRampProjectLayout.h"

const AnalysisKind& offRampKind() {
    // Built once on first call and shared by reference.
    static const AnalysisKind kind{
        .number = kOffRampKind,
        .tokenCount = kOffRampTokenCount,
        .layout = caseLayout<OffRampCase, OffRampResults, readOffRampCase, writeOffRampCase>(),
        .dataFiles = {{"KEB_Pflow.ini", &PathTable::pflow_path},
                      {"KEB_Nflow.ini", &PathTable::nflow_path},
                      {"KEB_avs1.ini", &PathTable::avs1_path},
                      {"KEB_avs2.ini", &PathTable::avs2_path},
                      {"KEB_avs3.ini", &PathTable::avs3_path},
                      {"Diverge.bmp", &PathTable::diverge_bmp_path}},
        .chinese = OffRampKindTexts::chinese,
        .english = OffRampKindTexts::english,
    };
    return kind;
}
