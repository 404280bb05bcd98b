/*
 * Defines the English captions of the on-ramp window, built once on the first call to english()
 * and returned by reference.
 */
#include "forms/ChildFormTexts.h"

const ChildFormTexts& ChildFormTexts::english() {
    // Every member is given, in the struct's declaration order. C++ designated initializers
    // require that order, so moving one out of place stops compilation. newTitle is designTitle
    // with underscores in place of spaces. resultBoxHeight is the only number here.
    static const ChildFormTexts texts{
        .newTitle = "On-Ramp_Junction_and_Merge_Area_Operational_Analysis",
        .designTitle = "On-Ramp Junction and Merge Area Operational Analysis",
        .btn_graph = "On-Ramp Sketch",
        .sketchTitle = "On-Ramp Roadway Sketch",
        .gbox_flowdata = "Flow Rate at Merge Point  ",
        .gbox_innerflow = "% of Flow Rate in Inner Lane",
        .colMain = "Mainlane",
        .colRamp = "Ramp",
        .medt_fflow = "Peak Hour Flow Rate(Qv)",
        .edt_vfPHF = "Peak Hour Factor(PHF)",
        .medt_vfp15 = "Peak 15-min Flow Rate(Q)",
        .edt_vfhea = "% of Heavy Vehicle",
        .edt_lannum = "No. of Mainlanes(N)",
        .edt_vfpcu = "PCE of Heavy Vehicle(Et)",
        .edt_vffw = "Lane Width and Lateral Clearance Adj. Factor(fw)",
        .edt_vffp = "Driver Character Adj. Factor(fp)",
        .cbo_limit = "Speed Limit",
        .edt_small_percent = "% of Car in Mainlane enter Inner Lane(m)",
        .edt_heavy_percent = "% of Heavy Vehicle in Mainlane enter Inner Lane(m2)",
        .edt_rate = "% of Ramp Car enter Acceleration Lane",
        .lab_Qac = "Car Flow Rate in Acceleration Lane",
        .lab_Pt = "% of Heavy Vehicles in Inner Lane(Pt)",
        .lab_fhv = "Heavy Vehicle Adj. Factor(fHV)",
        .lab_check = "Check Point of Ramp Roadway Junction Flow Rate in Each Inner Lane(qi)",
        .lab_vc = "V/C",
        .lab_qe = "Equivalent Passenger Car Flow Rate under Base Conditions(qe)",
        .lab_levshow = "LOS",
        .lab_avsshow = "Avg.Travel Speed",
        .lab_suggest = "Suggestion",
        .resultBoxHeight = 235,
    };
    return texts;
}
