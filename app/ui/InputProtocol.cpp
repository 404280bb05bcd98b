/*
 * Runs one checking routine for every input of an analysis window. Each numeric field is
 * registered with its edit, limits and callbacks, and the edit's signals are routed to keyDown,
 * which sends numeric edits to numericKey and site texts to their own marking. Enter in a modified
 * numeric edit, or leaving it, runs commit, which tests the text in a fixed order and then either
 * resets the field or accepts it and runs its tail of recalculation and report. Edits typed in
 * since their last commit are tracked in uncommitted_, so commitTyped can check them before a
 * save. Up-down clicks, date pickers and combo boxes mark the window dirty and go straight to
 * report or recalculation.
 */
#include "app/ui/InputProtocol.h"

#include "app/core/Edition.h"
#include "app/ui/AnalysisWindow.h"
#include "app/ui/ChildFrame.h"
#include "forms/MessageTexts.h"
#include "platform/ConversionError.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/Help.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <iterator>

namespace {

// Return is the main keyboard's key and Enter the keypad's; both count as confirming.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Digits only, and at most one "." where the field takes a decimal point.
bool charactersPass(const QString& text, bool decimalPoint) {
    // Example: "12.5" passes when decimalPoint is set, "1.2.3" fails at the second ".", and "-5"
    // or "1e3" fail at once, so no sign or exponent gets through. Empty text passes here;
    // checkAndApply refuses it before this is called.
    bool pointSeen = false;
    for (QChar c : text) {
        if (c >= '0' && c <= '9')
            continue;
        if (c == '.' && decimalPoint && !pointSeen) {
            pointSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

// Filters F1 out of the key presses of a control that has no key handler of its own.
class HelpKeyFilter : public QObject {
public:
    // The filter is parented to the control, so Qt deletes it together with the control.
    HelpKeyFilter(QObject* parent, std::function<void()> onHelp)
        : QObject(parent), onHelp_(std::move(onHelp)) {}

protected:
    // F1 runs the help callback, but the event still goes on to the control, since the base
    // eventFilter returns false.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
            platform::guarded(onHelp_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onHelp_;
};

} // namespace

// Parented to the window, so it is destroyed with the window and window_ stays valid for its whole
// life.
InputProtocol::InputProtocol(AnalysisWindow& window) : QObject(&window), window_(window) {}

InputProtocol::~InputProtocol() = default;

// An empty caption selects the edition's warning caption; the box offers only Ok, so nothing is
// returned.
void InputProtocol::warn(const QString& message, const QString& caption) {
    platform::messages().beep(platform::Beep::Exclamation);
    platform::messages().messageBox(
        message, caption.isEmpty() ? forEdition<MessageTexts>().warningCaption : caption,
        platform::Icon::Exclamation, platform::Buttons::Ok);
}

void InputProtocol::stop(const QString& message) {
    platform::messages().beep(platform::Beep::Stop);
    platform::messages().messageBox(message, forEdition<MessageTexts>().errorCaption,
                                    platform::Icon::Stop, platform::Buttons::Ok);
}

// Unlike warn and stop, no beep comes before the question; any answer other than Yes counts as No.
bool InputProtocol::ask(const QString& question) {
    return platform::messages().messageBox(question, forEdition<MessageTexts>().questionCaption,
                                           platform::Icon::Question,
                                           platform::Buttons::YesNo) == platform::Answer::Yes;
}

// Leaving an edit is handled as Enter in it.
void InputProtocol::connectEdit(platform::Edit* edit) {
    // The key and exit handlers run inside platform::guarded; the click and mouse-up handlers only
    // update the clipboard commands.
    connect(edit, &platform::Edit::keyDown, this,
            [this, edit](int key) { platform::guarded([&] { keyDown(edit, key); }); });
    connect(edit, &platform::Edit::exited, this,
            [this, edit] { platform::guarded([&] { keyDown(edit, Qt::Key_Return); }); });
    connect(edit, &platform::Edit::clicked, this, [this, edit] { clipboardState(edit); });
    connect(edit, &platform::Edit::mouseUp, this, [this, edit] { clipboardState(edit); });
}

void InputProtocol::addNumeric(NumericField field) {
    // Fields live behind unique_ptr, so a NumericField stays at the same address when the vector
    // grows; fieldOf and upDownClick hand out such raw pointers.
    fields_.push_back(std::make_unique<NumericField>(std::move(field)));
    NumericField* f = fields_.back().get();
    connectEdit(f->edit);
    // Any edit lists the text as uncommitted until a commit or an up-down click removes it.
    connect(f->edit, &platform::Edit::edited, this,
            [this, edit = f->edit] { uncommitted_.insert(edit); });
    // The lambdas capture the edit and up-down pointers, not the field, so the field is looked up
    // again in fields_ at each click.
    if (f->upDown)
        connect(f->upDown, &platform::UpDown::clicked, this,
                [this, ud = f->upDown] { platform::guarded([&] { upDownClick(ud); }); });
}

void InputProtocol::addSiteText(platform::Edit* edit, int help) {
    siteTexts_.push_back({edit, help});
    connectEdit(edit);
}

// A date change needs no check: it sets the window's dateChanged flag, marks the window dirty and
// rewrites the report without recalculating.
void InputProtocol::addDatePicker(QDateEdit* picker, int topic) {
    connect(picker, &QDateEdit::dateChanged, this, [this] {
        platform::guarded([this] {
            window_.dateChanged = 1;
            window_.MarkDirty();
            window_.WriteReport();
        });
    });
    addHelpKey(picker, topic);
}

// activated fires only when the user chooses an item, so a combo set from code does not mark the
// design changed; a choice recalculates when auto_mode is on and then reports.
void InputProtocol::addCombo(QComboBox* combo, int topic) {
    connect(combo, &QComboBox::activated, this, [this] {
        platform::guarded([this] {
            window_.design_changed = 1;
            window_.MarkDirty();
            runTail(Tail::RecalculateAndReport);
        });
    });
    addHelpKey(combo, topic);
}

void InputProtocol::addHelpKey(QWidget* control, int topic) {
    control->installEventFilter(new HelpKeyFilter(control, [=, this] { help(topic); }));
}

// A linear search over fields_; null means the edit is not a numeric field, and keyDown then tries
// the site texts.
NumericField* InputProtocol::fieldOf(platform::Edit* edit) {
    for (auto& field : fields_)
        if (field->edit == edit)
            return field.get();
    return nullptr;
}

// Numeric fields are looked up first. For a site text, a modified edit marks the window dirty, and
// Enter or leaving the edit rewrites the report without recalculating; F1 shows help whether the
// edit is modified or not.
void InputProtocol::keyDown(platform::Edit* edit, int key) {
    if (NumericField* field = fieldOf(edit)) {
        numericKey(*field, key);
        return;
    }
    for (const SiteText& site : siteTexts_) {
        if (site.edit != edit)
            continue;
        if (edit->Modified()) {
            window_.MarkDirty();
            if (isEnter(key))
                window_.WriteReport();
        }
        if (key == Qt::Key_F1)
            help(site.help);
    }
}

// beforeEachKey runs at every key. Only a modified edit is committed on Enter; an unmodified one
// returns true, so commitTyped passes it without a check.
bool InputProtocol::numericKey(NumericField& field, int key) {
    if (field.beforeEachKey)
        field.beforeEachKey();
    if (field.edit->Modified()) {
        window_.MarkDirty();
        if (isEnter(key))
            return commit(field);
    }
    if (key == Qt::Key_F1)
        help(field.help);
    return true;
}

// Example: an Integer lower bound of 3 with text "2" gives 2 < 3, so the text is outside; "3" is
// inside, as equality is never outside for either bound.
bool InputProtocol::outside(const FieldBound& bound, const QString& text, bool lower) const {
    if (bound.kind == FieldBound::Integer) {
        const int value = platform::textToInt(text);
        return lower ? value < bound.value : value > bound.value;
    }
    // Both sides in single precision, so a four-character ".009" meets a bound of 0.009.
    const float value = platform::textToFloat(text);
    const float limit = static_cast<float>(bound.value);
    return lower ? value < limit : value > limit;
}

// Returns Inside when no range is set or the value lies within it, Kept on Yes, and Declined on No
// after writing noText and, with an up-down, its default position. Example: an upper limit of 50
// and the text "60" ask the question; No replaces the text with noText.
InputProtocol::Recommendation InputProtocol::askRecommended(NumericField& field) {
    if (!field.recommended)
        return Recommendation::Inside;
    const RecommendedRange& range = *field.recommended;
    const float value = platform::textToFloat(field.edit->text());
    const bool below = range.lower && value < static_cast<float>(*range.lower);
    const bool above = range.upper && value > static_cast<float>(*range.upper);
    if (!below && !above)
        return Recommendation::Inside;
    if (ask(range.question))
        return Recommendation::Kept;
    field.edit->setText(range.noText);
    if (field.upDown)
        field.upDown->setPosition(field.defaultPosition);
    return Recommendation::Declined;
}

void InputProtocol::warnEmpty(const NumericField& field) {
    if (field.emptyMessage.isEmpty())
        platform::messages().beep(platform::Beep::Exclamation);
    else
        warn(field.emptyMessage);
}

// currentResetText is called at reset time, so its text can depend on other fields' current
// values. The companions are reset after the field's own text and position, and refusalTail runs
// last.
void InputProtocol::reset(NumericField& field) {
    field.edit->setText(field.currentResetText ? field.currentResetText() : field.resetText);
    if (field.upDown)
        field.upDown->setPosition(field.defaultPosition);
    if (field.resetCompanions)
        field.resetCompanions();
    runTail(field.refusalTail);
}

bool InputProtocol::commit(NumericField& field) {
    // A box of this commit takes the focus; nothing may start the same checks again meanwhile.
    if (committing_)
        return false;
    // The Done guard clears committing_ on every exit, including when checkAndApply throws; a call
    // made while a commit runs returns false without checking anything.
    committing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{committing_};
    const bool stands = checkAndApply(field);
    // A text that gave no number raised before this, and stays to be checked again.
    uncommitted_.remove(field.edit);
    return stands;
}

// Each refusal resets the field and returns false, so later tests never see a refused text.
// Characters are tested before length and bounds, so the conversions in outside only see digits
// and at most one point.
bool InputProtocol::checkAndApply(NumericField& field) {
    const QString text = field.edit->text();
    if (text.isEmpty()) {
        warnEmpty(field);
        reset(field);
        return false;
    }
    if (!charactersPass(text, field.decimalPoint)) {
        platform::messages().beep(platform::Beep::Exclamation);
        reset(field);
        return false;
    }
    if (text.size() > field.edit->maxLength()) {
        warn(field.lengthMessage);
        reset(field);
        return false;
    }
    // The lower bound is tested before the upper; an unset optional bound is skipped.
    for (const auto& [bound, lower] : {std::pair{&field.lower, true}, {&field.upper, false}}) {
        if (*bound && outside(**bound, text, lower)) {
            warn((*bound)->message);
            reset(field);
            return false;
        }
    }
    const Recommendation recommendation = askRecommended(field);
    // A refusing cross-check ends the commit here, with no accept and no tail; the cross-check has
    // already reacted itself.
    if (field.crossCheck && !field.crossCheck(recommendation != Recommendation::Inside))
        return false;
    // accept and the tail still run after No to the question, with noText in the edit; only the
    // return value reports the replacement, as false.
    if (field.accept)
        field.accept(recommendation == Recommendation::Kept);
    runTail(field.acceptanceTail);
    return recommendation != Recommendation::Declined;
}

// Fields are checked in registration order and the first refusal stops the loop, so later
// uncommitted edits stay listed.
bool InputProtocol::commitTyped() {
    for (auto& field : fields_)
        if (uncommitted_.contains(field->edit) && !numericKey(*field, Qt::Key_Return))
            return false;
    return true;
}

// Edits that are not numeric fields pass. Only ConversionError is caught; any other exception goes
// on to the caller.
bool InputProtocol::holdsNumber(platform::Edit* edit) {
    const NumericField* field = fieldOf(edit);
    if (!field)
        return true;
    try {
        platform::textToFloat(edit->text());
        return true;
    } catch (const platform::ConversionError&) {
        warnEmpty(*field);
        return false;
    }
}

// When several fields share an up-down, the last registered one is used, as the loop does not stop
// at the first match.
void InputProtocol::upDownClick(platform::UpDown* upDown) {
    NumericField* field = nullptr;
    for (auto& f : fields_)
        if (f->upDown == upDown)
            field = f.get();
    if (!field)
        return;
    if (field->beforeEachKey)
        field->beforeEachKey();
    window_.MarkDirty();
    // The up-down has written the edit's text; nothing typed is left in it.
    uncommitted_.remove(field->edit);
    // Marking the edit modified lets a later Enter, or leaving the edit, commit the up-down's
    // value through the same checks.
    field->edit->setModified(true);
    // The default -1, or any index outside changed_flags, sets no flag.
    if (field->changedFlag >= 0 && field->changedFlag < int(std::size(window_.changed_flags)))
        window_.changed_flags[field->changedFlag] = 1;
    // A bound up-down has already written its position; a free one gets its text from here, e.g.
    // position 25 with scale 0.1 gives 2.5, formatted with digits significant digits.
    if (field->freeUpDown)
        field->edit->setText(platform::formatPlain(
            static_cast<float>(upDown->Position() * field->scale), field->digits));
    // The answer is not used here: a No has already written noText and the default position, and
    // the click carries on.
    askRecommended(*field);
    // A refusing up-down cross-check skips the couplings, the recalculation and the report.
    if (field->upDownCrossCheck && !field->upDownCrossCheck())
        return;
    if (field->upDownCouplings)
        field->upDownCouplings();
    runTail(Tail::RecalculateAndReport);
}

// Paste follows whether the clipboard holds text; Copy and Cut follow whether the edit has a
// selection.
void InputProtocol::clipboardState(QLineEdit* edit) {
    ChildFrame::current().setPasteFromClipboard();
    window_.SetCopyCutEnabled(edit->selectedText().isEmpty() ? 0 : 1);
}

// Report only writes the report; RecalculateAndReport also recalculates first when the window is
// in auto_mode.
void InputProtocol::runTail(Tail tail) {
    if (tail == Tail::None)
        return;
    if (tail == Tail::RecalculateAndReport && window_.auto_mode)
        window_.Calculate();
    window_.WriteReport();
}

// Topic 0 means no help, so F1 does nothing for such fields.
void InputProtocol::help(int topic) {
    if (topic != 0)
        platform::help().show(window_.help_path, platform::HelpCommand::Context, topic);
}
