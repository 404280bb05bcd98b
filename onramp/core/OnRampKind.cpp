/*
 * Builds, on first call only, the one on-ramp AnalysisKind: its number, token count, case file
 * reader and writer, three data files with their path table entries, and both languages' texts.
 */
#include "onramp/core/OnRampKind.h"

#include "forms/OnRampKindTexts.h"
#include "onramp/core/OnRampProjectLayout.h"

const AnalysisKind& onRampKind() {
    static const AnalysisKind kind{
        .number = kOnRampKind,
        .tokenCount = kOnRampTokenCount,
        .layout = caseLayout<OnRampCase, OnRampResults, readOnRampCase, writeOnRampCase>(),
        .dataFiles = {{"KEB_Pflow.ini", &PathTable::pflow_path},
                      {"KEB_inner.ini", &PathTable::inner_path},
                      {"Merge.bmp", &PathTable::merge_bmp_path}},
        .chinese = OnRampKindTexts::chinese,
        .english = OnRampKindTexts::english,
    };
    return kind;
}
