/*
 * Registers each numeric input of the off-ramp window with the input protocol as a NumericField
 * carrying its texts, range, reset text, help topic and the callbacks the protocol runs before
 * each key, at cross-check and at acceptance. The two flows, the two peak hour factors and the two
 * heavy-vehicle shares check one another. A flow or factor that breaks the order of main and
 * deceleration flows is put back. Any of them that breaks the flow balance goes through
 * balanceHolds, which marks the failing check labels and zeroes both flows. The manual lane flows
 * and their tick box also get direct signal connections that mark the window dirty and rewrite the
 * report.
 */
#include "offramp/ui/OffRampFields.h"

#include "app/core/Edition.h"
#include "app/core/PeakRates.h"
#include "app/ui/CommonFields.h"
#include "app/ui/FormControls.h"
#include "forms/OffRampFieldTexts.h"
#include "forms/OffRampHelpTopics.h"
#include "offramp/core/OffRampCase.h"
#include "offramp/core/OffRampCrossChecks.h"
#include "offramp/ui/ChildForm1.h"
#include "platform/ConversionError.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <optional>
#include <tuple>
#include <vector>

namespace {

const OffRampFieldTexts& fieldTexts() {
    return forEdition<OffRampFieldTexts>();
}

const OffRampHelpTopics& topics() {
    return forEdition<OffRampHelpTopics>();
}

// Colour of the flow-check labels that balanceHolds shows as "-".
const QColor kRed(255, 0, 0);

// A heavy-vehicle share and its up-down; a refusal or a "No" puts both back to 20.
struct Share {
    platform::Edit* edit;
    platform::UpDown* upDown;
};
// The text and the up-down position a share goes back to; the two are kept equal, 20 and 20.
const QString kShareReset = "20";
constexpr int kSharePosition = 20;

// What a refusal of the flow balance leaves: the flow-check labels that fell below 0 shown as "-"
// in red, the asking share back at its reset text, and both flows with their rates at "0".
bool balanceHolds(TChiForm1& w, float pf, float pd, const BalanceTexts& texts,
                  std::optional<Share> share) {
    // Takes the two flow texts as they stand and the two shares as fractions read by the caller.
    const FlowBalance balance =
        checkFlowBalance(w.medt_vfflow->text(), w.medt_vaflow->text(), pf, pd);
    if (balance == FlowBalance::Accepted)
        return true;
    // Which labels turn red depends on the verdict. lab_Q_N is marked unless only the heavy check
    // failed, and lab_Q1h and lab_QNh unless only the inner check failed, so BothBelowZero marks
    // all three.
    std::vector<QLabel*> below;
    if (balance != FlowBalance::HeavyBelowZero)
        below.push_back(w.lab_Q_N);
    if (balance != FlowBalance::InnerBelowZero) {
        below.push_back(w.lab_Q1h);
        below.push_back(w.lab_QNh);
    }
    for (QLabel* label : below) {
        label->setText("-");
        paintResult(label, kRed);
    }
    // The message follows the verdict: both for BothBelowZero, heavy for HeavyBelowZero, and inner
    // for what remains.
    InputProtocol::warn(balance == FlowBalance::BothBelowZero    ? texts.both
                        : balance == FlowBalance::HeavyBelowZero ? texts.heavy
                                                                 : texts.inner);
    // lab_suggest changes only for an inner failure with a non-empty innerVerdict; otherwise it
    // keeps its text.
    if (balance == FlowBalance::InnerBelowZero && !texts.innerVerdict.isEmpty())
        w.lab_suggest->setText(texts.innerVerdict);
    // Only share fields pass a Share; the flow callers pass nullopt, so a refused flow leaves both
    // shares as they are.
    if (share) {
        share->edit->setText(kShareReset);
        share->upDown->setPosition(kSharePosition);
    }
    // Both flows and both rate labels go to "0" whichever field triggered the check.
    for (platform::Edit* flow : {w.medt_vfflow, w.medt_vaflow})
        flow->setText("0");
    for (QLabel* rate : {w.label_vfp15, w.label_vap15})
        rate->setText("0");
    return false;
}

// Reads the edit's current text at every call, so a check always sees the share as it stands at
// that moment.
float shareOf(const platform::Edit* edit) {
    return shareFraction(edit->text());
}

void describeFlows(TChiForm1& w, InputProtocol& p) {
    const OffRampFieldTexts& texts = fieldTexts();
    // The callbacks capture the window through this pointer rather than the reference w.
    TChiForm1* win = &w;
    // Used by both flow checks; it never resets a share.
    auto balance = [win](const BalanceTexts& messages) {
        return balanceHolds(*win, shareOf(win->edt_vfhea), shareOf(win->edt_vahea), messages,
                            std::nullopt);
    };

    NumericField main = describeField(w.medt_vfflow, texts.medt_vfflow, "0", false);
    main.refusalTail = Tail::None;
    main.beforeEachKey = [win] { win->resetFlowCheckColours(); };
    main.resetCompanions = [win] { win->label_vfp15->setText("0"); };
    // The order check runs first. When mainFlowBelowDeceleration holds, the main flow takes the
    // deceleration flow's text and its rate label takes the deceleration rate, and the check fails
    // without testing the balance.
    main.crossCheck = [=, &texts](bool) {
        if (mainFlowBelowDeceleration(win->medt_vfflow->text(), win->medt_vaflow->text())) {
            InputProtocol::warn(texts.mainFlowBelowDeceleration);
            win->medt_vfflow->setText(win->medt_vaflow->text());
            win->label_vfp15->setText(win->label_vap15->text());
            return false;
        }
        return balance(texts.mainFlowBalance);
    };
    // On acceptance the main peak rate is recomputed from the flow and the main factor, as a text
    // with 9 significant digits.
    main.accept = [win](bool) {
        win->label_vfp15->setText(
            peakRateFromFlow(win->medt_vfflow->text(), win->edt_vfPHF->text(), 9));
    };
    main.help = topics().flows;
    p.addNumeric(std::move(main));

    NumericField deceleration = describeField(w.medt_vaflow, texts.medt_vaflow, "0", false);
    deceleration.refusalTail = Tail::None;
    deceleration.beforeEachKey = [win] { win->resetFlowCheckColours(); };
    deceleration.resetCompanions = [win] { win->label_vap15->setText("0"); };
    // Unlike the main flow, a refused deceleration flow goes to "0" with its rate, instead of
    // taking the other flow.
    deceleration.crossCheck = [=, &texts](bool) {
        if (decelerationFlowAboveMain(win->medt_vaflow->text(), win->medt_vfflow->text())) {
            InputProtocol::warn(texts.decelerationFlowAboveMain);
            win->medt_vaflow->setText("0");
            win->label_vap15->setText("0");
            return false;
        }
        return balance(texts.decelerationFlowBalance);
    };
    deceleration.help = topics().flows;
    p.addNumeric(std::move(deceleration));
}

// Each factor refuses a value at which the deceleration lane's demand would pass the main line's.
void describeFactors(TChiForm1& w, InputProtocol& p) {
    const OffRampFieldTexts& texts = fieldTexts();
    TChiForm1* win = &w;

    NumericField main =
        peakHourFactorField(w.edt_vfPHF, texts.edt_vfPHF, w.UD_vfPHF, TChiForm1::VfPHFChanged);
    // Builds a callback that takes any arguments and differs only in the caption given to warn. On
    // failure, the main flow and rate take the deceleration ones, and the factor goes back to
    // "0.90" with position 90.
    auto mainCheck = [=, &texts](const QString& caption) {
        return [=, &texts](auto...) {
            if (!mainFactorTooLow(win->medt_vfflow->text(), win->edt_vfPHF->text(),
                                  win->medt_vaflow->text()))
                return true;
            InputProtocol::warn(texts.mainFactorCheck, caption);
            win->medt_vfflow->setText(win->medt_vaflow->text());
            win->label_vfp15->setText(win->label_vap15->text());
            win->edt_vfPHF->setText("0.90");
            win->UD_vfPHF->setPosition(90);
            return false;
        };
    };
    // The typed entry gets an empty caption; the up-down gets mainFactorUpDownCaption.
    main.crossCheck = mainCheck({});
    main.upDownCrossCheck = mainCheck(texts.mainFactorUpDownCaption);
    main.help = topics().peakHourFactor;
    p.addNumeric(std::move(main));

    NumericField deceleration =
        peakHourFactorField(w.edt_vaPHF, texts.edt_vaPHF, w.UD_vaPHF, TChiForm1::VaPHFChanged);
    // Compares the deceleration flow and factor with the main peak rate label's text. On failure,
    // the deceleration flow and rate go to "0" and the factor to "0.9", also at position 90.
    auto decelerationCheck = [=, &texts](auto...) {
        if (!decelerationFactorTooLow(win->medt_vaflow->text(), win->edt_vaPHF->text(),
                                      win->label_vfp15->text()))
            return true;
        InputProtocol::warn(texts.decelerationFactorCheck);
        win->medt_vaflow->setText("0");
        win->label_vap15->setText("0");
        win->edt_vaPHF->setText("0.9");
        win->UD_vaPHF->setPosition(90);
        return false;
    };
    deceleration.crossCheck = decelerationCheck;
    deceleration.upDownCrossCheck = decelerationCheck;
    deceleration.help = topics().peakHourFactor;
    p.addNumeric(std::move(deceleration));
}

// A share is checked against the flow balance with the value its edit holds at that moment: after
// a "No" to the recommended-range question that is the reset text, whichever way it was entered.
void describeShare(TChiForm1& w, InputProtocol& p, bool main) {
    const OffRampFieldTexts& texts = fieldTexts();
    TChiForm1* win = &w;
    // main selects the main-line share controls, otherwise the deceleration ones; both shares are
    // still read for every balance check.
    const Share share = main ? Share{w.edt_vfhea, w.UD_vfhea} : Share{w.edt_vahea, w.UD_vahea};
    NumericField field = heavyShareField(share.edit, main ? texts.edt_vfhea : texts.edt_vahea,
                                         share.upDown, kShareReset);
    field.beforeEachKey = [win] { win->resetFlowCheckColours(); };
    // Three message sets: asked when crossCheck is told the recommended-range question was asked,
    // inside when it was not, and clicked for the up-down.
    const BalanceTexts& asked =
        main ? texts.mainShareAskedBalance : texts.decelerationShareAskedBalance;
    const BalanceTexts& inside = main ? texts.mainShareBalance : texts.decelerationShareBalance;
    const BalanceTexts& clicked =
        main ? texts.mainShareUpDownBalance : texts.decelerationShareUpDownBalance;
    // Passes this field's Share, so a refused balance also resets this share to 20.
    auto balance = [=](const BalanceTexts& messages) {
        return balanceHolds(*win, shareOf(win->edt_vfhea), shareOf(win->edt_vahea), messages,
                            share);
    };
    field.crossCheck = [=, &asked, &inside](bool wasAsked) {
        return balance(wasAsked ? asked : inside);
    };
    field.upDownCrossCheck = [=, &clicked] { return balance(clicked); };
    field.help = topics().heavyShare;
    p.addNumeric(std::move(field));
}

// A text counts as a number exactly when textToFloat does not throw ConversionError.
bool isNumber(const QString& text) {
    try {
        platform::textToFloat(text);
        return true;
    } catch (const platform::ConversionError&) {
        return false;
    }
}

// A manual lane flow goes back to its lane's unadjusted flow; where that shows "-", to "0", so
// that the case stays one that can be saved and read again.
void describeManualFlow(TChiForm1& w, InputProtocol& p, platform::Edit* edit,
                        const FieldTexts& texts, QLabel* unadjusted, platform::UpDown* upDown) {
    // Allows values from 0 to 30000, checked as decimals.
    NumericField field = describeField(edit, texts, "0", true);
    setRange(field, texts, 0, 30000, FieldBound::Decimal);
    // Evaluated when a reset happens, so it uses the unadjusted label's text at that moment; for
    // example "-" gives "0".
    field.currentResetText = [unadjusted] {
        return isNumber(unadjusted->text()) ? unadjusted->text() : QString("0");
    };
    field.refusalTail = Tail::None;
    field.acceptanceTail = Tail::Report;
    field.help = topics().manualFlows;
    p.addNumeric(std::move(field));
    // The up-down only writes its position; it is no part of the field's reset.
    QObject::connect(upDown, &platform::UpDown::clicked, &w, [win = &w, edit] {
        platform::guarded([&] {
            win->MarkDirty();
            edit->setModified(true);
            win->WriteReport();
        });
    });
}

// Ticking starts the manual flows from the unadjusted ones; unticking keeps them, disabled.
void chk_reviseClick(TChiForm1& w) {
    // Every toggle marks the window dirty and sets the ReviseChanged flag, whether the box ends
    // ticked or not.
    w.MarkDirty();
    w.changed_flags[TChiForm1::ReviseChanged] = 1;
    if (w.chk_revise->isChecked()) {
        // The copy happens before enableManualFlows, so freshly enabled fields already hold lab_q1
        // and lab_qN.
        w.edt_reviseq1->setText(w.lab_q1->text());
        w.edt_reviseqN->setText(w.lab_qN->text());
    }
    w.enableManualFlows();
    w.WriteReport();
}

void describeManualAdjustment(TChiForm1& w, InputProtocol& p) {
    const OffRampFieldTexts& texts = fieldTexts();
    describeManualFlow(w, p, w.edt_reviseq1, texts.edt_reviseq1, w.lab_q1, w.UD_reviseq1);
    describeManualFlow(w, p, w.edt_reviseqN, texts.edt_reviseqN, w.lab_qN, w.UD_reviseqN);
    // Every change of the tick counts, the program's included.
    QObject::connect(w.chk_revise, &QCheckBox::toggled, &w,
                     [win = &w] { platform::guarded([&] { chk_reviseClick(*win); }); });
    // The tick box gets only a help key, with no numeric description.
    p.addHelpKey(w.chk_revise, topics().chk_revise);
}

} // namespace

// The only entry point; each field is described once against this window and protocol.
void attachOffRampFields(TChiForm1& w, InputProtocol& p) {
    // Refused values of most fields go back to the texts of a new case in this edition.
    const OffRampCase newCase = OffRampCase::newCase();
    const OffRampFieldTexts& texts = fieldTexts();
    const OffRampHelpTopics& help = topics();

    // Whole numbers from 2 to 6.
    NumericField lanes =
        wholeNumberField(w.edt_lannum, texts.edt_lannum, newCase.edt_lannum, 2, 6, w.UD_lannum);
    lanes.help = help.edt_lannum;
    p.addNumeric(std::move(lanes));

    describeFlows(w, p);
    describeFactors(w, p);
    describeShare(w, p, true);
    describeShare(w, p, false);

    // Tenths from 1.0 to 10.0.
    NumericField pce = tenthsField(w.edt_vfpcu, texts.edt_vfpcu, newCase.edt_vfpcu, 1.0, 10.0,
                                   w.UD_vfpcu, TChiForm1::VfpcuChanged);
    pce.help = help.edt_vfpcu;
    p.addNumeric(std::move(pce));

    NumericField fw = adjustmentFactorField(w.edt_vffw, texts.edt_vffw, newCase.edt_vffw);
    fw.help = help.edt_vffw;
    p.addNumeric(std::move(fw));

    // Whole numbers from 0 to 100.
    NumericField ra = wholeNumberField(w.edt_ravalue, texts.edt_ravalue, newCase.edt_ravalue, 0,
                                       100, w.UD_ravalue);
    ra.refusalTail = Tail::None;
    ra.help = help.edt_ravalue;
    p.addNumeric(std::move(ra));

    // Each row lists the edit, its texts, its reset text, its lower and upper bounds, its up-down
    // and its change flag; Lv runs 1.0 to 20.0 and Ld 2.0 to 10.0.
    const std::tuple<platform::Edit*, const FieldTexts&, const QString&, double, double,
                     platform::UpDown*, int>
        lengths[] = {
            {w.edt_Lv, texts.edt_Lv, newCase.edt_Lv, 1.0, 20.0, w.UD_Lv, TChiForm1::LvChanged},
            {w.edt_Ld, texts.edt_Ld, newCase.edt_Ld, 2.0, 10.0, w.UD_Ld, TChiForm1::LdChanged}};
    // Both lengths become tenths fields with refusalTail None and the shared lengths help topic.
    for (const auto& [edit, own, reset, lower, upper, upDown, flag] : lengths) {
        NumericField length = tenthsField(edit, own, reset, lower, upper, upDown, flag);
        length.refusalTail = Tail::None;
        length.help = help.lengths;
        p.addNumeric(std::move(length));
    }

    describeManualAdjustment(w, p);

    addSiteDescription(p, w);
    // The three lists share one hint text and one help topic.
    addDesignLists(p, {w.cbo_lev, w.cbo_lev2, w.cbo_limit}, texts.comboHint, help.lists);
}
