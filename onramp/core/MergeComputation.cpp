/*
 * Turns the on-ramp input texts into result texts, in the order the window writes its labels. It
 * splits the main-line and ramp demands by their heavy shares, takes the accelerating share of the
 * ramp demand, and forms the inner-lane flow qi, its heavy share Pt, the factor fhv and the
 * equivalent flow qe. It then derives speed, density, level and verdict from the speed table.
 * Every quantity is rounded to float, and flows are raised to the ceiling. An unusable value stops
 * the chain through markUnavailable, and takeMergeResults copies only the labels reached into the
 * shown results.
 */
#include "onramp/core/MergeComputation.h"

#include "app/core/LevelJudgement.h"
#include "app/core/LevelRules.h"
#include "platform/Numbers.h"

#include <cmath>

using platform::formatGeneral;
using platform::textToFloat;

namespace {

// Each quantity is rounded to a float when formed; a flow is the ceiling of that float.
float roundUp(double value) {
    // Rounds to float first, then to the ceiling: 1234.2 gives 1235.
    return std::ceil(static_cast<float>(value));
}

// A percent text becomes a fraction computed in double: "20" gives 0.2.
float fraction(const QString& percent) {
    return static_cast<float>(static_cast<double>(textToFloat(percent)) * 0.01);
}

// Negative (-0 included) or not finite: only a hand-edited project file leads here.
bool unusable(float value) {
    // signbit also catches -0, which a plain "< 0" test would miss.
    return !std::isfinite(value) || std::signbit(value);
}

QString Shown(float value, int digits) {
    return unusable(value) ? QString("-") : formatGeneral(value, digits);
}

// An unusable intermediate from qi on leaves nothing after it meaningful, so every result from
// lab_check on is "-", without a verdict or a chart marker; the demands before show "-" only where
// they are unusable themselves.
void markUnavailable(MergeResults& results) {
    // Qfc1 to Qac keep the texts already set; only the later results become "-".
    const QString none = "-";
    results.check = results.Pt = results.fhv = results.qe = none;
    results.vc = results.avsshow = results.bpershow = results.levshow = none;
    results.suggest = QString();
    // Leaves the chart marker where it was.
    results.chartFlow.reset();
}

} // namespace

void calculateMerge(const MergeInputs& in, const SpeedTable& table, MergeResults& out) {
    // m and m2 stay percents, while Pf and Pr are fractions.
    const float m = textToFloat(in.smallPercent);
    const float m2 = textToFloat(in.heavyPercent);
    const float Qf15 = textToFloat(in.vfp15);
    const float Pf = fraction(in.vfhea);
    const float Qr15 = textToFloat(in.vrp15);
    const float Pr = fraction(in.vrhea);

    // Products in double from the float operands, so that nothing is contracted or kept wider.
    const float Qfc = roundUp((1.0 - static_cast<double>(Pf)) * static_cast<double>(Qf15));
    out.Qfc1 = Shown(Qfc, 6);
    const float Qft = roundUp(static_cast<double>(Qf15) * static_cast<double>(Pf));
    out.Qft = Shown(Qft, 6);
    const float Qrc = roundUp((1.0 - static_cast<double>(Pr)) * static_cast<double>(Qr15));
    out.Qrc = Shown(Qrc, 6);
    const float Qrt = roundUp(static_cast<double>(Qr15) * static_cast<double>(Pr));
    out.Qrt = Shown(Qrt, 6);

    const auto Pacc = static_cast<double>(platform::textToExtended(in.rate));
    // Pacc is a percent: rate 85 with Qrc 400 gives Qac 340.
    const float Qac = roundUp(Pacc * static_cast<double>(Qrc) * 0.01);
    out.Qac = Shown(Qac, 6);

    // With m 60 and m2 75, using the figures above: (800 + 400 - 340) x 0.6 + 0.75 x 200 = 666.
    // The ceiling is taken only in the branch below.
    float qi = static_cast<float>(
        (static_cast<double>(Qfc) + static_cast<double>(Qrc) - static_cast<double>(Qac)) *
            static_cast<double>(m) * 0.01 +
        static_cast<double>(m2) * static_cast<double>(Qft) * 0.01);
    // Checked only after qi is formed, so the demand labels are already set when this returns.
    if (unusable(Qfc) || unusable(Qft) || unusable(Qrc) || unusable(Qrt) || unusable(Qac) ||
        unusable(qi)) {
        markUnavailable(out);
        return;
    }

    float qe = 0.0f;
    // A negative qi was refused above, so the else branch is a qi of exactly 0. In that branch qe
    // stays 0 for the speed lookup.
    if (qi > 0) {
        const float Et = textToFloat(in.vfpcu);
        qi = std::ceil(qi);
        out.check = formatGeneral(qi, 6);
        // Continuing the example: Pt = 15000 / 66600, about 0.2252 (shown as 22.52), and with Et
        // 1.5, fhv = 1 / 1.1126, about 0.8988.
        const auto Pt = static_cast<float>(static_cast<double>(m2) * static_cast<double>(Qft) /
                                           (100.0 * static_cast<double>(qi)));
        const auto fhv = static_cast<float>(
            1.0 / ((static_cast<double>(Et) - 1.0) * static_cast<double>(Pt) + 1.0));
        if (unusable(Pt) || unusable(fhv)) {
            markUnavailable(out);
            return;
        }
        out.fhv = formatGeneral(fhv, 4);
        out.Pt = formatGeneral(static_cast<double>(Pt) * 100.0, 4);
        const float fp = textToFloat(in.vffp);
        const float fw = textToFloat(in.vffw);
        qe = roundUp(static_cast<double>(qi) / (static_cast<double>(fhv) * static_cast<double>(fw) *
                                                static_cast<double>(fp)));
        if (unusable(qe)) {
            markUnavailable(out);
            return;
        }
        out.qe = formatGeneral(qe, 6);
    } else {
        out.check = "0";
        out.Pt = out.fhv = out.qe = QString("-");
    }

    // The speed is -1 when the table gives none; the density and the speed text below test for it.
    const float S = InterpolateSpeed(table, qe);
    const int N = platform::textToInt(in.lannum);
    const auto L = static_cast<double>(platform::textToExtended(in.limit));
    QString vc;
    // The level uses qe rounded to a whole number, and the vc text comes back through the pointer.
    const QString level = LaneLevel(RoundTo(qe, 0), OnRampInnerLanes, L, S, N, &vc);
    out.vc = vc;
    out.avsshow = S != -1.0f ? formatGeneral(S, 4) : QString("-");
    out.bpershow = mergeDensityShown(qe, S);
    out.levshow = level;

    // Emptied first: a design digit that is not a number stops the call with no verdict shown.
    out.suggest = QString();
    out.suggest =
        verdictSentence(JudgeDesignLevel(level.left(1), level.mid(1, 1), in.lev, in.lev2));
    // Set last, so only a run that reaches the verdict moves the chart marker.
    out.chartFlow = qe;
}

// For example, qe 800 with S 80 gives "10". An unusable quotient gives "-".
QString mergeDensityShown(float qe, float S) {
    if (S == -1.0f)
        return "-";
    // A speed of 0 in a damaged table would give no density.
    return Shown(static_cast<float>(static_cast<double>(qe) / static_cast<double>(S)), 4);
}

// The members are listed in the declaration order of MergeInputs.
MergeInputs mergeInputsOf(const OnRampCase& c) {
    return {c.edt_small_percent, c.edt_heavy_percent, c.medt_vfp15, c.edt_vfhea, c.medt_vrp15,
            c.edt_vrhea,         c.edt_rate,          c.edt_vfpcu,  c.edt_vffp,  c.edt_vffw,
            c.edt_lannum,        c.cbo_limit,         c.cbo_lev,    c.cbo_lev2};
}

void takeMergeResults(const MergeResults& computed, OnRampResults& shown) {
    // Pairs each computed optional with its label text.
    const std::pair<const std::optional<QString>*, QString*> labels[] = {
        {&computed.Qfc1, &shown.lab_Qfc1},       {&computed.Qft, &shown.lab_Qft},
        {&computed.Qrc, &shown.lab_Qrc},         {&computed.Qrt, &shown.lab_Qrt},
        {&computed.Qac, &shown.lab_Qac},         {&computed.check, &shown.lab_check},
        {&computed.fhv, &shown.lab_fhv},         {&computed.Pt, &shown.lab_Pt},
        {&computed.qe, &shown.lab_qe},           {&computed.vc, &shown.lab_vc},
        {&computed.avsshow, &shown.lab_avsshow}, {&computed.bpershow, &shown.lab_bpershow},
        {&computed.levshow, &shown.lab_levshow}, {&computed.suggest, &shown.lab_suggest},
    };
    // A label changes only where the optional holds a value.
    for (const auto& [value, label] : labels)
        if (*value)
            *label = **value;
}
