/*
 * Defines the English captions of the boxes that both analysis windows share, built once on the
 * first call.
 */
#include "forms/BoxCaptions.h"

const BoxCaptions& BoxCaptions::english() {
    static const BoxCaptions captions{
        .siteDescription = "Basic Data",
        .geometry = "Geometric Design",
        .designLevel = "Design LOS",
        .results = "RESULTS",
    };
    return captions;
}
