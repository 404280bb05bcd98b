/*
 * Registers each numeric input of the on-ramp window with the input protocol as a NumericField
 * built by shared helpers. It then adds the per-field couplings: what a refusal resets, what an
 * acceptance rewrites, and which help topic is shown. Main line and ramp go through the same
 * describeFlows and describeFactor calls, and a side flag picks that side's edits, labels and
 * texts. When the edition profile enables it, cross-checks compare the main line with the ramp and
 * reset the edited side. The lane count rewrites the two inner-lane shares.
 */
#include "onramp/ui/OnRampFields.h"

#include "app/core/Edition.h"
#include "app/core/EditionProfile.h"
#include "app/core/PeakRates.h"
#include "app/ui/CommonFields.h"
#include "forms/OnRampFieldTexts.h"
#include "forms/OnRampHelpTopics.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Edit.h"
#include "platform/Numbers.h"
#include "platform/UpDown.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Inner-lane shares of cars and heavy vehicles by the number of main lanes.
void sharesByLanes(TChiForm& w, int lanes) {
    // Only a row whose lanes equal the argument writes anything, so a count outside 2 to 6 leaves
    // both shares as they are. For example, 3 lanes gives 43 and 0.
    static const struct {
        int lanes;
        const char* cars;
        const char* heavy;
    } table[] = {{2, "60", "75"}, {3, "43", "0"}, {4, "35", "0"}, {5, "28", "0"}, {6, "22", "0"}};
    for (const auto& row : table) {
        if (row.lanes == lanes) {
            w.edt_small_percent->setText(row.cars);
            w.edt_heavy_percent->setText(row.heavy);
        }
    }
}

void copyRampToMainLine(TChiForm& w) {
    w.medt_fflow->setText(w.medt_vrflow->text());
    w.medt_vfp15->setText(w.medt_vrp15->text());
    w.lab_Qfc1->setText(w.lab_Qrc->text());
    w.lab_Qft->setText(w.lab_Qrt->text());
}

void clearRamp(TChiForm& w) {
    w.medt_vrflow->setText("0");
    w.medt_vrp15->setText("0");
    w.lab_Qrc->setText("0");
    w.lab_Qrt->setText("0");
}

const OnRampFieldTexts& fieldTexts() {
    return forEdition<OnRampFieldTexts>();
}

const OnRampHelpTopics& topics() {
    return forEdition<OnRampHelpTopics>();
}

// The flows of one side: the hourly flow and the peak 15-minute rate, coupled through the
// side's peak hour factor; a refusal of either clears both and the side's demand read-outs.
void describeFlows(TChiForm& w, InputProtocol& p, bool main) {
    platform::Edit* flow = main ? w.medt_fflow : w.medt_vrflow;
    platform::Edit* rate = main ? w.medt_vfp15 : w.medt_vrp15;
    platform::Edit* factor = main ? w.edt_vfPHF : w.edt_vrPHF;
    QLabel* cars = main ? w.lab_Qfc1 : w.lab_Qrc;
    QLabel* heavy = main ? w.lab_Qft : w.lab_Qrt;
    const OnRampFieldTexts& texts = fieldTexts();

    NumericField hourly =
        describeField(flow, main ? texts.medt_fflow : texts.medt_vrflow, "0", false);
    hourly.refusalTail = Tail::None;
    hourly.resetCompanions = [=] {
        rate->setText("0");
        cars->setText("0");
        heavy->setText("0");
    };
    // Only the ramp rate written from the ramp flow keeps five digits.
    hourly.accept = [=](bool) {
        rate->setText(peakRateFromFlow(flow->text(), factor->text(), main ? 6 : 5));
    };
    hourly.help = topics().hourlyFlow;

    NumericField peak = describeField(rate, main ? texts.medt_vfp15 : texts.medt_vrp15, "0", false);
    peak.refusalTail = Tail::None;
    peak.resetCompanions = [=] {
        flow->setText("0");
        cars->setText("0");
        heavy->setText("0");
    };
    // This is the reverse coupling: an accepted peak rate rewrites the hourly flow through the
    // same factor text.
    peak.accept = [=](bool) { flow->setText(flowFromPeakRate(rate->text(), factor->text())); };
    peak.help = topics().peakRate;

    // Cross-checks exist only when the edition profile enables them. Each one reads the current
    // texts of both sides, so an edit on either side is checked against the other.
    if (forEdition<EditionProfile>().crossChecksFlows) {
        // A pointer is captured because copy-capturing the reference w with [=] would try to copy
        // the window itself.
        TChiForm* win = &w;
        hourly.crossCheck = [=](bool) {
            const int mainFlow = platform::textToInt(win->medt_fflow->text());
            const int rampFlow = platform::textToInt(win->medt_vrflow->text());
            // Example: main 1200 with ramp 1500 fails. If the main side was edited, the main line
            // takes the ramp's 1500 and its two labels; if the ramp side was edited, the ramp is
            // zeroed.
            if (mainFlow >= rampFlow)
                return true;
            InputProtocol::warn(main ? texts.mainFlowBelowRamp : texts.rampFlowAboveMain);
            main ? copyRampToMainLine(*win) : clearRamp(*win);
            return false;
        };
        // Peak rates are compared the same way, with one warning text for both sides.
        peak.crossCheck = [=](bool) {
            const int mainRate = platform::textToInt(win->medt_vfp15->text());
            const int rampRate = platform::textToInt(win->medt_vrp15->text());
            if (mainRate >= rampRate)
                return true;
            InputProtocol::warn(texts.mainRateBelowRamp);
            main ? copyRampToMainLine(*win) : clearRamp(*win);
            return false;
        };
    }
    p.addNumeric(std::move(hourly));
    p.addNumeric(std::move(peak));
}

// A peak hour factor with its free up-down; it writes its side's 15-minute rate.
void describeFactor(TChiForm& w, InputProtocol& p, bool main) {
    platform::Edit* flow = main ? w.medt_fflow : w.medt_vrflow;
    platform::Edit* rate = main ? w.medt_vfp15 : w.medt_vrp15;
    platform::Edit* factor = main ? w.edt_vfPHF : w.edt_vrPHF;
    platform::UpDown* upDown = main ? w.UD_vfPHF : w.UD_vrPHF;
    const OnRampFieldTexts& texts = fieldTexts();
    const FieldTexts& own = main ? texts.edt_vfPHF : texts.edt_vrPHF;

    NumericField field = peakHourFactorField(
        factor, own, upDown, main ? TChiForm::VfPHFChanged : TChiForm::VrPHFChanged);
    // The factor always writes its side's rate with 6 digits, the ramp included, unlike the ramp
    // flow's own accept.
    auto writeRate = [=] { rate->setText(peakRateFromFlow(flow->text(), factor->text(), 6)); };
    field.resetCompanions = writeRate;
    // The helper's own accept is kept and run first, then the rate is rewritten from the new
    // factor.
    field.accept = [=, setPosition = field.accept](bool answeredYes) {
        setPosition(answeredYes);
        writeRate();
    };
    field.upDownCouplings = writeRate;
    field.help = topics().peakHourFactor;

    if (forEdition<EditionProfile>().crossChecksFlows) {
        TChiForm* win = &w;
        // check builds a predicate that takes whatever arguments either hook passes. It compares
        // this side's unrounded rate, from flow and factor, with the other side's rate text.
        auto check = [=](const QString& message) {
            return [=](auto...) {
                const float sideRate = unroundedPeakRate(flow->text(), factor->text());
                const float other =
                    platform::textToFloat((main ? win->medt_vrp15 : win->medt_vfp15)->text());
                // The main rate must be at least the ramp rate. On the main side, the ramp's rate
                // may not exceed the new rate; on the ramp side, the main's rate may not fall
                // below it.
                if (main ? other <= sideRate : other >= sideRate)
                    return true;
                InputProtocol::warn(message);
                main ? copyRampToMainLine(*win) : clearRamp(*win);
                // A failed check also puts the factor back to 0.9 and its up-down to 90.
                factor->setText("0.9");
                upDown->setPosition(90);
                return false;
            };
        };
        // The main side warns with separate texts for typed changes and up-down moves; the ramp
        // side uses one text for both.
        field.crossCheck = check(main ? texts.mainFactorCheck : texts.rampFactorCheck);
        field.upDownCrossCheck = check(main ? texts.mainFactorUpDownCheck : texts.rampFactorCheck);
    }
    p.addNumeric(std::move(field));
}

void describeHeavyShare(InputProtocol& p, platform::Edit* edit, const FieldTexts& texts,
                        platform::UpDown* upDown, const QString& reset) {
    NumericField field = heavyShareField(edit, texts, upDown, reset);
    field.help = topics().heavyShare;
    p.addNumeric(std::move(field));
}

void describeFactorField(InputProtocol& p, platform::Edit* edit, const FieldTexts& texts,
                         const QString& reset) {
    NumericField field = adjustmentFactorField(edit, texts, reset);
    field.help = topics().adjustmentFactor;
    p.addNumeric(std::move(field));
}

void describePercent(InputProtocol& p, platform::Edit* edit, const FieldTexts& texts,
                     platform::UpDown* upDown, const QString& reset) {
    // The two inner-lane shares and edt_rate take whole numbers from 0 to 100.
    NumericField field = wholeNumberField(edit, texts, reset, 0, 100, upDown);
    field.help = topics().innerShare;
    p.addNumeric(std::move(field));
}

} // namespace

void attachOnRampFields(TChiForm& w, InputProtocol& p) {
    // Refused values of most fields go back to the texts of a new case.
    const OnRampCase newCase = OnRampCase::newCase();
    const OnRampFieldTexts& texts = fieldTexts();
    describeFlows(w, p, true);
    describeFlows(w, p, false);
    describeFactor(w, p, true);
    describeFactor(w, p, false);
    describeHeavyShare(p, w.edt_vfhea, texts.edt_vfhea, w.UD_vfhea, newCase.edt_vfhea);
    describeHeavyShare(p, w.edt_vrhea, texts.edt_vrhea, w.UD_vrhea, newCase.edt_vrhea);

    // The lane count is held to 2 through 6, exactly the rows sharesByLanes knows.
    NumericField lanes =
        wholeNumberField(w.edt_lannum, texts.edt_lannum, newCase.edt_lannum, 2, 6, w.UD_lannum);
    TChiForm* win = &w;
    // A refused count goes back to the new-case text, but the shares are always set for 2 lanes,
    // giving 60 and 75.
    lanes.resetCompanions = [win] { sharesByLanes(*win, 2); };
    lanes.accept = [win](bool) {
        sharesByLanes(*win, platform::textToInt(win->edt_lannum->text()));
    };
    // Up-down moves take the count from the position rather than the edit's text.
    lanes.upDownCouplings = [win] { sharesByLanes(*win, win->UD_lannum->Position()); };
    lanes.help = topics().lanes;
    w.UD_lannum->setToolTip(texts.lanesUpDownHint);
    p.addNumeric(std::move(lanes));

    // Tenths from 1.0 to 10.0, tied to its up-down.
    NumericField pce = tenthsField(w.edt_vfpcu, texts.edt_vfpcu, newCase.edt_vfpcu, 1.0, 10.0,
                                   w.UD_vfpcu, TChiForm::VfpcuChanged);
    pce.help = topics().pce;
    p.addNumeric(std::move(pce));

    describeFactorField(p, w.edt_vffw, texts.edt_vffw, newCase.edt_vffw);
    describeFactorField(p, w.edt_vffp, texts.edt_vffp, newCase.edt_vffp);
    describePercent(p, w.edt_small_percent, texts.edt_small_percent, w.UD_small_percent,
                    newCase.edt_small_percent);
    describePercent(p, w.edt_heavy_percent, texts.edt_heavy_percent, w.UD_heavy_percent,
                    newCase.edt_heavy_percent);
    describePercent(p, w.edt_rate, texts.edt_rate, w.UD_rate, newCase.edt_rate);

    addSiteDescription(p, w);
    addDesignLists(p, {w.cbo_lev, w.cbo_lev2, w.cbo_limit}, texts.comboHint, topics().lists);
}
