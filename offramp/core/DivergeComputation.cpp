/*
 * Turns the off-ramp inputs' texts into result texts. It reads the demand and derives the lane-1
 * flow Q1 and the innermost-lane flow QN at the check point. It then gives each lane its
 * heavy-vehicle flow, converts both to equivalent flows, and takes speed, density, occupancy, V/C
 * and level for each lane. Intermediates are narrowed to float as they are named; -1 and "-" mark
 * what could not be computed, and later steps test for them before using a value.
 */
#include "offramp/core/DivergeComputation.h"

#include "app/core/LevelJudgement.h"
#include "app/core/LevelRules.h"
#include "platform/Numbers.h"

#include <cmath>

using platform::textToExtended;
using platform::textToFloat;

namespace {

using Extended = long double;

// Marks a flow or speed that could not be computed; tests compare against it exactly.
constexpr float kUnavailable = -1.0f;
const QString kNone = "-";

// Each named intermediate is stored as a float before anything uses it.
float stored(Extended value) {
    return static_cast<float>(value);
}

// The ceiling is taken after narrowing to float: 1111.11 gives 1112, and a value that narrows to a
// whole number stays that number.
float roundUp(Extended value) {
    return std::ceil(stored(value));
}

// Adding +0 turns a negative zero into zero, which shows without a sign.
QString general(double value, int digits) {
    return platform::formatGeneral(value + 0.0, digits);
}

QString fixed(double value, int width) {
    return platform::formatFixed(value + 0.0, width, 1);
}

float fraction(const QString& percent) {
    return stored(static_cast<Extended>(textToFloat(percent)) * 0.01);
}

// The innermost-lane flow, or -1. A lane count outside 2 to 6 or a flow of 0 would leave the
// divisions that follow without a value.
float innerLaneFlow(int N, float Qf, float Qd, float Q1) {
    const float R = stored(static_cast<Extended>(Qf) - Qd - Q1);
    if (N < 2 || N > 6 || !(R > 0))
        return kUnavailable;
    float QN = kUnavailable;
    // Example with Qf 4000, Qd 1000 and Q1 659: N 3 gives ceil(2341 / 2) = 1171; for N 4, 4000 / 5
    // = 800 is below 1800, so the result is ceil((3400 - 1659) / 2) = 871.
    if (static_cast<Extended>(Qf) / (N + 1) >= 1800.0f || N <= 3) {
        QN = roundUp(static_cast<Extended>(R) / (N - 1));
    } else {
        const Extended Rp = 0.85 * static_cast<Extended>(Qf) - Qd - Q1;
        if (Rp >= 0)
            QN = roundUp(Rp / (N - 2));
    }
    return QN == 0 ? kUnavailable : QN;
}

float laneDensity(float q, float S) {
    return stored(static_cast<Extended>(q) / S);
}

// Pointers to one lane's five result texts, so both lanes share laneResults and laneUnavailable.
struct LaneShown {
    std::optional<QString>*avsshow, *denshow, *K, *vc, *levshow;
};

// Speed, density, occupancy, V/C and level of one lane at its equivalent flow.
void laneResults(float q, int laneKind, const SpeedTable& table, double L, int N, float Lv,
                 float Ld, const LaneShown& shown) {
    const float S = InterpolateSpeed(table, q);
    QString vc;
    const QString level = LaneLevel(RoundTo(q, 0), laneKind, L, S, N, &vc);
    *shown.vc = vc;
    if (S != kUnavailable) {
        const float D = laneDensity(q, S);
        // Percent: (Lv + Ld) m x D veh/km over 1000 m, times 100.
        const float O = stored((static_cast<Extended>(Lv) + Ld) * D / 10);
        *shown.levshow = level;
        *shown.K = general(O, 4);
        *shown.avsshow = fixed(S, 4);
        *shown.denshow = laneDensityShown(q, S);
    } else {
        *shown.avsshow = *shown.denshow = *shown.K = kNone;
        *shown.levshow = level;
    }
}

void laneUnavailable(const LaneShown& shown) {
    *shown.levshow = *shown.K = *shown.avsshow = *shown.denshow = *shown.vc = kNone;
}

} // namespace

// Example: Qd 1000 gives e^(7.227 - 0.737) = e^6.49 ≈ 658.5, which calculateDiverge rounds up to
// 659.
float laneOneFlow(float Qd) {
    const Extended exponent = 7.227 - 0.737 * static_cast<Extended>(Qd) * 0.001;
    return stored(std::exp(static_cast<double>(exponent)));
}

QString laneDensityShown(float q, float S) {
    return S == kUnavailable ? kNone : fixed(laneDensity(q, S), 3);
}

void calculateDiverge(const DivergeInputs& in, const DivergeSpeedTables& tables,
                      DivergeResults& out) {
    const int N = platform::textToInt(in.lannum);
    const float Et = textToFloat(in.vfpcu);
    const float Qf = textToFloat(in.vfflow);
    const float PHFf = textToFloat(in.vfPHF);
    // The one quotient rounded up from a double, not from a float.
    out.vfp15 = general(std::ceil(static_cast<double>(static_cast<Extended>(Qf) / PHFf)), 9);

    const float Pf = fraction(in.vfhea);
    const float Qd = textToFloat(in.vaflow);
    const float PHFd = textToFloat(in.vaPHF);
    out.vap15 = general(roundUp(static_cast<Extended>(Qd) / PHFd), 9);
    const float Pd = fraction(in.vahea);

    const float Q1 = std::ceil(laneOneFlow(Qd));
    out.Q_1 = general(Q1, 9);

    const float QN = innerLaneFlow(N, Qf, Qd, Q1);
    out.Q_N = QN == kUnavailable ? kNone : general(QN, 9);

    float q1 = kUnavailable;
    float qN = kUnavailable;
    // Heavy vehicles left on the main line. Below 0, every heavy-vehicle and equivalent-flow label
    // shows "-" and q1 and qN stay -1.
    const float H = stored(static_cast<Extended>(Qf) * Pf - static_cast<Extended>(Qd) * Pd);
    if (H >= 0) {
        const Extended ra = textToExtended(in.ravalue);
        const Extended fw = textToExtended(in.vffw);
        // Example: Qf 4000 and Qd 1000, both at 20 percent, give H = 600. Then ra 45 gives Q1h
        // 270, f1h = 1 / (270/659 × 0.5 + 1) ≈ 0.830 at Et 1.5, and q1 = ceil(659 / (1.0 × 0.9 ×
        // 0.830)) = 883.
        const float Q1h = roundUp(ra * 0.01 * H);
        out.Q1h = general(Q1h, 9);
        const float f1h = stored(1 / ((static_cast<Extended>(Q1h) / Q1) * (Et - 1) + 1));
        out.f1h = general(f1h, 4);
        q1 = roundUp(Q1 / (fw * PHFf * f1h));
        out.qe1 = out.q1 = general(q1, 9);
        // Only sections of two lanes or fewer put heavy vehicles in the inner lane: N 2 gives
        // ceil(0.55 × 600) = 330, while more lanes give 0, so fNh is 1.
        const float QNh = N <= 2 ? roundUp((1 - ra * 0.01) * H) : 0.0f;
        out.QNh = general(QNh, 9);
        if (QN != kUnavailable) {
            const float fNh = stored(1 / ((static_cast<Extended>(QNh) / QN) * (Et - 1) + 1));
            out.fNh = general(fNh, 4);
            const Extended PHFfExact = textToExtended(in.vfPHF);
            // This PHF is read again from the text at extended precision, while q1 divided by the
            // float PHFf.
            qN = roundUp(QN / (fw * PHFfExact * fNh));
            out.qN = out.qe2 = general(qN, 9);
        } else {
            // The q1 label shows "-" too, but q1 itself stays set, so lane 1 still gets its speed
            // and level below.
            out.fNh = out.qN = out.qe2 = out.q1 = kNone;
        }
    } else {
        out.f1h = out.fNh = out.Q1h = out.QNh = out.qe1 = out.q1 = out.qe2 = out.qN = kNone;
    }

    out.autorevise_q1 = out.autorevise_qN = kNone;
    if (q1 != kUnavailable && qN != kUnavailable) {
        const Extended sum = static_cast<Extended>(q1) + qN;
        // Shares 1 : 1.15 of the sum; the constants are doubles, the quotient extended.
        const Extended share = 1 / Extended{2.15};
        // Example: q1 1200 and qN 950 sum to 2150, giving 1000 for lane 1 and 1150 for the inner
        // lane.
        out.autorevise_q1 = general(roundUp(sum * share), 9);
        out.autorevise_qN = general(roundUp(sum * 1.15 * share), 9);
        // The shown texts are tested: a value over 30000 in either lane unchecks revision and
        // resets the manual flows.
        const bool tooLarge = textToFloat(*out.q1) > 30000 || textToFloat(*out.qN) > 30000;
        out.revise = tooLarge ? ReviseControls::DisabledAndReset : ReviseControls::Enabled;
    } else {
        out.revise = ReviseControls::Disabled;
    }

    const float Lv = textToFloat(in.Lv);
    const float Ld = textToFloat(in.Ld);
    const LaneShown lane1{&out.avsshow1, &out.denshow1, &out.K1, &out.vc1, &out.levshow1};
    const LaneShown innerLane{&out.avsshow2, &out.denshow2, &out.K2, &out.vc2, &out.levshow2};
    // Set only when q1 exists; the inner lane also requires q1, so *L is always set where it is
    // read.
    std::optional<double> L;
    if (q1 != kUnavailable) {
        L = static_cast<double>(textToExtended(in.limit));
        laneResults(q1, OffRampLane1, tables.avs2, *L, N, Lv, Ld, lane1);
    } else {
        laneUnavailable(lane1);
    }
    if (q1 != kUnavailable && qN != kUnavailable) {
        // Lane 1 always uses avs2; the inner lane uses avs1 above two lanes and avs3 otherwise.
        laneResults(qN, OffRampInnerLane, N > 2 ? tables.avs1 : tables.avs3, *L, N, Lv, Ld,
                    innerLane);
    } else {
        laneUnavailable(innerLane);
    }

    // Emptied first: a design digit that is not a number stops the call with no verdict shown.
    out.suggest = QString();
    // levshow2 is always set by now; its first two characters are compared with the design letter
    // and digit.
    if (*out.levshow2 != kNone) {
        const QString& level = *out.levshow2;
        out.suggest =
            verdictSentence(JudgeDesignLevel(level.left(1), level.mid(1, 1), in.lev, in.lev2));
    }
    out.chartFlows = std::pair{q1, qN};
}

// Positional: keep this order equal to the order of DivergeInputs' fields.
DivergeInputs divergeInputsOf(const OffRampCase& c) {
    return {c.edt_lannum,  c.edt_vfpcu, c.medt_vfflow, c.edt_vfPHF, c.edt_vfhea,
            c.medt_vaflow, c.edt_vaPHF, c.edt_vahea,   c.edt_vffw,  c.edt_ravalue,
            c.edt_Lv,      c.edt_Ld,    c.cbo_limit,   c.cbo_lev,   c.cbo_lev2};
}

void takeDivergeResults(const DivergeResults& computed, OffRampResults& shown) {
    const std::pair<const std::optional<QString>*, QString*> labels[] = {
        {&computed.vfp15, &shown.label_vfp15},
        {&computed.vap15, &shown.label_vap15},
        {&computed.Q_1, &shown.lab_Q_1},
        {&computed.Q_N, &shown.lab_Q_N},
        {&computed.Q1h, &shown.lab_Q1h},
        {&computed.f1h, &shown.lab_f1h},
        {&computed.qe1, &shown.lab_qe1},
        {&computed.q1, &shown.lab_q1},
        {&computed.QNh, &shown.lab_QNh},
        {&computed.fNh, &shown.lab_fNh},
        {&computed.qN, &shown.lab_qN},
        {&computed.qe2, &shown.lab_qe2},
        {&computed.autorevise_q1, &shown.lab_autorevise_q1},
        {&computed.autorevise_qN, &shown.lab_autorevise_qN},
        {&computed.avsshow1, &shown.lab_avsshow1},
        {&computed.K1, &shown.lab_K1},
        {&computed.vc1, &shown.lab_vc1},
        {&computed.levshow1, &shown.lab_levshow1},
        {&computed.avsshow2, &shown.lab_avsshow2},
        {&computed.K2, &shown.lab_K2},
        {&computed.vc2, &shown.lab_vc2},
        {&computed.levshow2, &shown.lab_levshow2},
        {&computed.suggest, &shown.lab_suggest},
    };
    for (const auto& [value, label] : labels)
        if (*value)
            *label = **value;
}
