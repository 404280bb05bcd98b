/*
 * Builds and runs the comparison window. It holds three case name boxes with browse buttons, two
 * overlapping parameter pages of which one shows at a time, and a browser that shows the written
 * page. A browse click loads the chosen file into case_values, shows the page for case 1's kind
 * and warns of kind conflicts. A compare click checks the counted cases against that page's kind
 * and collects the object names of the ticked boxes. It then writes the page through
 * WindowReportFile and sends the browser to it. Names, loaded values and the last report file stay
 * in the one instance that CompareForm points to.
 */
#include "compare/ui/CompareForm.h"

#include "app/core/PathTable.h"
#include "app/core/ProjectFile.h"
#include "app/core/ReportPieces.h"
#include "app/ui/CompareCommand.h"
#include "app/ui/InputProtocol.h"
#include "app/ui/Main.h"
#include "app/ui/PageMenus.h"
#include "app/ui/WindowReportFile.h"
#include "compare/core/ComparisonReport.h"
#include "compare/core/KindChecks.h"
#include "forms/CompareFormTexts.h"
#include "forms/MessageTexts.h"
#include "platform/Browser.h"
#include "platform/ConversionError.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Set by the constructor, and cleared by the destructor only while it still points to that
// instance; registerCompareWindow creates a window only while this is null.
TCompareForm* CompareForm = nullptr;

namespace {

// Pairs of description and pattern separated by "|", passed to the open dialog.
const char kFilter[] = "Velmoran Files (*.KEB)|*.KEB|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*";

// The client area the window is designed for, and where its parts stand.
constexpr QSize kDesignedSize(684, 743);
// Both parameter pages stand at this top, one over the other; showParameterPage hides one of them.
constexpr int kPageTop = 104;
// The pages are 305 and 269 high, so 104+305 = 409 and 104+269 = 373; these tops leave a small gap
// below each page.
constexpr int kResultTopBelowOnRampPage = 412;
constexpr int kResultTopBelowOffRampPage = 380;
// The top before any case is picked, while the on-ramp page shows.
constexpr int kResultTopAtStart = 418;
constexpr int kResultMargin = 12;

// Left edges of the three check box columns on each page.
constexpr int kOnRampLefts[3] = {18, 210, 405};
constexpr int kOffRampLefts[3] = {18, 200, 403};

const CompareFormTexts& texts() {
    return CompareFormTexts::chinese();
}

// The button is the connection's context, so the connection ends when the button is destroyed. The
// handler is copied into the lambda and run through platform::guarded on each click.
template <class Handler> void connectClick(QPushButton* button, Handler handler) {
    QObject::connect(button, &QPushButton::clicked, button,
                     [handler] { platform::guarded(handler); });
}

} // namespace

TCompareForm::TCompareForm(const PathTable& paths, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      paths_(paths) {
    CompareForm = this;
    setObjectName("CompareForm");
    setWindowTitle(texts().caption);
    // The form's small face: the longest box captions just fit before the page's buttons.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    buildFileBox();
    buildPages();
    buildResult();

    // A screen lower than the design gets a window that fits it; the result box takes the loss.
    QSize size = kDesignedSize;
    // Example: an available area of 1366 by 700, less 8 by 32, bounds 684 by 743 to 684 by 668. A
    // larger screen keeps the designed size.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(8, 32));
    resize(size);
    // Called after resize, since placeResult sizes the box from the window's width and height.
    placeResult(kResultTopAtStart);
}

TCompareForm::~TCompareForm() {
    if (CompareForm == this)
        CompareForm = nullptr;
}

void TCompareForm::buildFileBox() {
    gbox_select_file = new QGroupBox(texts().selectFileGroup, this);
    gbox_select_file->setObjectName("gbox_select_file");
    gbox_select_file->setGeometry(10, 8, 662, 89);
    const char* caseColours[] = {"#800000", "#0080c0", "#008000"};
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    platform::Edit** edits[] = {&edt_File1, &edt_File2, &edt_File3};
    QPushButton** browsers[] = {&btn_browser1, &btn_browser2, &btn_browser3};
    for (int k = 0; k < kComparedCases; ++k) {
        // Each case group stands 216 pixels to the right of the one before it.
        const int left = 216 * k;
        auto* label = *labels[k] = new QLabel(texts().caseLabels[k], gbox_select_file);
        label->setObjectName(QString("Label%1").arg(k + 1));
        label->setStyleSheet(
            QString("color: %1; font-weight: bold; font-size: 13px;").arg(caseColours[k]));
        label->move(64 + left, 24);
        // The edit is kept both in its public field and in names_, which pickCase and compare read
        // by case index.
        auto* edit = *edits[k] = names_[k] = new platform::Edit(gbox_select_file);
        edit->setObjectName(QString("edt_File%1").arg(k + 1));
        edit->setGeometry(32 + left, 48, 113, 21);
        auto* browse = *browsers[k] = new QPushButton(texts().browse, gbox_select_file);
        browse->setObjectName(QString("btn_browser%1").arg(k + 1));
        browse->setGeometry(152 + left, 48, 49, 21);
        // k is captured by value, so each button picks its own case, numbered from 0.
        connectClick(browse, [this, k] { pickCase(k); });
    }
}

void TCompareForm::buildPages() {
    gbox_select_parameter = buildPage("gbox_select_parameter", kOnRampBoxes, texts().onRampBoxes,
                                      21, kOnRampLefts, onRampBoxes_);
    gbox_select_parameter->setGeometry(10, kPageTop, 663, 305);
    buildPageButtons(gbox_select_parameter, "",
                     {&btn_selectall, &btn_selectnone, &btn_compare, &btn_Print});
    gbox_select_parameter1 = buildPage("gbox_select_parameter1", kOffRampBoxes,
                                       texts().offRampBoxes, 18, kOffRampLefts, offRampBoxes_);
    gbox_select_parameter1->setGeometry(10, kPageTop, 662, 269);
    // Hidden at start, so the on-ramp page shows until case 1's kind chooses otherwise.
    gbox_select_parameter1->hide();
    buildPageButtons(gbox_select_parameter1, "1",
                     {&btn_selectall1, &btn_selectnone1, &btn_compare1, &btn_Print1});
    connectClick(btn_selectall, [this] { btn_selectallClick(); });
    connectClick(btn_selectnone, [this] { btn_selectnoneClick(); });
    connectClick(btn_compare, [this] { btn_compareClick(); });
    connectClick(btn_Print, [this] { btn_PrintClick(); });
    connectClick(btn_selectall1, [this] { btn_selectall1Click(); });
    connectClick(btn_selectnone1, [this] { btn_selectnone1Click(); });
    connectClick(btn_compare1, [this] { btn_compare1Click(); });
    connectClick(btn_Print1, [this] { btn_Print1Click(); });
}

void TCompareForm::buildResult() {
    gbox_result = new QGroupBox(texts().resultGroup, this);
    gbox_result->setObjectName("gbox_result");
    auto* resultLayout = new QVBoxLayout(gbox_result);
    resultLayout->setContentsMargins(2, 2, 2, 2);
    CppWeb = new platform::Browser(gbox_result);
    CppWeb->setObjectName("CppWeb");
    CppWeb->setUserStyle(report::kReportUserStyle);
    CppWeb->setPageMenu(comparisonPageMenu());
    resultLayout->addWidget(CppWeb);
}

QGroupBox* TCompareForm::buildPage(const char* name, const char* const* names,
                                   const QString* captions, int count, const int (&lefts)[3],
                                   std::vector<QCheckBox*>& boxes) {
    auto* page = new QGroupBox(texts().parameterGroup, this);
    page->setObjectName(name);
    for (int i = 0; i < count; ++i) {
        const int column = i % 3;
        // The last column ends at 564, just before the buttons at 568.
        const int right = column < 2 ? lefts[column + 1] - 4 : 564;
        auto* box = new QCheckBox(captions[i], page);
        // This object name is what compare collects for a ticked box and what ComparisonReport
        // matches against its row tables.
        box->setObjectName(names[i]);
        box->setGeometry(lefts[column], 30 + 40 * (i / 3), right - lefts[column], 17);
        boxes.push_back(box);
    }
    return page;
}

void TCompareForm::buildPageButtons(QGroupBox* page, const char* suffix,
                                    const std::array<QPushButton**, 4>& made) {
    const struct {
        const char* name;
        const QString& caption;
        int top;
    } buttons[] = {{"btn_selectall", texts().selectAll, 24},
                   {"btn_selectnone", texts().selectNone, 56},
                   {"btn_compare", texts().compare, 88},
                   {"btn_Print", texts().print, 122}};
    for (int i = 0; i < 4; ++i) {
        auto* button = *made[i] = new QPushButton(buttons[i].caption, page);
        // With suffix "1", the off-ramp page's buttons are named btn_selectall1 through
        // btn_Print1.
        button->setObjectName(QString(buttons[i].name) + suffix);
        button->setGeometry(568, buttons[i].top, 89, 25);
    }
}

void TCompareForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps the result box's current top and refits its size to the new window.
    placeResult(gbox_result->y());
}

void TCompareForm::placeResult(int top) {
    // The width leaves 23 pixels at the right and never falls below 100; the height runs to 12
    // pixels above the bottom and never falls below 60.
    gbox_result->setGeometry(10, top, qMax(width() - 23, 100),
                             qMax(height() - top - kResultMargin, 60));
}

TCompareForm::CaseLoad TCompareForm::LoadCaseFile(int k, const QString& path) {
    // k counts from 1, so case 1 is case_values[0].
    CaseColumn& column = case_values[k - 1];
    const MessageTexts& messages = MessageTexts::chinese();
    QByteArray bytes;
    const platform::SmallFile read = platform::readSmallFile(path, kProjectFileLimit, bytes);
    // A file that cannot be opened empties the case, unlike the refusals below, which leave the
    // case as it was.
    if (read == platform::SmallFile::CannotOpen) {
        column = CaseColumn();
        InputProtocol::stop(messages.fileMissing);
        return CaseLoad::Missing;
    }
    try {
        // Any read result other than Read or CannotOpen skips parsing and joins the refusals;
        // readCaseValues leaves the column unchanged when it throws.
        if (read == platform::SmallFile::Read) {
            readCaseValues(bytes, column);
            return CaseLoad::Loaded;
        }
    } catch (const MalformedProjectFile&) {
    } catch (const platform::ConversionError&) {
    }
    InputProtocol::stop(messages.fileUnknownType);
    return CaseLoad::Refused;
}

void TCompareForm::pickCase(int k) {
    const QString name = platform::fileDialogs().openFileName(QString(), kFilter);
    // An empty name means the dialog was cancelled; the page choice and the warnings below still
    // run.
    if (!name.isEmpty()) {
        const QString before = names_[k]->text();
        names_[k]->setText(name);
        // A name never stands beside the values of the file picked before it.
        if (!hasProjectExtension(name))
            case_values[k] = CaseColumn();
        // A refused file is as if the dialog had been cancelled: it names no case, so it neither
        // warns of a kind nor fills a column, and the case picked before it stays.
        else if (LoadCaseFile(k + 1, name) == CaseLoad::Refused)
            names_[k]->setText(before);
    }
    // Only case 1 chooses the page; any kind other than kOnRampKind shows the off-ramp page.
    if (k == 0)
        showParameterPage(case_values[0].kind);
    NamedCases named;
    CaseKinds kinds;
    for (int c = 0; c < kComparedCases; ++c) {
        // A case counts as named from its box text alone, whether or not its file loaded.
        named[c] = !names_[c]->text().isEmpty();
        kinds[c] = case_values[c].kind;
    }
    // One warning for each conflicting pair that includes this case, so at most two in a row.
    for (int warning = kindWarnings(k, named, kinds); warning > 0; --warning)
        InputProtocol::warn(texts().differentKinds);
}

void TCompareForm::showParameterPage(int kind) {
    gbox_select_parameter->setVisible(kind == kOnRampKind);
    gbox_select_parameter1->setVisible(kind != kOnRampKind);
    placeResult(kind == kOnRampKind ? kResultTopBelowOnRampPage : kResultTopBelowOffRampPage);
}

void TCompareForm::tick(const std::vector<QCheckBox*>& boxes, bool ticked) {
    for (QCheckBox* box : boxes)
        box->setChecked(ticked);
}

void TCompareForm::btn_PrintClick() {
    // Both pages' print buttons come here and print what the browser shows.
    CppWeb->execCommand(platform::BrowserCommand::Print);
}

void TCompareForm::compare(int kind, const std::vector<QCheckBox*>& boxes) {
    ComparisonPage page;
    CaseKinds kinds;
    for (int c = 0; c < kComparedCases; ++c) {
        // Counted by name text, as in pickCase, so a named case whose column was emptied still
        // counts, with that column's kind.
        page.counted[c] = !names_[c]->text().isEmpty();
        kinds[c] = case_values[c].kind;
    }
    // Checked before the page is named, so that a refused click makes no file.
    switch (comparisonRefusal(page.counted, kinds, kind)) {
    case ComparisonRefusal::DifferentKinds:
        InputProtocol::warn(texts().differentKinds);
        return;
    case ComparisonRefusal::NoCase:
        InputProtocol::warn(texts().noCase);
        return;
    case ComparisonRefusal::None:
        break;
    }
    // The whole array is copied; the counted flags decide which columns print.
    page.cases = case_values;
    for (const QCheckBox* box : boxes)
        if (box->isChecked())
            page.ticked.insert(box->objectName());
    page.logo_path = paths_.logo_path;
    page.small_logo_path = paths_.small_logo_path;
    auto file = std::make_unique<WindowReportFile>();
    // If the write fails, the earlier report file and the page shown stay as they were.
    if (!file->write(kind == kOnRampKind ? onRampComparison(page) : offRampComparison(page)))
        return;
    // The previous report file object is destroyed only after the new file has been written.
    report_ = std::move(file);
    compare_report_path = report_->path();
    CppWeb->navigate(compare_report_path);
}

void registerCompareWindow() {
    registerCompareCommand([](TMainForm& frame) {
        // Only the first command creates the window, with the frame as its parent and its path
        // table. Every command then shows the window modally through exec.
        if (!CompareForm)
            new TCompareForm(frame, &frame);
        CompareForm->exec();
    });
}
