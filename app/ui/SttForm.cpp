/*
 * Runs the start dialog, which offers a new case, a file dialog, or one of the recent projects.
 * open_choice holds the pick: 0 is new, 1 is browse, and k + 2 is recent slot k. The radio group
 * and list clicks set it, and OK or a double-click runs the chosen command with the dialog hidden.
 * Success accepts the dialog, and failure shows it again.
 */
#include "app/ui/SttForm.h"

#include "app/core/Edition.h"
#include "app/ui/ChoiceForm.h"
#include "app/ui/HistoryMenu.h"
#include "forms/SttFormTexts.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"

#include <QEventLoop>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance.
TStartForm* StartForm = nullptr;

namespace {
// Items of this many code page 950 bytes or more may not fit the list: their hint shows them.
constexpr int kHintedLength = 45;
} // namespace

TStartForm::TStartForm(QWidget* parent)
    : ScreenCentredDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint) {
    StartForm = this;
    const SttFormTexts& texts = forEdition<SttFormTexts>();
    setObjectName("StartForm");
    setWindowTitle(texts.caption);
    setFixedSize(368, 220);

    // Created in their tab order.
    bbtn_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), texts.ok, this);
    bbtn_ok->setObjectName("bbtn_ok");
    bbtn_ok->setGeometry(96, 180, 75, 25);
    bbtn_cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), texts.cancel, this);
    bbtn_cancel->setObjectName("bbtn_cancel");
    bbtn_cancel->setGeometry(197, 180, 75, 25);
    radgro_open = new TRadioGroup(QString(), {texts.items[0], texts.items[1]}, this);
    radgro_open->setObjectName("radgro_open");
    radgro_open->setGeometry(8, 6, 353, 70);
    lit_files = new QListWidget(this);
    lit_files->setObjectName("lit_files");
    lit_files->setGeometry(8, 90, 353, 65);
    lit_files->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = lit_files->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, QColor(128, 0, 0));
    lit_files->setPalette(palette);
    lit_files->addItem(texts.browseItem);
    lit_files->setEnabled(false);
    // Mouse tracking sends move events with no button held, so eventFilter can refresh the hint as
    // the pointer moves.
    lit_files->viewport()->setMouseTracking(true);
    lit_files->viewport()->installEventFilter(this);

    connect(radgro_open, &TRadioGroup::itemClicked, this,
            [this] { platform::guarded([this] { radgro_openClick(); }); });
    // A click, also on the item already selected, or a selection moved by the keyboard.
    connect(lit_files, &QListWidget::itemClicked, this,
            [this] { platform::guarded([this] { lit_filesClick(); }); });
    connect(lit_files, &QListWidget::itemSelectionChanged, this,
            [this] { platform::guarded([this] { lit_filesClick(); }); });
    connect(lit_files, &QListWidget::itemDoubleClicked, this,
            [this] { platform::guarded([this] { lit_filesDblClick(); }); });
    connect(bbtn_ok, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bbtn_okClick(); }); });
    connect(bbtn_cancel, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bbtn_cancelClick(); }); });

    radgro_open->setItemIndex(0);
    // Recent entries go after the browse item, so slot k sits on row k + 1.
    FormCreate();
}

TStartForm::~TStartForm() {
    if (StartForm == this)
        StartForm = nullptr;
}

// QDialog::exec ends its loop when the dialog is hidden. This loop ends only on finished, so
// whileHidden can hide the dialog while it waits.
int TStartForm::exec() {
    setResult(0);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void TStartForm::FormCreate() {
    ReadRecentFile(file_history);
    const int n = file_history.count();
    file_history.SortHistory(n);
    FillRecentList(n);
}

void TStartForm::FillRecentList(int n) {
    // A count outside 1 to kSlots, as with no history, adds no rows and leaves only the browse
    // item.
    if (n < 1 || n > RecentList::kSlots)
        return;
    for (int k = 0; k < n; ++k)
        lit_files->addItem(file_history.slot[k]);
}

int TStartForm::selectedItem() const {
    const QList<QListWidgetItem*> selected = lit_files->selectedItems();
    // Gives -1 when nothing is selected.
    return selected.isEmpty() ? -1 : lit_files->row(selected.first());
}

void TStartForm::radgro_openClick() {
    if (radgro_open->itemIndex() == 1) {
        lit_files->setEnabled(true);
        lit_files->setCurrentRow(0);
        lit_files->setFocus();
        open_choice = 1;
    } else {
        lit_files->setEnabled(false);
        open_choice = 0;
    }
}

void TStartForm::lit_filesClick() {
    const int index = selectedItem();
    // Row r maps to choice r + 1. Row 0 gives 1 (browse), and row 3 gives 4, which is slot[2].
    if (index >= 0)
        open_choice = index + 1;
}

void TStartForm::lit_filesDblClick() {
    const int index = selectedItem();
    // Row 0 opens the file dialog. A recent row opens its project directly and accepts on success;
    // a failure leaves the dialog showing.
    if (index == 0)
        whileHidden([this] { return browse(); });
    else if (index > 0 && openRecentEntry(file_history.slot[index - 1], openProject))
        accept();
}

void TStartForm::lit_filesMouseMove() {
    const int index = selectedItem();
    const QString text = index >= 0 ? lit_files->item(index)->text() : QString();
    // The hint names the selected item, not the row under the pointer. It is shown only when that
    // text is 45 or more code page 950 bytes long.
    lit_files->setToolTip(platform::cp950::byteLength(text) >= kHintedLength ? text : QString());
}

void TStartForm::bbtn_okClick() {
    whileHidden([this] {
        // A new case counts as done at once, since fileNew reports nothing back.
        if (open_choice == 0) {
            fileNew();
            return true;
        }
        if (open_choice == 1)
            return browse();
        // The largest accepted value, kSlots + 1, maps to slot[kSlots - 1]. Any other value fails,
        // and the dialog is shown again.
        if (open_choice >= 2 && open_choice <= RecentList::kSlots + 1)
            return openRecentEntry(file_history.slot[open_choice - 2], openProject);
        return false;
    });
}

void TStartForm::bbtn_cancelClick() {
    reject();
}

void TStartForm::whileHidden(const std::function<bool()>& command) {
    // The dialog is hidden while the command runs and its own windows come up. It is accepted only
    // when the command reports success.
    hide();
    bool done = false;
    try {
        done = command();
    } catch (...) {
        // A failed command must not leave a hidden modal dialog blocking the frame.
        show();
        throw;
    }
    if (done)
        accept();
    else
        show();
}

bool TStartForm::browse() {
    fileOpen();
    // Browsing succeeds only when fileOpen has set open_ok to 1.
    return open_ok == 1;
}

bool TStartForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lit_files->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            platform::guarded([this] { lit_filesMouseMove(); });
        } else if (event->type() == QEvent::ToolTip) {
            // The list's own hint, not the items' tool tips that the view would look for.
            const auto* help = static_cast<QHelpEvent*>(event);
            if (lit_files->toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), lit_files->toolTip(), lit_files);
            // Consuming the event stops the view from looking up a per-item tip of its own.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
