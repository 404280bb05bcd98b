#include "app/core/FlowSpeedCurve.h"

#include "app/core/PathTable.h"
#include "platform/Files.h"

FlowSpeedCurve readFlowSpeedCurve(const QString& path) {
    FlowSpeedCurve curve;
    QByteArray content;
    if (path.isEmpty() ||
        platform::readFileStart(path, kDataFileReadLimit, content) != platform::SmallFile::Read)
        return curve;
    const QList<QByteArray> tokens = content.simplified().split(' ');
    for (int i = 0; i < 2 * FlowSpeedCurve::kSize && i < tokens.size(); ++i) {
        bool ok = false;
        const int value = tokens[i].toInt(&ok);
        if (!ok)
            break;
        (i % 2 == 0 ? curve.x : curve.y)[i / 2] = value;
    }
    return curve;
}
