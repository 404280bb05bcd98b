/*
 * Builds the off-ramp window and connects its controls to the diverge calculation, the chart and
 * the report. The constructor builds the geometry, parameter, flow, design-level and result boxes
 * from a new case's texts. It then positions the up-downs and passes the boxes and their stacking
 * to create(), which after the data files runs Calculate, DrawChart, WriteReport and ShortcutCombo
 * in that order. State holds what readDataFiles loads: Calculate reads its speed tables and the
 * chart reads its two flow-speed curves. Calculate, reportPage and the chart all take their inputs
 * from the controls as shown, through shownCase and shownResults.
 */
#include "offramp/ui/ChildForm1.h"

#include "app/core/Edition.h"
#include "app/core/FlowSpeedCurve.h"
#include "app/core/PathTable.h"
#include "app/ui/AnalysisWindowFactory.h"
#include "app/ui/ChildFrame.h"
#include "app/ui/FormControls.h"
#include "app/ui/SpeedTableLoader.h"
#include "forms/BoxCaptions.h"
#include "forms/ChildForm1Texts.h"
#include "offramp/core/DivergeComputation.h"
#include "offramp/core/OffRampKind.h"
#include "offramp/core/OffRampProjectLayout.h"
#include "offramp/core/OffRampReport.h"
#include "offramp/ui/OffRampChart.h"
#include "offramp/ui/OffRampFields.h"
#include "platform/Browser.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Passed to AnalysisWindow's constructor; the box rectangles below fit inside the data width, for
// example the result box spans 8 + 697 = 705 of the 730.
constexpr int kUpperHeight = 550;
constexpr int kDataWidth = 730;
// Blue marks lane 1 and green the innermost lane: edt_reviseq1 and lab_Q1h are blue, while
// edt_reviseqN, lab_Q_N and lab_QNh are green.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

// The captions for the current edition, looked up on each call rather than cached here.
const ChildForm1Texts& texts() {
    return forEdition<ChildForm1Texts>();
}

const BoxCaptions& boxes() {
    return forEdition<BoxCaptions>();
}

// Only the Text role is replaced, so the edit keeps the rest of its palette.
void setTextColour(platform::Edit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

// The caption, then each cell of the row.
void addRow(QGridLayout* grid, int row, const QString& caption,
            std::initializer_list<QWidget*> cells) {
    // The caption always takes column 0 and the cells follow from column 1, so a row of three
    // cells fills columns 0 to 3.
    grid->addWidget(wrappedCaption(caption), row, 0);
    int column = 1;
    for (QWidget* cell : cells)
        grid->addWidget(cell, row, column++);
}

} // namespace

// Filled by readDataFiles; Calculate reads tables, and DrawFlowSpeedChart reads pflow and nflow.
struct TChiForm1::State {
    DivergeSpeedTables tables;
    FlowSpeedCurve pflow;
    LaneFlowSpeedCurves nflow;
};

TChiForm1::TChiForm1(QWidget* parent)
    : AnalysisWindow(kOffRampKind, kUpperHeight, kDataWidth, parent),
      state_(std::make_unique<State>()) {
    // Every box is built before positionUpDowns and enableManualFlows run, because both touch
    // up-downs and edits across several boxes.
    setObjectName("ChiForm1");
    buildGeometry();
    buildParameters();
    buildFlowData();
    // The fixed rectangles already match the stacking given to create(): the flow box ends at 191
    // + 254 = 445, the design level sits 2 below at 447, and the button sits 5 below that at 447 +
    // 49 + 5 = 501.
    buildDesignLevel({365, 447, 340, 49});
    btn_com->setGeometry(365, 501, 340, 25);
    // The result box starts at 531 = 501 + 25 + 5, which is 5 below the calculate button.
    buildResults();
    // Uses the same new case whose texts the build methods put into the edits, so each up-down
    // starts in agreement with its edit.
    positionUpDowns(OffRampCase::newCase());
    // chk_revise starts unticked, so this leaves the manual lane flows and their up-downs
    // disabled.
    enableManualFlows();
    // Geometry and flows side by side, the parameters under the geometry, the design level and
    // the calculate button under the flows, then the results.
    create({.designTitle = texts().designTitle,
            .newTitle = texts().newTitle,
            .sections = {{gbox_geo, {}},
                         {gbox_para, {}},
                         {gbox_flowdata, {}},
                         {gbox_lev, boxes().designLevel},
                         {gbox_result, {}}},
            .stacking = {{gbox_geo, nullptr, 0},
                         {gbox_flowdata, nullptr, 0},
                         {gbox_para, gbox_geo, 10},
                         {gbox_lev, gbox_flowdata, 2},
                         {btn_com, gbox_lev, 5},
                         {gbox_result, btn_com, 5}},
            .afterDataFiles = {CreationStep::Calculate, CreationStep::DrawChart,
                               CreationStep::WriteReport, CreationStep::ShortcutCombo}});
}

TChiForm1::~TChiForm1() = default;

void TChiForm1::buildGeometry() {
    const ChildForm1Texts& t = texts();
    // Each build method takes its starting texts and choices from a fresh OffRampCase::newCase().
    const OffRampCase c = OffRampCase::newCase();
    gbox_geo = makeBox(dataArea, "gbox_geo", boxes().geometry, {8, 191, 350, 162});
    auto* grid = fieldGrid(gbox_geo);
    edt_lannum = makeNumberEdit(gbox_geo, "edt_lannum", c.edt_lannum, 1);
    edt_vfpcu = makeNumberEdit(gbox_geo, "edt_vfpcu", c.edt_vfpcu, 4);
    edt_vffw = makeNumberEdit(gbox_geo, "edt_vffw", c.edt_vffw, 4);
    cbo_limit = makeList(gbox_geo, "cbo_limit", OffRampCase::speedLimits, c.cbo_limit);
    // The lane count's up-down runs from 2 to 6.
    UD_lannum = makeUpDown("UD_lannum", 2, 6, true, edt_lannum);
    UD_vfpcu = makeUpDown("UD_vfpcu", 10, 100, false, edt_vfpcu);
    addRow(grid, 0, t.edt_lannum, {withUpDown(edt_lannum, UD_lannum)});
    addRow(grid, 1, t.edt_vfpcu, {withUpDown(edt_vfpcu, UD_vfpcu)});
    addRow(grid, 2, t.edt_vffw, {edt_vffw});
    // The button is reparented into limitRow when its layout adds it below.
    btn_graph = new QPushButton(t.btn_graph, gbox_geo);
    btn_graph->setObjectName("btn_graph");
    // The sketch button shares the speed limit's row: the box is too low for a row of its own.
    auto* limitRow = new QWidget;
    auto* limitLayout = new QHBoxLayout(limitRow);
    limitLayout->setContentsMargins(0, 0, 0, 0);
    limitLayout->addWidget(cbo_limit);
    // The unit label is added only when the edition's text has one.
    if (!t.limitUnit.isEmpty())
        limitLayout->addWidget(new QLabel(t.limitUnit));
    limitLayout->addStretch(1);
    limitLayout->addWidget(btn_graph);
    addRow(grid, 3, t.cbo_limit, {limitRow});
    grid->setColumnStretch(0, 1);
    spreadRows(grid);
    // The click runs btn_graphClick inside platform::guarded.
    connect(btn_graph, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { btn_graphClick(); }); });
}

void TChiForm1::buildParameters() {
    const ChildForm1Texts& t = texts();
    const OffRampCase c = OffRampCase::newCase();
    // The top at 363 is 10 below the geometry box's bottom, 191 + 162 = 353, which matches its
    // stacking gap in the constructor.
    gbox_para = makeBox(dataArea, "gbox_para", texts().gbox_para, {8, 363, 350, 150});
    auto* grid = fieldGrid(gbox_para);
    edt_Lv = makeNumberEdit(gbox_para, "edt_Lv", c.edt_Lv, 4);
    edt_Ld = makeNumberEdit(gbox_para, "edt_Ld", c.edt_Ld, 4);
    edt_ravalue = makeNumberEdit(gbox_para, "edt_ravalue", c.edt_ravalue, 3);
    UD_Lv = makeUpDown("UD_Lv", 10, 200, false, edt_Lv);
    UD_Ld = makeUpDown("UD_Ld", 20, 100, false, edt_Ld);
    UD_ravalue = makeUpDown("UD_ravalue", 0, 100, true, edt_ravalue);
    addRow(grid, 0, t.edt_Lv, {namedCell({}, withUpDown(edt_Lv, UD_Lv), "m")});
    addRow(grid, 1, t.edt_Ld, {namedCell({}, withUpDown(edt_Ld, UD_Ld), "m")});
    addRow(grid, 2, t.edt_ravalue, {namedCell({}, withUpDown(edt_ravalue, UD_ravalue), "%")});
    grid->setColumnStretch(0, 1);
    spreadRows(grid);
}

void TChiForm1::buildFlowData() {
    const ChildForm1Texts& t = texts();
    const OffRampCase c = OffRampCase::newCase();
    // It shares the geometry box's top at 191 and starts 7 to the right of that box's right edge
    // at 8 + 350 = 358.
    gbox_flowdata = makeBox(dataArea, "gbox_flowdata", texts().gbox_flowdata, {365, 191, 340, 254});
    auto* grid = fieldGrid(gbox_flowdata);
    medt_vfflow = makeNumberEdit(gbox_flowdata, "medt_vfflow", c.medt_vfflow, 5);
    medt_vaflow = makeNumberEdit(gbox_flowdata, "medt_vaflow", c.medt_vaflow, 4);
    edt_vfPHF = makeNumberEdit(gbox_flowdata, "edt_vfPHF", c.edt_vfPHF, 4);
    edt_vaPHF = makeNumberEdit(gbox_flowdata, "edt_vaPHF", c.edt_vaPHF, 4);
    edt_vfhea = makeNumberEdit(gbox_flowdata, "edt_vfhea", c.edt_vfhea, 3);
    edt_vahea = makeNumberEdit(gbox_flowdata, "edt_vahea", c.edt_vahea, 3);
    UD_vfPHF = makeUpDown("UD_vfPHF", 25, 100, false, edt_vfPHF);
    UD_vaPHF = makeUpDown("UD_vaPHF", 25, 100, false, edt_vaPHF);
    UD_vfhea = makeUpDown("UD_vfhea", 0, 100, true, edt_vfhea);
    UD_vahea = makeUpDown("UD_vahea", 0, 100, true, edt_vahea);
    // These are results shown inside an input box; controlsOf maps them to
    // OffRampResults::label_vfp15 and label_vap15.
    label_vfp15 = makeResult(gbox_flowdata, "label_vfp15");
    label_vap15 = makeResult(gbox_flowdata, "label_vap15");
    // Row 0 holds the column headings for the main line and the deceleration lane, so the field
    // rows start at 1.
    grid->addWidget(wrappedCaption(t.colMain), 0, 1, Qt::AlignCenter);
    grid->addWidget(wrappedCaption(t.colDeceleration), 0, 2, Qt::AlignCenter);
    addRow(grid, 1, t.medt_vfflow,
           {namedCell("Qf=", medt_vfflow, "vph"), namedCell("Qd=", medt_vaflow, "vph")});
    addRow(grid, 2, t.edt_vfPHF,
           {withUpDown(edt_vfPHF, UD_vfPHF), withUpDown(edt_vaPHF, UD_vaPHF)});
    addRow(grid, 3, t.label_vfp15,
           {namedCell({}, label_vfp15, "vph"), namedCell({}, label_vap15, "vph")});
    addRow(grid, 4, t.edt_vfhea,
           {namedCell("Pf=", withUpDown(edt_vfhea, UD_vfhea), "%"),
            namedCell("Pd=", withUpDown(edt_vahea, UD_vahea), "%")});
    grid->setColumnStretch(0, 1);
    spreadRows(grid);
}

void TChiForm1::buildResults() {
    gbox_result =
        makeBox(dataArea, "gbox_result", boxes().results, {8, 531, 697, texts().resultBoxHeight});
    auto* column = new QVBoxLayout(gbox_result);
    column->setContentsMargins(6, 2, 6, 6);
    // The check-point table takes the room a long verdict needs.
    column->addWidget(buildCheckPoint(), 1);
    column->addWidget(buildRevise());
}

QGroupBox* TChiForm1::buildCheckPoint() {
    const ChildForm1Texts& t = texts();
    gbox_check = makeBox(gbox_result, "gbox_check", texts().gbox_check, {});
    auto* grid = fieldGrid(gbox_check);
    grid->setHorizontalSpacing(12);
    // Each entry pairs a member with its object name, so one loop creates all nineteen result
    // labels.
    const struct {
        QLabel** label;
        const char* name;
    } results[] = {{&lab_Q_1, "lab_Q_1"},
                   {&lab_Q_N, "lab_Q_N"},
                   {&lab_Q1h, "lab_Q1h"},
                   {&lab_QNh, "lab_QNh"},
                   {&lab_f1h, "lab_f1h"},
                   {&lab_fNh, "lab_fNh"},
                   {&lab_qe1, "lab_qe1"},
                   {&lab_qe2, "lab_qe2"},
                   {&lab_avsshow1, "lab_avsshow1"},
                   {&lab_avsshow2, "lab_avsshow2"},
                   {&lab_denshow1, "lab_denshow1"},
                   {&lab_denshow2, "lab_denshow2"},
                   {&lab_K1, "lab_K1"},
                   {&lab_K2, "lab_K2"},
                   {&lab_vc1, "lab_vc1"},
                   {&lab_vc2, "lab_vc2"},
                   {&lab_levshow1, "lab_levshow1"},
                   {&lab_levshow2, "lab_levshow2"},
                   {&lab_suggest, "lab_suggest"}};
    for (const auto& result : results)
        *result.label = makeResult(gbox_check, result.name);
    // They are hidden but still in use: showComputed sets their text when the calculation supplies
    // it.
    lab_denshow1->hide();
    lab_denshow2->hide();
    lab_suggest->setStyleSheet("color: maroon; font-weight: bold;");
    lab_suggest->setWordWrap(true); // the English verdicts are long
    grid->addWidget(wrappedCaption(t.colLane1), 0, 1, Qt::AlignCenter);
    grid->addWidget(wrappedCaption(t.colInnerLane), 0, 2, Qt::AlignCenter);
    // Each tuple gives a caption, the lane 1 label, the innermost lane label and the unit shared
    // by both cells.
    const std::tuple<const QString&, QLabel*, QLabel*, const char*> rows[] = {
        {t.lab_Q, lab_Q_1, lab_Q_N, "vph"},
        {t.lab_Qh, lab_Q1h, lab_QNh, "vph"},
        {t.lab_fh, lab_f1h, lab_fNh, ""},
        {t.lab_qe, lab_qe1, lab_qe2, "pcphpl"},
        {t.lab_avsshow, lab_avsshow1, lab_avsshow2, "kph"},
        {t.lab_K, lab_K1, lab_K2, "％"},
        {t.lab_vc, lab_vc1, lab_vc2, ""},
        {t.lab_levshow, lab_levshow1, lab_levshow2, ""},
    };
    // The eight rows fill rows 1 to 8, which leaves row 9 for the verdict.
    int row = 1;
    for (const auto& [caption, lane1, innerLane, unit] : rows)
        addRow(grid, row++, caption, {namedCell({}, lane1, unit), namedCell({}, innerLane, unit)});
    grid->addWidget(wrappedCaption(t.lab_suggest), row, 0);
    // The verdict spans both lane columns.
    grid->addWidget(lab_suggest, row, 1, 1, 2);
    // With stretches of 2:1:1, the caption column takes half of any spare width.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    spreadRows(grid);
    return gbox_check;
}

QGroupBox* TChiForm1::buildRevise() {
    const ChildForm1Texts& t = texts();
    gbox_revise = makeBox(gbox_result, "gbox_revise", texts().gbox_revise, {});
    auto* grid = fieldGrid(gbox_revise);
    grid->setHorizontalSpacing(12);
    lab_q1 = makeResult(gbox_revise, "lab_q1");
    lab_qN = makeResult(gbox_revise, "lab_qN");
    lab_autorevise_q1 = makeResult(gbox_revise, "lab_autorevise_q1");
    lab_autorevise_qN = makeResult(gbox_revise, "lab_autorevise_qN");
    chk_revise = new QCheckBox(t.chk_revise, gbox_revise);
    chk_revise->setObjectName("chk_revise");
    // The manual flows start at "0", and their up-downs allow 0 to 30000.
    edt_reviseq1 = makeNumberEdit(gbox_revise, "edt_reviseq1", "0", 5);
    edt_reviseqN = makeNumberEdit(gbox_revise, "edt_reviseqN", "0", 5);
    setTextColour(edt_reviseq1, kBlue);
    setTextColour(edt_reviseqN, kGreen);
    UD_reviseq1 = makeUpDown("UD_reviseq1", 0, 30000, true, edt_reviseq1);
    UD_reviseqN = makeUpDown("UD_reviseqN", 0, 30000, true, edt_reviseqN);
    grid->addWidget(wrappedCaption(t.colUnadjusted), 0, 1, Qt::AlignCenter);
    grid->addWidget(wrappedCaption(t.colAutomatic), 0, 2, Qt::AlignCenter);
    // The tick box heads column 3, the column of the manual edits it enables.
    grid->addWidget(chk_revise, 0, 3, Qt::AlignCenter);
    addRow(grid, 1, t.rowLane1,
           {namedCell({}, lab_q1, "pcphpl"), namedCell({}, lab_autorevise_q1, "pcphpl"),
            namedCell({}, withUpDown(edt_reviseq1, UD_reviseq1), "pcphpl")});
    addRow(grid, 2, t.rowInnerLane,
           {namedCell({}, lab_qN, "pcphpl"), namedCell({}, lab_autorevise_qN, "pcphpl"),
            namedCell({}, withUpDown(edt_reviseqN, UD_reviseqN), "pcphpl")});
    grid->setColumnStretch(0, 2);
    spreadRows(grid);
    return gbox_revise;
}

// The site edits come first, then the fourteen case edits, including the two manual lane flows.
std::vector<platform::Edit*> TChiForm1::editingEdits() const {
    std::vector<platform::Edit*> edits = siteEdits();
    edits.insert(edits.end(), {edt_lannum, edt_ravalue, medt_vfflow, medt_vaflow, edt_vfPHF,
                               edt_vaPHF, edt_vfhea, edt_vahea, edt_vfpcu, edt_vffw, edt_Lv, edt_Ld,
                               edt_reviseq1, edt_reviseqN});
    return edits;
}

// The manual lane flows count too: a case whose only change is one of them is still unsaved.
std::vector<platform::Edit*> TChiForm1::promptedEdits() const {
    return editingEdits();
}

void TChiForm1::readDataFiles(const PathTable& paths) {
    // Loads five files: the flow-speed curve, the lane curves and three speed tables read for the
    // off-ramp kind.
    state_->pflow = readFlowSpeedCurve(paths.pflow_path);
    state_->nflow = readLaneFlowSpeedCurves(paths.nflow_path);
    state_->tables.avs1 = LoadSpeedTable(paths.avs1_path, offRampKind());
    state_->tables.avs2 = LoadSpeedTable(paths.avs2_path, offRampKind());
    state_->tables.avs3 = LoadSpeedTable(paths.avs3_path, offRampKind());
}

void TChiForm1::drawFirstChart() {
    // Draws the first chart with both markers at zero flow, before any calculation has run.
    DrawFlowSpeedChart(0, 0);
}

void TChiForm1::attachFields(InputProtocol& protocol) {
    attachOffRampFields(*this, protocol);
}

void TChiForm1::enableManualFlows() {
    // The four manual-flow controls follow the tick box's state, both when it is set and when it
    // is cleared.
    const bool manual = chk_revise->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{edt_reviseq1, edt_reviseqN, UD_reviseq1, UD_reviseqN})
        control->setEnabled(manual);
}

void TChiForm1::resetFlowCheckColours() {
    // lab_Q_1 and lab_f1h are not repainted here; every calculation starts with these three labels
    // in their lane colours.
    paintResult(lab_Q_N, kGreen);
    paintResult(lab_Q1h, kBlue);
    paintResult(lab_QNh, kGreen);
}

void TChiForm1::Calculate() {
    resetFlowCheckColours();
    // Both lambdas capture computed by reference, so showComputed reads what calculateDiverge
    // filled in.
    DivergeResults computed;
    calculateThenShow(
        [&] { calculateDiverge(divergeInputsOf(shownCase()), state_->tables, computed); },
        [&] { showComputed(computed); });
}

QByteArray TChiForm1::reportPage() const {
    // The report uses the controls' current texts, not a stored copy of the case, and takes the
    // logo paths from the current frame.
    const PathTable& paths = ChildFrame::current().paths();
    return offRampReport(offRampReportTexts(shownCase(), shownResults(), edition(), paths.logo_path,
                                            paths.small_logo_path));
}

void TChiForm1::DrawFlowSpeedChart(float q1, float qN) {
    // The lane count comes from the edit's text at the time of drawing.
    OffRampChart::draw(*Chart1, state_->pflow, state_->nflow,
                       platform::textToInt(edt_lannum->text()), q1, qN);
}

void TChiForm1::btn_graphClick() {
    showSketch(texts().sketchTitle, ChildFrame::current().paths().diverge_bmp_path);
}

void registerOffRampWindow() {
    // Registers the window under the same kind that the constructor passes to AnalysisWindow.
    registerAnalysisWindow<TChiForm1, OffRampCase, OffRampResults>(offRampKind());
}
