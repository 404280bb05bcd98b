#include "forms/BoxCaptions.h"

const BoxCaptions& BoxCaptions::english() {
    static const BoxCaptions captions{
        .siteDescription = "Basic Data",
        .geometry = "Geometric Design",
        .mergeFlows = "Flow Rate at Merge Point  ",
        .designLevel = "Design LOS",
        .innerFlow = "% of Flow Rate in Inner Lane",
        .results = "RESULTS",
    };
    return captions;
}
