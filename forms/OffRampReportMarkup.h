#pragma once
// The off-ramp report page's headings, labels and cell openings. Markup, written as it stands. A
// "Cell" member opens a cell up to its content; the English page gives most cells a width.

struct OffRampReportMarkup {
    // Geometry and parameter table.
    const char* geometryHeading;
    const char* laneCountLabel;
    const char* heavyVehiclePceLabel;
    const char* geometryLabelCell;
    const char* geometryValueCell;
    const char* laneWidthFactorLabel;
    const char* designLevelLabel;
    const char* designLevelUnit;
    const char* speedLimitLabel;
    const char* parametersHeading;
    const char* vehicleLengthLabel;
    const char* detectorLengthLabel;
    const char* laneOneHeavyVehicleShareLabel;

    // Flow and result table.
    const char* labelCell;
    const char* valueCell;
    const char* boldLabelCell;
    const char* boldValueCell;
    const char* flowsHeading;
    const char* mainlaneColumn;
    const char* decelerationLaneColumn;
    const char* peakHourFlowLabel;
    const char* peakHourFactorLabel;
    const char* peak15MinuteFlowLabel;
    const char* heavyVehicleShareLabel;
    const char* resultsHeading;
    const char* checkPointHeading;
    const char* laneOneColumn;
    const char* innerLaneColumn;
    const char* flowLabel;
    const char* heavyVehicleFlowLabel;
    const char* vehicleTypeFactorLabel;
    const char* equivalentFlowLabel;
    const char* averageSpeedLabel;
    const char* occupancyLabel;
    const char* levelOfServiceLabel;
    const char* levelOfServiceUnit;
    const char* suggestionCells; // the label cell and the opening of the verdict's cell
    const char* adjustedFlowsHeading;
    const char* automaticAdjustmentColumn;
    const char* manualAdjustmentColumn;
    const char* adjustedLaneOneLabel;
    const char* adjustedInnerLaneLabel;
    const char* pageEnd; // after the last row

    static const OffRampReportMarkup& chinese();
    static const OffRampReportMarkup& english();
};
