/*
 * Reads speed-flow curves from a data file as alternating white-space separated numbers, a flow
 * then a speed, and stops at the first token that fails to parse.
 */
#include "app/core/FlowSpeedCurve.h"

#include "app/core/PathTable.h"
#include "platform/Files.h"

namespace {

bool parse(const QByteArray& token, int& value) {
    bool ok = false;
    const int parsed = token.toInt(&ok);
    // value changes only on success, so a failed token leaves the point's zero in place.
    if (ok)
        value = parsed;
    return ok;
}

bool parse(const QByteArray& token, float& value) {
    bool ok = false;
    const float parsed = token.toFloat(&ok);
    if (ok)
        value = parsed;
    return ok;
}

template <class Curve> Curve readCurve(const QString& path) {
    Curve curve;
    QByteArray content;
    // Reads at most kDataFileReadLimit bytes. Any read result other than Read returns the all-zero
    // curve.
    if (path.isEmpty() ||
        platform::readFileStart(path, kDataFileReadLimit, content) != platform::SmallFile::Read)
        return curve;
    // simplified() trims the ends and folds every run of white space into one blank, so split
    // gives one token per number; an empty file gives one empty token, which fails at once.
    const QList<QByteArray> tokens = content.simplified().split(' ');
    // Token i fills point i/2: even tokens are flows and odd tokens are speeds, so token 5 goes to
    // y[2].
    for (int i = 0; i < 2 * Curve::kSize && i < tokens.size(); ++i) {
        const bool ok =
            i % 2 == 0 ? parse(tokens[i], curve.x[i / 2]) : parse(tokens[i], curve.y[i / 2]);
        if (!ok)
            break;
    }
    return curve;
}

} // namespace

FlowSpeedCurve readFlowSpeedCurve(const QString& path) {
    return readCurve<FlowSpeedCurve>(path);
}

LaneFlowSpeedCurves readLaneFlowSpeedCurves(const QString& path) {
    return readCurve<LaneFlowSpeedCurves>(path);
}
