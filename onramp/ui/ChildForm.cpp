/*
 * Builds and runs the on-ramp window. The constructor builds four boxes of inputs and results plus
 * the calculate button in the data area, then passes the layout to create, along with steps to run
 * after the data files are read. readDataFiles loads the flow–speed curve and speed table into
 * State, which Calculate and the first chart then use. Calculate takes the case from the controls,
 * runs the merge computation and writes the results back into the labels. reportPage and
 * btn_graphClick take their paths from the current ChildFrame.
 */
#include "onramp/ui/ChildForm.h"

#include "app/core/Edition.h"
#include "app/core/EditionProfile.h"
#include "app/core/PathTable.h"
#include "app/ui/AnalysisWindowFactory.h"
#include "app/ui/ChildFrame.h"
#include "app/ui/FormControls.h"
#include "app/ui/SpeedTableLoader.h"
#include "forms/BoxCaptions.h"
#include "forms/ChildFormTexts.h"
#include "onramp/core/MergeComputation.h"
#include "onramp/core/OnRampKind.h"
#include "onramp/core/OnRampProjectLayout.h"
#include "onramp/core/OnRampReport.h"
#include "onramp/ui/OnRampChart.h"
#include "onramp/ui/OnRampFields.h"
#include "platform/Browser.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/LineChart.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Passed to AnalysisWindow, with the kind, as the upper area's height and the data area's width.
constexpr int kUpperHeight = 553;
constexpr int kDataWidth = 735;

// Edition captions are looked up on each call, not kept by the window.
const ChildFormTexts& texts() {
    return forEdition<ChildFormTexts>();
}

const BoxCaptions& boxes() {
    return forEdition<BoxCaptions>();
}

} // namespace

// Filled by readDataFiles. Calculate reads the speed table, and drawFirstChart and Calculate read
// the curve.
struct TChiForm::State {
    SpeedTable speed_table;
    FlowSpeedCurve pflow;
};

TChiForm::TChiForm(QWidget* parent)
    : AnalysisWindow(kOnRampKind, kUpperHeight, kDataWidth, parent),
      state_(std::make_unique<State>()) {
    setObjectName("ChiForm");
    buildGeometry();
    buildFlowData();
    buildDesignLevel({8, 424, 350, 63});
    buildInnerFlow();
    buildResults();
    // Runs after every build step, because it sets each up-down from the new case's texts and
    // needs the up-down pointers those steps create.
    positionUpDowns(OnRampCase::newCase());
    btn_com->setGeometry(365, 630, 340, 25);
    // Geometry and flows side by side, the design level under the geometry, the inner lanes
    // under the flows, then the calculate button and the results.
    create({.designTitle = texts().designTitle,
            .newTitle = texts().newTitle,
            .sections = {{gbox_geo, {}},
                         {gbox_lev, boxes().designLevel},
                         {gbox_flowdata, {}},
                         {gbox_innerflow, {}},
                         {gbox_result, {}}},
            .stacking = {{gbox_geo, nullptr, 0},
                         {gbox_flowdata, nullptr, 0},
                         {gbox_lev, gbox_geo, 10},
                         {gbox_innerflow, gbox_flowdata, 6},
                         {btn_com, gbox_innerflow, 5},
                         {gbox_result, btn_com, 5}},
            .afterDataFiles = {CreationStep::WriteReport, CreationStep::DrawChart,
                               CreationStep::ShortcutCombo, CreationStep::Calculate}});
}

TChiForm::~TChiForm() = default;

void TChiForm::buildGeometry() {
    // The new case supplies the first texts of the edits and of the speed limit list.
    const OnRampCase c = OnRampCase::newCase();
    const ChildFormTexts& t = texts();
    gbox_geo = makeBox(dataArea, "gbox_geo", boxes().geometry, {8, 193, 350, 222});
    auto* grid = fieldGrid(gbox_geo);
    edt_lannum = makeNumberEdit(gbox_geo, "edt_lannum", c.edt_lannum, 1);
    edt_vfpcu = makeNumberEdit(gbox_geo, "edt_vfpcu", c.edt_vfpcu, 4);
    edt_vffw = makeNumberEdit(gbox_geo, "edt_vffw", c.edt_vffw, 4);
    edt_vffp = makeNumberEdit(gbox_geo, "edt_vffp", c.edt_vffp, 4);
    cbo_limit = makeList(gbox_geo, "cbo_limit", OnRampCase::speedLimits, c.cbo_limit);
    // Lane count steps between 2 and 6.
    UD_lannum = makeUpDown("UD_lannum", 2, 6, true, edt_lannum);
    UD_vfpcu = makeUpDown("UD_vfpcu", 10, 100, false, edt_vfpcu);
    int row = 0;
    // Rows 0 to 3 pair a caption with its edit, wrapped with its up-down where it has one. The
    // counter then goes on to the speed limit row (4) and the button row (5).
    for (auto [text, edit] :
         {std::pair<const QString&, QWidget*>{t.edt_lannum, withUpDown(edt_lannum, UD_lannum)},
          {t.edt_vfpcu, withUpDown(edt_vfpcu, UD_vfpcu)},
          {t.edt_vffw, edt_vffw},
          {t.edt_vffp, edt_vffp}}) {
        grid->addWidget(wrappedCaption(text), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    grid->addWidget(wrappedCaption(t.cbo_limit), row, 0);
    grid->addWidget(cbo_limit, row, 1);
    grid->addWidget(new QLabel("kph"), row++, 2);
    btn_graph = new QPushButton(t.btn_graph, gbox_geo);
    btn_graph->setObjectName("btn_graph");
    // Spans all three columns, so it takes the full width under captions, edits and units.
    grid->addWidget(btn_graph, row, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    spreadRows(grid);
    // The click handler runs inside platform::guarded, not straight from the signal.
    connect(btn_graph, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { btn_graphClick(); }); });
}

void TChiForm::buildFlowData() {
    const OnRampCase c = OnRampCase::newCase();
    const ChildFormTexts& t = texts();
    gbox_flowdata = makeBox(dataArea, "gbox_flowdata", texts().gbox_flowdata, {365, 193, 340, 296});
    auto* grid = fieldGrid(gbox_flowdata);
    medt_fflow = makeNumberEdit(gbox_flowdata, "medt_fflow", c.medt_fflow, 5);
    medt_vrflow = makeNumberEdit(gbox_flowdata, "medt_vrflow", c.medt_vrflow, 4);
    edt_vfPHF = makeNumberEdit(gbox_flowdata, "edt_vfPHF", c.edt_vfPHF, 4);
    edt_vrPHF = makeNumberEdit(gbox_flowdata, "edt_vrPHF", c.edt_vrPHF, 4);
    medt_vfp15 = makeNumberEdit(gbox_flowdata, "medt_vfp15", c.medt_vfp15, 5);
    medt_vrp15 = makeNumberEdit(gbox_flowdata, "medt_vrp15", c.medt_vrp15, 5);
    edt_vfhea = makeNumberEdit(gbox_flowdata, "edt_vfhea", c.edt_vfhea, 3);
    edt_vrhea = makeNumberEdit(gbox_flowdata, "edt_vrhea", c.edt_vrhea, 3);
    UD_vfPHF = makeUpDown("UD_vfPHF", 25, 100, false, edt_vfPHF);
    UD_vrPHF = makeUpDown("UD_vrPHF", 25, 100, false, edt_vrPHF);
    UD_vfhea = makeUpDown("UD_vfhea", 0, 100, true, edt_vfhea);
    UD_vrhea = makeUpDown("UD_vrhea", 0, 100, true, edt_vrhea);
    // Row 0 holds the column headings. The inputs take rows 1 to 4, mainlane in column 1 and ramp
    // in column 2.
    grid->addWidget(wrappedCaption(t.colMain), 0, 1, Qt::AlignCenter);
    grid->addWidget(wrappedCaption(t.colRamp), 0, 2, Qt::AlignCenter);
    const std::tuple<const QString&, QWidget*, QWidget*> rows[] = {
        {t.medt_fflow, medt_fflow, medt_vrflow},
        {t.edt_vfPHF, withUpDown(edt_vfPHF, UD_vfPHF), withUpDown(edt_vrPHF, UD_vrPHF)},
        {t.medt_vfp15, medt_vfp15, medt_vrp15},
        {t.edt_vfhea, withUpDown(edt_vfhea, UD_vfhea), withUpDown(edt_vrhea, UD_vrhea)},
    };
    int row = 1;
    for (const auto& [text, mainEdit, rampEdit] : rows) {
        grid->addWidget(wrappedCaption(text), row, 0);
        grid->addWidget(mainEdit, row, 1);
        grid->addWidget(rampEdit, row++, 2);
    }
    // The read-outs continue from the row after the inputs, so they fill rows 5 and 6.
    lab_Qfc1 = makeResult(gbox_flowdata, "lab_Qfc1");
    lab_Qft = makeResult(gbox_flowdata, "lab_Qft");
    lab_Qrc = makeResult(gbox_flowdata, "lab_Qrc");
    lab_Qrt = makeResult(gbox_flowdata, "lab_Qrt");
    // Each tuple puts a mainlane result and its ramp counterpart on one row.
    const std::tuple<const char*, QLabel*, const char*, QLabel*> readOuts[] = {
        {"Qfc=", lab_Qfc1, "Qrc=", lab_Qrc}, {"Qft=", lab_Qft, "Qrt=", lab_Qrt}};
    for (const auto& [mainName, mainLabel, rampName, rampLabel] : readOuts) {
        grid->addWidget(namedCell(mainName, mainLabel, {}), row, 1);
        grid->addWidget(namedCell(rampName, rampLabel, {}), row++, 2);
    }
    grid->setColumnStretch(0, 1);
    spreadRows(grid);
}

void TChiForm::buildInnerFlow() {
    const OnRampCase c = OnRampCase::newCase();
    const ChildFormTexts& t = texts();
    gbox_innerflow =
        makeBox(dataArea, "gbox_innerflow", texts().gbox_innerflow, {365, 495, 340, 128});
    auto* grid = fieldGrid(gbox_innerflow);
    edt_small_percent = makeNumberEdit(gbox_innerflow, "edt_small_percent", c.edt_small_percent, 3);
    edt_heavy_percent = makeNumberEdit(gbox_innerflow, "edt_heavy_percent", c.edt_heavy_percent, 3);
    edt_rate = makeNumberEdit(gbox_innerflow, "edt_rate", c.edt_rate, 3);
    UD_small_percent = makeUpDown("UD_small_percent", 0, 100, true, edt_small_percent);
    UD_heavy_percent = makeUpDown("UD_heavy_percent", 0, 100, true, edt_heavy_percent);
    UD_rate = makeUpDown("UD_rate", 0, 100, true, edt_rate);
    int row = 0;
    // Three rows of caption, edit with up-down, and a percent sign; each up-down runs from 0 to
    // 100.
    for (auto [text, edit] :
         {std::pair<const QString&, QWidget*>{t.edt_small_percent,
                                              withUpDown(edt_small_percent, UD_small_percent)},
          {t.edt_heavy_percent, withUpDown(edt_heavy_percent, UD_heavy_percent)},
          {t.edt_rate, withUpDown(edt_rate, UD_rate)}}) {
        grid->addWidget(wrappedCaption(text), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel("%"), row++, 2);
    }
    grid->setColumnStretch(0, 1);
    spreadRows(grid);
}

void TChiForm::buildResults() {
    // Nothing is placed below the results, so longer captions get the height they need.
    const ChildFormTexts& t = texts();
    // The height comes from the edition texts (resultBoxHeight), unlike the fixed sizes of the
    // other boxes.
    gbox_result =
        makeBox(dataArea, "gbox_result", boxes().results, {8, 658, 697, t.resultBoxHeight});
    auto* grid = fieldGrid(gbox_result);
    grid->setHorizontalSpacing(12); // the wide box parts its two columns of results
    lab_Qac = makeResult(gbox_result, "lab_Qac");
    lab_check = makeResult(gbox_result, "lab_check");
    lab_Pt = makeResult(gbox_result, "lab_Pt");
    lab_fhv = makeResult(gbox_result, "lab_fhv");
    lab_qe = makeResult(gbox_result, "lab_qe");
    lab_vc = makeResult(gbox_result, "lab_vc");
    lab_avsshow = makeResult(gbox_result, "lab_avsshow");
    // Created and hidden but never placed in the grid; it still takes part in the case controls'
    // result labels.
    lab_bpershow = makeResult(gbox_result, "lab_bpershow");
    lab_bpershow->hide();
    lab_levshow = makeResult(gbox_result, "lab_levshow");
    lab_suggest = makeResult(gbox_result, "lab_suggest");
    lab_suggest->setStyleSheet("color: maroon; font-weight: bold;");
    lab_suggest->setWordWrap(true); // the English verdicts are long
    // The order sets the placement: each two entries in a row share a grid row, the first on the
    // left.
    const std::tuple<const QString&, QLabel*, const char*> cells[] = {
        {t.lab_check, lab_check, "pcphpl"},
        {t.lab_vc, lab_vc, ""},
        {t.lab_qe, lab_qe, "pcphpl"},
        {t.lab_levshow, lab_levshow, ""},
        {t.lab_avsshow, lab_avsshow, "kph"},
        {t.lab_Qac, lab_Qac, "pcphpl"},
        {t.lab_Pt, lab_Pt, "%"},
        {t.lab_fhv, lab_fhv, ""},
    };
    int i = 0;
    for (const auto& [text, label, unit] : cells) {
        // Example: i=5 (lab_Qac) gives row 2 and column 3, so its caption, value and unit sit in
        // columns 3 to 5.
        const int row = i / 2;
        const int column = (i % 2) * 3;
        grid->addWidget(wrappedCaption(text), row, column);
        grid->addWidget(label, row, column + 1);
        grid->addWidget(new QLabel(unit), row, column + 2);
        ++i;
    }
    // Row 4 comes after the four rows of pairs. The suggestion spans columns 1 to 5.
    grid->addWidget(wrappedCaption(t.lab_suggest), 4, 0);
    grid->addWidget(lab_suggest, 4, 1, 1, 5);
    // Left captions stretch twice as much as the right column's captions.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(3, 1);
    spreadRows(grid);
}

// The site edits first, then the fifteen case edits.
std::vector<platform::Edit*> TChiForm::editingEdits() const {
    std::vector<platform::Edit*> edits = siteEdits();
    edits.insert(edits.end(), {edt_lannum, medt_fflow, medt_vrflow, edt_vfPHF, edt_vrPHF,
                               medt_vfp15, medt_vrp15, edt_vfhea, edt_vrhea, edt_vfpcu, edt_rate,
                               edt_vffw, edt_vffp, edt_small_percent, edt_heavy_percent});
    return edits;
}

// The same edits as editingEdits, with the last few case edits in another order.
std::vector<platform::Edit*> TChiForm::promptedEdits() const {
    std::vector<platform::Edit*> edits = siteEdits();
    edits.insert(edits.end(),
                 {edt_lannum, medt_fflow, medt_vrflow, edt_vfPHF, edt_vrPHF, medt_vfp15, medt_vrp15,
                  edt_vfhea, edt_vrhea, edt_vffw, edt_small_percent, edt_heavy_percent, edt_vfpcu,
                  edt_vffp, edt_rate});
    return edits;
}

// These path entries are the ones onRampKind lists as its data files.
void TChiForm::readDataFiles(const PathTable& paths) {
    state_->pflow = readFlowSpeedCurve(paths.pflow_path);
    state_->speed_table = LoadSpeedTable(paths.inner_path, onRampKind());
}

// Draws with flow 0, before any calculation has given a flow.
void TChiForm::drawFirstChart() {
    OnRampChart::draw(*Chart1, state_->pflow, 0);
}

void TChiForm::attachFields(InputProtocol& protocol) {
    attachOnRampFields(*this, protocol);
}

// Both lambdas capture computed by reference: the first fills it from the controls' case and the
// speed table, the second shows it.
void TChiForm::Calculate() {
    MergeResults computed;
    calculateThenShow(
        [&] { calculateMerge(mergeInputsOf(shownCase()), state_->speed_table, computed); },
        [&] {
            // Starts from what the labels show now, and takeMergeResults writes the computed
            // values into that copy before it is shown.
            OnRampResults shown = shownResults();
            takeMergeResults(computed, shown);
            showResults(shown);
            // The chart is redrawn only when the computation gave a chart flow. Otherwise it keeps
            // its previous drawing.
            if (computed.chartFlow)
                OnRampChart::draw(*Chart1, state_->pflow, *computed.chartFlow);
        });
}

QByteArray TChiForm::reportPage() const {
    // The report uses the controls' current texts and the current frame's logo paths.
    const PathTable& paths = ChildFrame::current().paths();
    return onRampReport(onRampReportTexts(shownCase(), shownResults(), edition(), paths.logo_path,
                                          paths.small_logo_path));
}

void TChiForm::btn_graphClick() {
    // The sketch image is the merge bitmap path that onRampKind lists as a data file.
    showSketch(texts().sketchTitle, ChildFrame::current().paths().merge_bmp_path);
}

void registerOnRampWindow() {
    // Makes the frame build a TChiForm, with OnRampCase and OnRampResults, for cases of
    // onRampKind.
    registerAnalysisWindow<TChiForm, OnRampCase, OnRampResults>(onRampKind());
}
