/*
 * Builds the analysis-type dialog: a radio group with one item per registered kind, and kinds_
 * maps each item's index to its kind number. A click on an item stores that kind in
 * MainForm->ana_type. OK asks createAnalysisWindow for a window of the stored kind, captions it
 * "RAMP" plus the frame's child count, passes the name to nameWindow, then closes the dialog. Each
 * showing that does not come from the system resets the selection to the first item. Every handler
 * runs inside platform::guarded.
 */
#include "app/ui/ChoiceForm.h"

#include "app/core/AnalysisKind.h"
#include "app/core/Edition.h"
#include "app/ui/Main.h"
#include "forms/ChoFormTexts.h"
#include "platform/Errors.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TChoForm* ChoForm = nullptr;

namespace {

// An item of a radio group answers to clicks anywhere on its row, as the system's buttons do.
class GroupButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The hit area is the button's whole rectangle, so a click on blank space beside the text also
    // selects the item.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    // Each item gets an equal share of the height, its button centred in it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new GroupButton(items[i], this);
        item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // The button's id is its item index, so checkedId() gives itemIndex directly and returns
        // -1 when nothing is checked.
        buttons_->addButton(item, i);
        layout->addWidget(item, 1);
    }
    // idClicked follows user clicks only; setChecked from setItemIndex does not emit it.
    connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::itemClicked);
}

int TRadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::setItemIndex(int index) {
    // An index with no button changes nothing.
    if (QAbstractButton* item = buttons_->button(index))
        item->setChecked(true);
}

QRadioButton* TRadioGroup::Buttons(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

TChoForm::TChoForm(QWidget* parent)
    : ScreenCentredDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint) {
    // The global points at the newest dialog; the destructor clears it only while it still points
    // here.
    ChoForm = this;
    const ChoFormTexts& texts = forEdition<ChoFormTexts>();
    setObjectName("ChoForm");
    setWindowTitle(texts.caption);
    setFixedSize(273, 211);

    // Created in their tab order.
    btn_ok = new QPushButton(texts.ok, this);
    btn_ok->setObjectName("btn_ok");
    btn_ok->setGeometry(40, 166, 75, 25);
    btn_cancel = new QPushButton(texts.cancel, this);
    btn_cancel->setObjectName("btn_cancel");
    btn_cancel->setGeometry(158, 166, 75, 25);
    QStringList items;
    // Items and kinds_ are filled together, so item i stands for kinds_[i].
    for (const AnalysisKind* kind : analysisKinds()) {
        items << kind->texts().choiceItem;
        kinds_.push_back(kind->number);
    }
    radgro_anatype = new TRadioGroup(texts.groupCaption, items, this);
    radgro_anatype->setObjectName("radgro_anatype");
    radgro_anatype->setGeometry(6, 8, 261, 141);

    connect(radgro_anatype, &TRadioGroup::itemClicked, this,
            [this] { platform::guarded([this] { radgro_anatypeClick(); }); });
    connect(btn_ok, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { btn_okClick(); }); });
    connect(btn_cancel, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { btn_cancelClick(); }); });

    // With at least one kind registered, an item is checked from the start, so itemIndex is not -1
    // afterwards.
    radgro_anatype->setItemIndex(0);
}

TChoForm::~TChoForm() {
    if (ChoForm == this)
        ChoForm = nullptr;
}

void TChoForm::showEvent(QShowEvent* event) {
    ScreenCentredDialog::showEvent(event);
    // A window restored by the system is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TChoForm::FormShow() {
    radgro_anatype->setItemIndex(0);
}

void TChoForm::radgro_anatypeClick() {
    const int index = radgro_anatype->itemIndex();
    // This check rejects -1 (nothing checked) and any id beyond kinds_.
    if (index >= 0 && index < int(kinds_.size()))
        MainForm->ana_type = static_cast<unsigned char>(kinds_[index]);
}

void TChoForm::btn_okClick() {
    const int kind = MainForm->ana_type;
    // No window is made when analysisKind does not know the kind or createAnalysisWindow is unset.
    QWidget* window =
        analysisKind(kind) && createAnalysisWindow ? createAnalysisWindow(kind) : nullptr;
    if (window) {
        // The frame's count includes the new window and any open file-browser windows.
        const QString name = "RAMP" + QString::number(MainForm->MDIChildCount());
        window->setWindowTitle(name);
        if (nameWindow)
            nameWindow(window, name);
    }
    // The dialog is accepted whether or not a window was made.
    accept();
}

void TChoForm::btn_cancelClick() {
    // Cancel makes no window; ana_type keeps whatever the last click stored.
    reject();
}
