#include "app/core/FlowSpeedCurve.h"

#include <QFile>

FlowSpeedCurve readFlowSpeedCurve(const QString& path) {
    FlowSpeedCurve curve;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return curve;
    const QList<QByteArray> tokens = file.readAll().simplified().split(' ');
    for (int i = 0; i < 2 * FlowSpeedCurve::size && i < tokens.size(); ++i) {
        bool ok = false;
        const int value = tokens[i].toInt(&ok);
        if (!ok)
            break;
        (i % 2 == 0 ? curve.x : curve.y)[i / 2] = value;
    }
    return curve;
}
