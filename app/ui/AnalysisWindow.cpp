/*
 * Builds one analysis window: a vertical splitter holding a scrollable upper area above a browser
 * that shows the report, with a status bar below. The upper area has the file list and the level
 * tabs on the left and the fixed-width case area on the right. The case area holds the title, the
 * site description and the sections that the creation data supplies. The constructor builds the
 * widgets; create then stores the title, sections and stacking, runs FormCreate and attaches the
 * input protocol. Change state lives in the edits' modified marks, changed_flags, design_changed
 * and dateChanged, which isChanged reads on close and clearChangeMarks resets.
 */
#include "app/ui/AnalysisWindow.h"

#include "app/core/Edition.h"
#include "app/core/EditionLocale.h"
#include "app/core/EditionProfile.h"
#include "app/core/ProjectFile.h"
#include "app/core/ReportPieces.h"
#include "app/ui/AboutForm.h"
#include "app/ui/AnalysisWindowFactory.h"
#include "app/ui/ChildFrame.h"
#include "app/ui/FormControls.h"
#include "app/ui/Graph.h"
#include "app/ui/InputProtocol.h"
#include "app/ui/PageMenus.h"
#include "forms/AnalysisWindowTexts.h"
#include "forms/BoxCaptions.h"
#include "forms/MessageTexts.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/FilePanel.h"
#include "platform/Help.h"
#include "platform/LineChart.h"
#include "platform/Messages.h"
#include "platform/PageControl.h"
#include "platform/PushButton.h"
#include "platform/Shell.h"
#include "platform/StatusPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Background of whichever site panel or section the shortcut list scrolled to last.
const QColor kHighlight(192, 220, 192);
// The room left under the lowest control of the case area.
constexpr int kDataAreaMargin = 8;

// The site texts in the order of AnalysisWindow::siteEdits().
constexpr QString SiteDescription::*kSiteTexts[] = {
    &SiteDescription::edt_anaman,   &SiteDescription::edt_compan,
    &SiteDescription::edt_anatime,  &SiteDescription::edt_FD,
    &SiteDescription::edt_junction, &SiteDescription::edt_jurisdict,
    &SiteDescription::edt_anayear,  &SiteDescription::edt_prodescript};

// With a colour, the box fills its background with it. With null, the box stops filling, and its
// palette's window colour returns to the application's button colour.
void setBoxColour(QWidget* box, const QColor* colour) {
    box->setAutoFillBackground(colour != nullptr);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window,
                     colour ? *colour : QApplication::palette().color(QPalette::Button));
    box->setPalette(palette);
}

} // namespace

// The window deletes itself when closed. Build order matters: the case area goes into the layout
// that buildUpperArea made, and the report must be the splitter's second child for the stretch
// factors in buildReportArea to apply.
AnalysisWindow::AnalysisWindow(int kind, int upperHeight, int dataWidth, QWidget* parent)
    : QWidget(parent), Tag(kind) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    split_main = new QSplitter(Qt::Vertical, this);
    split_main->setObjectName("split_main");
    layout->addWidget(split_main, 1);
    QWidget* upper = buildUpperArea();
    buildCaseArea(upper, dataWidth);
    buildReportArea(upperHeight);
    layout->addWidget(buildStatusBar());
    buildMenus();
}

QWidget* AnalysisWindow::buildUpperArea() {
    sbox_main = new QScrollArea(split_main);
    sbox_main->setObjectName("sbox_main");
    sbox_main->setWidgetResizable(true);
    // The case area keeps its width at the right edge; the left column takes what is left.
    auto* upper = new QWidget;
    sbox_main->setWidget(upper);
    // The upper pane keeps at least 120 pixels when the splitter is dragged.
    sbox_main->setMinimumHeight(120);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->setSpacing(0);
    // Stretch 1 lets the left column take all the width that the fixed-width case area leaves.
    upperLayout->addWidget(buildLeftColumn(upper), 1);
    return upper;
}

QWidget* AnalysisWindow::buildLeftColumn(QWidget* upper) {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    auto* left = new QWidget(upper);
    left->setObjectName("left_area");
    lab_fast = new QLabel(texts.lab_fast, left);
    lab_fast->setObjectName("lab_fast");
    lab_fast->setGeometry(8, 8, 81, 18);
    lab_fast->setStyleSheet("color: maroon; font-weight: bold; background: rgb(255,255,128);");

    panel_file = new platform::FilePanel("Velmoran Files (*.KEB)|*.KEB|All files (*.*)|*.*", left);
    panel_file->setObjectName("panel_file");
    connect(panel_file, &platform::FilePanel::fileDoubleClicked, this,
            [this] { platform::guarded([this] { FileListBox1DblClick(); }); });
    panel_file->setGeometry(8, 32, 265, 225);
    // The column is never narrower than the file panel plus an 8-pixel margin: the panel's right
    // edge is 272, so the minimum is 281 pixels.
    left->setMinimumWidth(panel_file->geometry().right() + 1 + 8);

    page_los = new platform::PageControl(left);
    page_los->setObjectName(forEdition<EditionProfile>().levelTabsName);
    auto* losPlace = new QVBoxLayout(left);
    // The 276-pixel top margin puts the tabs below the label and the file panel, which end at y
    // 257 and are placed by hand, not by this layout.
    losPlace->setContentsMargins(8, 276, 8, 8);
    losPlace->addWidget(page_los);
    page_los->addTab(buildLevelTable(true), texts.tabVcLos);
    // Tab indices follow the order of addTab, so 0 and 1 are the two level tables.
    page_los->widget(0)->setObjectName("TabSheet2");
    page_los->addTab(buildLevelTable(false), texts.tabSpeedLos);
    page_los->widget(1)->setObjectName("TabSheet3");
    page_los->addTab(buildChartTab(), texts.tabChart);
    return left;
}

QWidget* AnalysisWindow::buildChartTab() {
    tab_chart = new QWidget;
    tab_chart->setObjectName("tab_chart");
    auto* chartLayout = new QVBoxLayout(tab_chart);
    chartLayout->setContentsMargins(2, 2, 2, 2);
    Chart1 = new platform::LineChart(tab_chart);
    Chart1->setObjectName("Chart1");
    chartLayout->addWidget(Chart1);
    return tab_chart;
}

void AnalysisWindow::buildCaseArea(QWidget* upper, int dataWidth) {
    sbox_data = new QScrollArea(upper);
    sbox_data->setObjectName("sbox_data");
    // The case area is exactly dataWidth wide, and its contents get a minimum of 20 pixels less.
    sbox_data->setFixedWidth(dataWidth);
    upper->layout()->addWidget(sbox_data);
    dataArea = new QWidget;
    dataArea->setObjectName("dataArea");
    dataArea->setMinimumWidth(dataWidth - 20);
    sbox_data->setWidget(dataArea);
    sbox_data->setWidgetResizable(true);
    // Strong focus lets a click give the area focus, which sbox_dataMouseWheel requires before it
    // scrolls.
    sbox_data->setFocusPolicy(Qt::StrongFocus);
    buildCaseTitle(dataWidth);
    buildSiteDescriptionPanel(dataWidth);
    btn_com = new platform::PushButton(forEdition<AnalysisWindowTexts>().btn_com, dataArea);
    btn_com->setObjectName("btn_com");
    // Disabled while the mode is automatic; M_AutoClick enables it in manual mode.
    btn_com->setEnabled(false);
    connect(btn_com, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { btn_comClick(); }); });
}

void AnalysisWindow::buildCaseTitle(int dataWidth) {
    panel_title = new QLabel(dataArea);
    panel_title->setObjectName("panel_title");
    // Same width as the site panel below it: dataWidth less 40.
    panel_title->setGeometry(8, 8, dataWidth - 40, 35);
    panel_title->setAlignment(Qt::AlignCenter);
    panel_title->setFrameShape(QFrame::Panel);
    panel_title->setFrameShadow(QFrame::Raised);
    QFont titleFont = panel_title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    panel_title->setFont(titleFont);
}

void AnalysisWindow::buildSiteDescriptionPanel(int dataWidth) {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    panel_basdata = new QWidget(dataArea);
    panel_basdata->setObjectName("panel_basdata");
    panel_basdata->setGeometry(8, 49, dataWidth - 40, 137);
    btn_hide = new QPushButton(texts.btn_hide, panel_basdata);
    btn_hide->setObjectName("btn_hide");
    connect(btn_hide, &QPushButton::clicked, this, &AnalysisWindow::btn_hideClick);
    // The open button is a child of the case area, not of the panel it reopens, so it stays
    // visible when the panel hides. Until btn_hideClick shows it, it stays hidden at the title's
    // left end.
    btn_openfile = new QPushButton(texts.btn_openfile, dataArea);
    btn_openfile->setObjectName("btn_openfile");
    btn_openfile->setGeometry(8, 13, 120, 25);
    btn_openfile->hide();
    connect(btn_openfile, &QPushButton::clicked, this, &AnalysisWindow::btn_openfileClick);
    buildSiteFields();
}

void AnalysisWindow::buildSiteFields() {
    const AnalysisWindowTexts& t = forEdition<AnalysisWindowTexts>();
    auto* grid = new QGridLayout(panel_basdata);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(4);
    edt_anaman = makeEdit(panel_basdata, "edt_anaman", "", 255);
    edt_compan = makeEdit(panel_basdata, "edt_compan", "", 255);
    DateTimePicker = new QDateEdit(panel_basdata);
    DateTimePicker->setObjectName("DateTimePicker");
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(editionDateFormat());
    // The calendar's month and day names speak the edition's language, as the date form does.
    DateTimePicker->setLocale(editionLocale());
    edt_anatime = makeEdit(panel_basdata, "edt_anatime", "", 255);
    edt_FD = makeEdit(panel_basdata, "edt_FD", "", 255);
    edt_junction = makeEdit(panel_basdata, "edt_junction", "", 255);
    edt_jurisdict = makeEdit(panel_basdata, "edt_jurisdict", "", 255);
    edt_anayear = makeEdit(panel_basdata, "edt_anayear", "", 255);
    edt_prodescript = makeEdit(panel_basdata, "edt_prodescript", "", 255);
    // The eight fields fill three columns of caption and field pairs. Field i goes to row i / 3,
    // at column (i % 3) * 2 and the one after it. The date (i = 2) therefore sits in row 0 at
    // columns 4 and 5, and the eighth field (i = 7) in row 2 at columns 2 and 3.
    const std::pair<const ControlText&, QWidget*> fields[] = {
        {t.edt_anaman, edt_anaman},
        {t.edt_compan, edt_compan},
        {t.DateTimePicker, DateTimePicker},
        {t.edt_anatime, edt_anatime},
        {t.edt_FD, edt_FD},
        {t.edt_junction, edt_junction},
        {t.edt_jurisdict, edt_jurisdict},
        {t.edt_anayear, edt_anayear},
    };
    edt_prodescript->setToolTip(t.edt_prodescript.hint);
    int i = 0;
    for (const auto& [text, widget] : fields) {
        widget->setToolTip(text.hint);
        grid->addWidget(wrappedCaption(text.caption), i / 3, (i % 3) * 2);
        grid->addWidget(widget, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // The project description has row 3 to itself, spanning columns 1 to 4, with the hide button
    // in column 5.
    grid->addWidget(wrappedCaption(t.edt_prodescript.caption), 3, 0);
    grid->addWidget(edt_prodescript, 3, 1, 1, 4);
    grid->addWidget(btn_hide, 3, 5);
}

void AnalysisWindow::buildDesignLevel(QRect geometry) {
    const QString& caption = forEdition<BoxCaptions>().designLevel;
    // The box is made with the caption and its title then emptied; the caption appears as a label
    // inside the row instead.
    gbox_lev = makeBox(dataArea, "gbox_lev", caption, geometry);
    gbox_lev->setTitle("");
    auto* row = new QHBoxLayout(gbox_lev);
    row->setContentsMargins(6, 2, 6, 2);
    cbo_lev = makeList(gbox_lev, "cbo_lev", ProjectLists::levelLetters, "C");
    cbo_lev2 = makeList(gbox_lev, "cbo_lev2", ProjectLists::levelDigits, "1");
    row->addWidget(wrappedCaption(caption));
    row->addWidget(cbo_lev);
    row->addWidget(cbo_lev2);
    // Only editions whose profile asks for it get a label after the digit list.
    if (forEdition<EditionProfile>().labelsLevelDigit)
        row->addWidget(wrappedCaption(forEdition<AnalysisWindowTexts>().cbo_lev2));
    row->addStretch(1);
}

void AnalysisWindow::buildReportArea(int upperHeight) {
    CppWeb = new platform::Browser(split_main);
    CppWeb->setObjectName("CppWeb");
    CppWeb->setUserStyle(report::kReportUserStyle);
    CppWeb->setPageMenu(reportPageMenu());
    // On resize only the report pane grows or shrinks; the upper pane starts at upperHeight and
    // the report at 300.
    split_main->setStretchFactor(0, 0);
    split_main->setStretchFactor(1, 1);
    split_main->setSizes({upperHeight, 300});
}

QStatusBar* AnalysisWindow::buildStatusBar() {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    child_SBar = new QStatusBar(this);
    child_SBar->setObjectName("child_SBar");
    child_SBar->setSizeGripEnabled(false);
    // Panel 0 stretches in the status bar but never past 600 pixels; panel 1 is permanent, at the
    // right.
    const int panelWidths[2] = {600, 200};
    for (int i = 0; i < 2; ++i) {
        childPanels[i] = new platform::StatusPanel(panelWidths[i], child_SBar);
        childPanels[i]->setObjectName(QString("child_SBarPanel%1").arg(i));
    }
    childPanels[0]->setText(texts.statusResolution);
    childPanels[1]->setText(texts.statusAutomatic);
    // In a narrow window the resolution advice yields its room first and the mode keeps its text.
    childPanels[0]->setMaximumWidth(panelWidths[0]);
    child_SBar->addWidget(childPanels[0], 1);
    child_SBar->addPermanentWidget(childPanels[1]);
    return child_SBar;
}

void AnalysisWindow::buildMenus() {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    MMenu = new QMenu(texts.MMenu, this);
    MMenu->setObjectName("MMenu");
    M_Manual = MMenu->addAction(texts.M_Manual);
    M_Manual->setObjectName("M_Manual");
    M_Manual->setCheckable(true);
    M_Auto = MMenu->addAction(texts.M_Auto);
    M_Auto->setObjectName("M_Auto");
    M_Auto->setCheckable(true);
    M_Auto->setChecked(true);
    // Both actions run M_AutoClick, which flips the mode based on auto_mode whichever action was
    // chosen; the check marks are set there.
    connect(M_Manual, &QAction::triggered, this, &AnalysisWindow::M_AutoClick);
    connect(M_Auto, &QAction::triggered, this, &AnalysisWindow::M_AutoClick);
    HMenu = new QMenu(texts.HMenu, this);
    HMenu->setObjectName("HMenu");
    HContent = HMenu->addAction(texts.HContent);
    HContent->setObjectName("HContent");
    HContent->setShortcut(QKeySequence("Ctrl+H"));
    HIndex = HMenu->addAction(texts.HIndex);
    HIndex->setObjectName("HIndex");
    HMenu->addSeparator()->setObjectName("H_line1");
    HAbout = HMenu->addAction(texts.HAbout);
    HAbout->setObjectName("HAbout");
    connect(HContent, &QAction::triggered, this, &AnalysisWindow::HContentClick);
    connect(HIndex, &QAction::triggered, this, &AnalysisWindow::HIndexClick);
    connect(HAbout, &QAction::triggered, this, &AnalysisWindow::HAboutClick);
}

// Builds a six-row table for one level tab. With letters, grades A to F sit beside the V/C bands.
// Without letters, a heading row comes first, then grades 1 to 6 beside the gap bands. The stretch
// on the row after the last keeps the rows packed at the top.
QWidget* AnalysisWindow::buildLevelTable(bool letters) {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    static const char* const kVcBands[] = {"V/C≦0.35",       "0.35＜V/C≦0.60",   "0.60＜V/C≦0.85",
                                           "0.85＜V/C≦0.95", "0.95＜V/C≦     1", "V/C >      1"};
    static const char* const kGapBands[] = {"≦5", "6~10", "11~15", "16~25", "26~35", ">35"};
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(24);
    int row = 0;
    if (!letters) {
        grid->addWidget(new QLabel(texts.speedGapHeading), row++, 0, 1, 2);
    }
    for (int i = 0; i < 6; ++i) {
        // 'A' + i gives A for i = 0 through F for i = 5.
        const QString grade = letters ? QString(QChar('A' + i)) : QString::number(i + 1);
        auto* gradeLabel = new QLabel(grade);
        QFont bold = gradeLabel->font();
        bold.setBold(true);
        gradeLabel->setFont(bold);
        grid->addWidget(gradeLabel, row, 0, Qt::AlignCenter);
        grid->addWidget(new QLabel(QString::fromUtf8(letters ? kVcBands[i] : kGapBands[i])), row,
                        1);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return page;
}

// The order is required. FormCreate's shortcut step lists sections_, and stackSections reads
// stacking_, so both are stored before FormCreate runs. The input protocol is made last, from the
// finished window.
void AnalysisWindow::create(Creation creation) {
    panel_title->setText(creation.designTitle);
    setSections(std::move(creation.sections));
    stacking_ = std::move(creation.stacking);
    FormCreate(creation);
    protocol = new InputProtocol(*this);
    attachFields(*protocol);
}

void AnalysisWindow::FormCreate(const Creation& creation) {
    ChildFrame& frame = ChildFrame::current();
    help_path = QCoreApplication::applicationDirPath() + "/DUVAK2001HELP.chm";
    frame.enableDocumentCommands(true);
    DateTimePicker->setDate(platform::localNow().date());
    // Every change mark starts at 0; isChanged reads these marks when the window closes.
    std::fill(std::begin(changed_flags), std::end(changed_flags), 0);
    design_changed = 0;
    dateChanged = 0;
    // The report's path is kept, and the report is emptied before the first WriteReport fills it.
    report_path = report_.path();
    report_.write({});
    // For a new case, the creation's new title replaces the title that create set.
    if (frame.makesNewCase(Tag))
        panel_title->setText(creation.newTitle);
    WriteReport();
    readDataFiles(frame.paths());
    // The creation chooses which steps follow the data files and in what order; nothing stops a
    // step from appearing more than once.
    for (CreationStep step : creation.afterDataFiles) {
        switch (step) {
        case CreationStep::WriteReport:
            WriteReport();
            break;
        case CreationStep::DrawChart:
            drawFirstChart();
            break;
        case CreationStep::ShortcutCombo:
            BuildShortcutCombo();
            // Building the shortcut list also puts the window in automatic mode (auto_mode 1).
            auto_mode = 1;
            break;
        case CreationStep::Calculate:
            Calculate();
            break;
        }
    }
}

// show runs exactly once, whether calculate returns or throws. An exception is rethrown after
// show, so the caller still sees it.
void AnalysisWindow::calculateThenShow(const std::function<void()>& calculate,
                                       const std::function<void()>& show) {
    try {
        calculate();
    } catch (...) {
        show();
        throw;
    }
    show();
}

void AnalysisWindow::WriteReport() {
    // The browser is sent to the report only when writing it succeeded; otherwise it keeps showing
    // what it had.
    if (report_.write(reportPage()))
        CppWeb->navigate(report_path);
}

bool AnalysisWindow::SaveProjectFile(const QString& path) {
    // The case is written into memory first. If the read check fails, && stops before file.save,
    // so no file is written and false is returned.
    ProjectWriter file;
    writeCase(file);
    // Nothing is written that Open would refuse: the bytes are first read as Open reads them.
    return readProjectFile(file.bytes()) && file.save(path);
}

// Returns the eight site text edits. Their order must match kSiteTexts, which shownSite and
// showSite pair with them index by index.
std::vector<platform::Edit*> AnalysisWindow::siteEdits() const {
    return {edt_anaman,   edt_compan,    edt_anatime, edt_FD,
            edt_junction, edt_jurisdict, edt_anayear, edt_prodescript};
}

// Collects the title, the date and the eight texts; entry i of siteEdits goes to member
// kSiteTexts[i].
SiteDescription AnalysisWindow::shownSite() const {
    SiteDescription site;
    site.panel_title = panel_title->text();
    site.DateTimePicker = DateTimePicker->date();
    const std::vector<platform::Edit*> edits = siteEdits();
    for (size_t i = 0; i < edits.size(); ++i)
        site.*kSiteTexts[i] = edits[i]->text();
    return site;
}

void AnalysisWindow::showSite(const SiteDescription& site) {
    panel_title->setText(site.panel_title);
    {
        // The picker's signals are blocked only while the date is set, so handlers connected to
        // its changes do not run for a loaded date.
        const QSignalBlocker quiet(DateTimePicker);
        DateTimePicker->setDate(site.DateTimePicker);
    }
    const std::vector<platform::Edit*> edits = siteEdits();
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(site.*kSiteTexts[i]);
}

void AnalysisWindow::MarkDirty() {
    // Marking the window dirty also enables the frame's Save and Undo commands.
    dirty = 1;
    ChildFrame::current().setSaveUndoEnabled(true);
}

void AnalysisWindow::SetCopyCutEnabled(int flag) {
    // Only 1 enables Copy and Cut; any other value disables them.
    ChildFrame::current().setCopyCutEnabled(flag == 1);
}

void AnalysisWindow::FormActivate() {
    // When the window becomes active again, Save and Undo follow its dirty mark.
    ChildFrame::current().setSaveUndoEnabled(dirty == 1);
    ChildFrame::current().hideBrowserControls();
}

void AnalysisWindow::activated() {
    // The first activation only hides the browser controls. Later activations run FormActivate,
    // which also sets Save and Undo from dirty.
    if (activatedBefore_)
        FormActivate();
    else
        ChildFrame::current().hideBrowserControls();
    activatedBefore_ = true;
    // Activation within the frame is no activation of the control's own window.
    CppWeb->reviveIfGone();
}

void AnalysisWindow::btn_comClick() {
    // A manual recalculation counts as a change: the window is marked dirty before the results are
    // worked out and the report is rewritten.
    MarkDirty();
    Calculate();
    WriteReport();
}

void AnalysisWindow::M_AutoClick() {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    // The message and the status text are chosen from the mode before the switch, so leaving
    // automatic mode shows the manual texts.
    const bool wasAutomatic = auto_mode == 1;
    platform::messages().messageBox(wasAutomatic ? texts.toManualMessage : texts.toAutomaticMessage,
                                    platform::applicationTitle(), platform::Icon::None,
                                    platform::Buttons::Ok);
    childPanels[1]->setText(wasAutomatic ? texts.statusManual : texts.statusBackToAutomatic);
    // The new mode is the opposite of auto_mode. The check marks, the calculate button (enabled
    // only in manual mode, 0) and auto_mode all follow it.
    const unsigned char mode = wasAutomatic ? 0 : 1;
    M_Auto->setChecked(mode == 1);
    M_Manual->setChecked(mode == 0);
    btn_com->setEnabled(mode == 0);
    auto_mode = mode;
}

void AnalysisWindow::setSections(std::vector<Section> newSections) {
    sections_ = std::move(newSections);
    // The filter catches presses on the case area, the site panel and every section box, and wheel
    // turns on the scroll area's viewport; see eventFilter.
    dataArea->installEventFilter(this);
    panel_basdata->installEventFilter(this);
    for (const Section& section : sections_)
        section.box->installEventFilter(this);
    sbox_data->viewport()->installEventFilter(this);
    fitDataArea();
}

void AnalysisWindow::fitDataArea() {
    int bottom = 0;
    // The minimum height is the lowest bottom edge among visible direct children, plus the margin.
    // A child at y 49 that is 137 high ends at 186, so the minimum is 194, and the scroll area can
    // scroll that far.
    for (QWidget* child : dataArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    dataArea->setMinimumHeight(bottom + kDataAreaMargin);
}

bool AnalysisWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press on any watched widget except the viewport gives the case area focus. A wheel turn on
    // the viewport is consumed even without focus, so the scroll area never scrolls on its own.
    if (event->type() == QEvent::MouseButtonPress && watched != sbox_data->viewport()) {
        sbox_dataClick();
    } else if (event->type() == QEvent::Wheel && watched == sbox_data->viewport()) {
        sbox_dataMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AnalysisWindow::sbox_dataClick() {
    sbox_data->setFocus();
}

void AnalysisWindow::sbox_dataMouseWheel(int delta) {
    // angleDelta's y is positive when the wheel turns away from the user, so the value drops and
    // the view moves up; a delta of 120 moves it 120 pixels. The scroll bar keeps the value within
    // its range.
    if (sbox_data->hasFocus())
        sbox_data->verticalScrollBar()->setValue(sbox_data->verticalScrollBar()->value() - delta);
}

void AnalysisWindow::btn_hideClick() {
    // The file button takes the panel's place, and the sections move up beneath it: with the
    // button at y 13 and 25 pixels high, they start at 43.
    btn_openfile->show();
    panel_basdata->hide();
    stackSections(btn_openfile->y() + btn_openfile->height() + 5);
    fitDataArea();
}

void AnalysisWindow::btn_openfileClick() {
    // Reverses btn_hideClick: the sections start 5 pixels below the panel, at 49 + 137 + 5 = 191
    // for the panel as built.
    btn_openfile->hide();
    panel_basdata->show();
    stackSections(panel_basdata->y() + panel_basdata->height() + 5);
    fitDataArea();
}

void AnalysisWindow::BuildShortcutCombo() {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    // The list sits in the shortcut label's parent, 84 pixels to the label's right and 4 pixels
    // higher.
    shortcut_combo = new QComboBox(lab_fast->parentWidget());
    shortcut_combo->setObjectName("shortcut_combo");
    shortcut_combo->setGeometry(lab_fast->x() + 84, lab_fast->y() - 4, 180, 25);
    shortcut_combo->setStyleSheet("QComboBox { color: maroon; background: rgb(255,255,128); }");
    // The items are the site description, then one per section in sections_ order, then a last
    // "top" item, which starts selected. A section's own combo caption is used in place of its box
    // title when it is set.
    shortcut_combo->addItem(forEdition<BoxCaptions>().siteDescription);
    for (const Section& section : sections_)
        shortcut_combo->addItem(section.comboCaption.isEmpty() ? section.box->title()
                                                               : section.comboCaption);
    shortcut_combo->addItem(texts.shortcutTop);
    shortcut_combo->setCurrentIndex(shortcut_combo->count() - 1);
    // activated fires only when the user picks an item, so the setCurrentIndex above runs no
    // handler.
    connect(shortcut_combo, &QComboBox::activated, this, &AnalysisWindow::ShortcutComboChange);
}

void AnalysisWindow::ShortcutComboChange(int index) {
    const AnalysisWindow* active = ChildFrame::current().activeAnalysisWindow();
    // Acts only when a window of this kind is the active one; an index of -1 means no item is
    // chosen.
    if (!active || active->Tag != Tag || index < 0)
        return;
    std::vector<QWidget*> boxes{panel_basdata};
    for (const Section& section : sections_)
        boxes.push_back(section.box);
    // Item indices match boxes: 0 is the site panel and 1 to n are the sections. Index n + 1, the
    // top item, has no box, so it scrolls to 0 and clears every highlight. With three sections,
    // index 4 is the top item.
    QWidget* chosen = index < static_cast<int>(boxes.size()) ? boxes[index] : nullptr;
    sbox_data->verticalScrollBar()->setValue(chosen ? chosen->y() : 0);
    for (QWidget* box : boxes)
        setBoxColour(box, box == chosen ? &kHighlight : nullptr);
}

void AnalysisWindow::HContentClick() {
    platform::help().show(help_path, platform::HelpCommand::Contents);
}

void AnalysisWindow::HIndexClick() {
    platform::help().show(help_path, platform::HelpCommand::Index);
}

void AnalysisWindow::HAboutClick() {
    // Shows the shared about dialog modally; AboutBox must already exist.
    AboutBox->exec();
}

void AnalysisWindow::showSketch(const QString& title, const QString& picture) {
    GraForm->loadSketch(title, picture);
    GraForm->exec();
}

// The window counts as changed when any prompted edit is modified, any changed flag is 1, or the
// design or date mark is 1. Only the value 1 counts.
bool AnalysisWindow::isChanged() const {
    for (platform::Edit* edit : promptedEdits())
        if (edit->Modified())
            return true;
    for (unsigned char flag : changed_flags)
        if (flag == 1)
            return true;
    return design_changed == 1 || dateChanged == 1;
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    const AnalysisWindowTexts& texts = forEdition<AnalysisWindowTexts>();
    if (isChanged()) {
        // Editions whose profile says so put the case's display name between the two parts of the
        // prompt.
        const QString prompt = forEdition<EditionProfile>().closePromptNamesTheCase
                                   ? texts.closePromptBefore + display_name + texts.closePromptAfter
                                   : texts.closePromptBefore;
        platform::messages().beep(platform::Beep::Exclamation);
        const platform::Answer answer =
            platform::messages().messageBox(prompt, forEdition<MessageTexts>().closeCaption,
                                            platform::Icon::None, platform::Buttons::YesNoCancel);
        // Cancel keeps the window open, and so does Yes when the save returns false or dirty is
        // still 1. No closes without saving.
        if (answer == platform::Answer::Cancel ||
            (answer == platform::Answer::Yes &&
             (!ChildFrame::current().FileSave() || dirty == 1))) {
            event->ignore();
            return;
        }
    }
    // The frame is told that the window is closing before the close is accepted.
    ChildFrame::current().analysisWindowClosing();
    event->accept();
}

void AnalysisWindow::FileListBox1DblClick() {
    const QString path = panel_file->selectedFile();
    if (path.isEmpty())
        return;
    // Project files open in the frame; any other file goes to the default application.
    if (hasProjectExtension(path))
        ChildFrame::current().OpenProjectFile(path);
    else
        platform::openWithDefaultApp(path);
}

void AnalysisWindow::stackSections(int top) {
    // Entries are placed in vector order, so a widget placed below another must come after it. An
    // entry without below goes to top; an entry with below goes its gap under that widget's bottom
    // edge.
    for (const Stacking& place : stacking_)
        place.widget->move(place.widget->x(),
                           place.below ? place.below->y() + place.below->height() + place.gap
                                       : top);
}

std::vector<platform::Edit*> AnalysisWindow::savedEdits() const {
    // The saved edits are the site edits followed by the required edits.
    std::vector<platform::Edit*> edits = siteEdits();
    for (platform::Edit* edit : requiredEdits())
        edits.push_back(edit);
    return edits;
}

// Resets the modified marks of the saved edits, every changed flag, and the design and date marks.
void AnalysisWindow::clearChangeMarks() {
    for (platform::Edit* edit : savedEdits())
        edit->setModified(false);
    std::fill(std::begin(changed_flags), std::end(changed_flags), 0);
    design_changed = 0;
    dateChanged = 0;
}
