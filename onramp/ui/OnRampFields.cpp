#include "onramp/ui/OnRampFields.h"

#include "app/core/Edition.h"
#include "app/core/EditionProfile.h"
#include "app/core/PeakRates.h"
#include "app/ui/InputProtocol.h"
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

NumericField describe(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                      bool point) {
    NumericField field;
    field.edit = edit;
    field.resetText = reset;
    field.decimalPoint = point;
    field.emptyMessage = texts.empty;
    field.lengthMessage = texts.length;
    edit->setToolTip(texts.hint);
    return field;
}

void setRange(NumericField& field, const FieldTexts& texts, double lower, double upper,
              FieldBound::Kind kind) {
    field.lower = FieldBound{lower, kind, texts.lower};
    field.upper = FieldBound{upper, kind, texts.upper};
}

// The fields are described while the window shows a new case, so the up-down's position then is
// the one a refusal goes back to.
void setUpDown(NumericField& field, platform::UpDown* upDown, bool free = false, double scale = 1,
               int digits = 0) {
    field.upDown = upDown;
    field.defaultPosition = upDown->Position();
    field.freeUpDown = free;
    field.scale = scale;
    field.digits = digits;
    upDown->setToolTip(field.edit->toolTip());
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

    NumericField hourly = describe(flow, main ? texts.medt_fflow : texts.medt_vrflow, "0", false);
    hourly.recalculateAfterRefusal = false;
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

    NumericField peak = describe(rate, main ? texts.medt_vfp15 : texts.medt_vrp15, "0", false);
    peak.recalculateAfterRefusal = false;
    peak.resetCompanions = [=] {
        flow->setText("0");
        cars->setText("0");
        heavy->setText("0");
    };
    peak.accept = [=](bool) { flow->setText(flowFromPeakRate(rate->text(), factor->text())); };
    peak.help = topics().peakRate;

    if (forEdition<EditionProfile>().crossChecksFlows) {
        TChiForm* win = &w;
        hourly.crossCheck = [=] {
            const int mainFlow = platform::textToInt(win->medt_fflow->text());
            const int rampFlow = platform::textToInt(win->medt_vrflow->text());
            if (mainFlow >= rampFlow)
                return true;
            InputProtocol::warn(main ? texts.mainFlowBelowRamp : texts.rampFlowAboveMain);
            main ? copyRampToMainLine(*win) : clearRamp(*win);
            return false;
        };
        peak.crossCheck = [=] {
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

    NumericField field = describe(factor, own, "0.9", true);
    setRange(field, own, 0.25, 1.0, FieldBound::Decimal);
    field.recommended = RecommendedRange{0.75, std::nullopt, own.question, "0.90"};
    setUpDown(field, upDown, true, 0.01, 4);
    field.changedFlag = main ? 0 : 1;
    auto writeRate = [=] { rate->setText(peakRateFromFlow(flow->text(), factor->text(), 6)); };
    field.resetCompanions = writeRate;
    field.accept = [=](bool) {
        upDown->setPosition(int(platform::decimalCeiling(factor->text(), 100)));
        writeRate();
    };
    field.upDownCouplings = writeRate;
    field.help = topics().peakHourFactor;

    if (forEdition<EditionProfile>().crossChecksFlows) {
        TChiForm* win = &w;
        auto check = [=](const QString& message) {
            return [=] {
                const float sideRate = unroundedPeakRate(flow->text(), factor->text());
                const float other =
                    platform::textToFloat((main ? win->medt_vrp15 : win->medt_vfp15)->text());
                if (main ? other <= sideRate : other >= sideRate)
                    return true;
                InputProtocol::warn(message);
                main ? copyRampToMainLine(*win) : clearRamp(*win);
                factor->setText("0.9");
                upDown->setPosition(90);
                return false;
            };
        };
        field.crossCheck = check(main ? texts.mainFactorCheck : texts.rampFactorCheck);
        field.upDownCrossCheck = check(main ? texts.mainFactorUpDownCheck : texts.rampFactorCheck);
    }
    p.addNumeric(std::move(field));
}

// A refused or declined share goes back to the text of a new case.
void describeHeavyShare(InputProtocol& p, platform::Edit* edit, const FieldTexts& texts,
                        platform::UpDown* upDown, const QString& reset) {
    NumericField field = describe(edit, texts, reset, false);
    setRange(field, texts, 0, 100, FieldBound::Integer);
    field.recommended = RecommendedRange{15, 30, texts.question, reset};
    setUpDown(field, upDown);
    field.accept = [=](bool answeredYes) {
        if (answeredYes)
            upDown->setPosition(int(platform::decimalCeiling(edit->text(), 1)));
    };
    field.help = topics().heavyShare;
    p.addNumeric(std::move(field));
}

void describeFactorField(InputProtocol& p, platform::Edit* edit, const FieldTexts& texts,
                         const QString& reset) {
    NumericField field = describe(edit, texts, reset, true);
    // The messages say 0.01, the test has always been 0.009.
    setRange(field, texts, 0.009, 1.0, FieldBound::Decimal);
    field.help = topics().adjustmentFactor;
    p.addNumeric(std::move(field));
}

void describePercent(InputProtocol& p, platform::Edit* edit, const FieldTexts& texts,
                     platform::UpDown* upDown, const QString& reset) {
    NumericField field = describe(edit, texts, reset, false);
    setRange(field, texts, 0, 100, FieldBound::Integer);
    setUpDown(field, upDown);
    field.help = topics().innerShare;
    p.addNumeric(std::move(field));
}

} // namespace

void attachOnRampFields(TChiForm& w, InputProtocol& p) {
    // Refused values of most fields go back to the texts of a new case.
    const OnRampCase newCase;
    const OnRampFieldTexts& texts = fieldTexts();
    describeFlows(w, p, true);
    describeFlows(w, p, false);
    describeFactor(w, p, true);
    describeFactor(w, p, false);
    describeHeavyShare(p, w.edt_vfhea, texts.edt_vfhea, w.UD_vfhea, newCase.edt_vfhea);
    describeHeavyShare(p, w.edt_vrhea, texts.edt_vrhea, w.UD_vrhea, newCase.edt_vrhea);

    NumericField lanes = describe(w.edt_lannum, texts.edt_lannum, newCase.edt_lannum, false);
    setRange(lanes, texts.edt_lannum, 2, 6, FieldBound::Integer);
    setUpDown(lanes, w.UD_lannum);
    TChiForm* win = &w;
    lanes.resetCompanions = [win] { sharesByLanes(*win, 2); };
    lanes.accept = [win](bool) {
        sharesByLanes(*win, platform::textToInt(win->edt_lannum->text()));
    };
    lanes.upDownCouplings = [win] { sharesByLanes(*win, win->UD_lannum->Position()); };
    lanes.help = topics().lanes;
    w.UD_lannum->setToolTip(texts.lanesUpDownHint);
    p.addNumeric(std::move(lanes));

    NumericField pce = describe(w.edt_vfpcu, texts.edt_vfpcu, newCase.edt_vfpcu, true);
    setRange(pce, texts.edt_vfpcu, 1.0, 10.0, FieldBound::Decimal);
    setUpDown(pce, w.UD_vfpcu, true, 0.1, 3);
    pce.changedFlag = 2;
    pce.accept = [win](bool) {
        win->UD_vfpcu->setPosition(int(platform::decimalCeiling(win->edt_vfpcu->text(), 10)));
    };
    pce.help = topics().pce;
    p.addNumeric(std::move(pce));

    describeFactorField(p, w.edt_vffw, texts.edt_vffw, newCase.edt_vffw);
    describeFactorField(p, w.edt_vffp, texts.edt_vffp, newCase.edt_vffp);
    describePercent(p, w.edt_small_percent, texts.edt_small_percent, w.UD_small_percent,
                    newCase.edt_small_percent);
    describePercent(p, w.edt_heavy_percent, texts.edt_heavy_percent, w.UD_heavy_percent,
                    newCase.edt_heavy_percent);
    describePercent(p, w.edt_rate, texts.edt_rate, w.UD_rate, newCase.edt_rate);

    const OnRampHelpTopics& help = topics();
    const std::pair<platform::Edit*, int> sites[] = {{w.edt_anaman, help.edt_anaman},
                                                     {w.edt_compan, help.edt_compan},
                                                     {w.edt_jurisdict, help.edt_jurisdict},
                                                     {w.edt_anatime, help.edt_anatime},
                                                     {w.edt_FD, help.edt_FD},
                                                     {w.edt_junction, help.edt_junction},
                                                     {w.edt_anayear, help.edt_anayear},
                                                     {w.edt_prodescript, help.edt_prodescript}};
    for (const auto& [edit, topic] : sites)
        p.addSiteText(edit, topic);
    p.addDatePicker(w.DateTimePicker, help.DateTimePicker);
    for (QComboBox* combo : {w.cbo_lev, w.cbo_lev2, w.cbo_limit}) {
        combo->setToolTip(texts.comboHint);
        p.addCombo(combo, help.lists);
    }
}
