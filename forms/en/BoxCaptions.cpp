#include "forms/BoxCaptions.h"

const BoxCaptions& BoxCaptions::english() {
    static const BoxCaptions captions{
        .siteDescription = "Basic Data",
        .geometry = "Geometric Design",
        .mergeFlows = "Flow Rate at Merge Point  ",
        .designLevel = "Design LOS",
        .innerFlow = "% of Flow Rate in Inner Lane",
        .results = "RESULTS",
        .divergeFlows = "Upstream Diverge Area Flow",
        .parameters = "Related Parameters",
        .checkPoint = "Results at Check Point",
        .revise = "Adjustment of Equ. Passenger Car Flow Rate under Basic Conditions",
    };
    return captions;
}
