#pragma once
// The on-ramp report page's headings, labels and cell openings. Markup, written as it stands; a
// "Cell" member opens the row or cell up to its value, a "Unit" member closes it after the value.

struct OnRampReportMarkup {
    const char* geometryHeading;
    const char* laneCountCell;
    const char* heavyVehiclePceCell;
    const char* laneWidthFactorCell;
    const char* driverFactorCell;
    const char* designLevelCell;
    const char* designLevelUnit;
    const char* speedLimitCell;

    const char* flowsHeading;
    const char* mainlaneColumn;
    const char* rampColumn;
    const char* peakHourFlowLabel;
    const char* peakHourFactorLabel;
    const char* peak15MinuteFlowLabel;
    const char* heavyVehicleShareLabel;
    const char* carDemandFlowLabel;
    const char* heavyVehicleDemandFlowLabel;

    const char* innerLanesHeading;
    const char* innerLaneCarShareLabel;
    const char* accelerationLaneCarShareLabel;
    const char* innerLaneHeavyVehicleUseCell;
    const char* accelerationLaneCarFlowCell; // closes the percentage before it
    const char* innerLaneHeavyVehicleShareCell;
    const char* heavyVehicleFactorCell; // closes the percentage before it

    const char* resultsHeading;
    const char* checkPointFlowCell;
    const char* equivalentFlowCell;
    const char* levelOfServiceCell;
    const char* levelOfServiceUnit;
    const char* averageSpeedCell;
    const char* suggestionCell;

    static const OnRampReportMarkup& chinese();
    static const OnRampReportMarkup& english();
};
