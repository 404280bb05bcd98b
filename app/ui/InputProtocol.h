#pragma once
// The one protocol that every input of an analysis window follows: when a typed value is tested,
// in which order, what a refusal resets, what an acceptance sets off, and how up-downs, the site
// texts, the date, the combo boxes, the clipboard commands and F1 take part. A field is described
// by data; the protocol is written once.
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AnalysisWindow;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace platform {
class Edit;
class UpDown;
} // namespace platform

// A range bound, compared on the text's integer value or on its single-precision value.
struct FieldBound {
    enum Kind { Integer, Decimal };
    double value;
    Kind kind;
    QString message;
};

struct RecommendedRange {
    std::optional<double> lower;
    std::optional<double> upper;
    QString question;
    QString noText;
};

// What runs after a refusal or an acceptance.
enum class Tail { None, Report, RecalculateAndReport };

struct NumericField {
    platform::Edit* edit = nullptr;
    QString resetText;
    // When set, the reset text is what this gives at the reset, in place of resetText.
    std::function<QString()> currentResetText;
    bool decimalPoint = false; // the length limit is the edit's own
    QString emptyMessage;      // empty: an empty text only beeps
    QString lengthMessage;
    std::optional<FieldBound> lower;
    std::optional<FieldBound> upper;
    std::optional<RecommendedRange> recommended;

    // Up-down partner. A free one has its edit's text written from position x scale with this
    // many significant digits; a bound one writes its position itself.
    platform::UpDown* upDown = nullptr;
    bool freeUpDown = false;
    int defaultPosition = 0;
    double scale = 1;
    int digits = 0;
    int changedFlag = -1; // the window's changed_flags entry an up-down click sets

    std::function<void()> resetCompanions;
    Tail refusalTail = Tail::RecalculateAndReport;
    Tail acceptanceTail = Tail::RecalculateAndReport;
    // Runs first at every key in the edit, whether modified or not, and at every click of its
    // up-down.
    std::function<void()> beforeEachKey;
    // Runs after a value passed every test; `answeredYes` tells whether the recommended-range
    // question was asked and answered Yes.
    std::function<void(bool answeredYes)> accept;
    // False when the cross-check refused the value (it has shown its box and reacted); the commit
    // then ends without recalculation and report. `asked`: the recommended-range question was
    // asked, whatever the answer.
    std::function<bool(bool asked)> crossCheck;
    std::function<void()> upDownCouplings;
    std::function<bool()> upDownCrossCheck;

    int help = 0; // the help topic of F1; 0: F1 does nothing
};

class InputProtocol : public QObject {
    Q_OBJECT
public:
    explicit InputProtocol(AnalysisWindow& window);
    ~InputProtocol() override;

    void addNumeric(NumericField field);
    // Each with the help topic of F1; 0: none.
    void addSiteText(platform::Edit* edit, int help);
    void addDatePicker(QDateEdit* picker, int help);
    void addCombo(QComboBox* combo, int help);
    // F1 in a control that has no other key handling.
    void addHelpKey(QWidget* control, int help);

    // The handlers, reachable for the frame and for tests.
    void keyDown(platform::Edit* edit, int key);
    void upDownClick(platform::UpDown* upDown);
    void clipboardState(QLineEdit* edit);

    // Before a save: every value typed and not yet committed, wherever the focus went since, is
    // checked as leaving its edit would check it. False when a check refused or replaced one (its
    // box or beep has said so) or found no number in it (the conversion error is raised).
    bool commitTyped();
    // Before a save: false, after the field's missing-value warning (its beep alone where it has
    // none), when the edit's text gives no number; a lone "." passes the typing checks.
    bool holdsNumber(platform::Edit* edit);

    // The warning box of a refusal: the exclamation beep, then the message, under the edition's
    // warning caption unless another is given.
    static void warn(const QString& message, const QString& caption = {});
    // The error box: the stop beep, then the message.
    static void stop(const QString& message);
    // The question box: true for Yes.
    static bool ask(const QString& question);

private:
    void connectEdit(platform::Edit* edit);
    NumericField* fieldOf(platform::Edit* edit);
    // The key handler of a numeric edit; false when Enter committed a value that was refused or
    // replaced.
    bool numericKey(NumericField& field, int key);
    // True when the typed value stands: accepted as it is, or kept by Yes to the question.
    bool commit(NumericField& field);
    bool checkAndApply(NumericField& field);
    void reset(NumericField& field);
    void warnEmpty(const NumericField& field);
    bool outside(const FieldBound& bound, const QString& text, bool lower) const;
    enum class Recommendation { Inside, Kept, Declined };
    Recommendation askRecommended(NumericField& field);
    void runTail(Tail tail);
    void help(int topic);

    AnalysisWindow& window_;
    std::vector<std::unique_ptr<NumericField>> fields_;
    struct SiteText {
        platform::Edit* edit;
        int help;
    };
    std::vector<SiteText> siteTexts_;
    // The edits whose typed text no commit has checked yet.
    QSet<platform::Edit*> uncommitted_;
    bool committing_ = false;
};
