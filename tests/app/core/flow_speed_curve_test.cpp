#include "app/core/FlowSpeedCurve.h"

#include "support/OddFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

TEST(FlowSpeedCurve, ReadsTheCurveAndLeavesWhatIsMissingAtZero) {
    const struct {
        const char* what;
        const char* content;      // nullptr: no file
        std::vector<int> numbers; // x0, y0, x1, y1, ... the rest zero
    } cases[] = {
        {"no file", nullptr, {}},
        {"empty", "", {}},
        {"short, ending inside a pair", "0 105\n100 104\n200", {0, 105, 100, 104, 200}},
        {"any white space", " 5\t6\r\n\n7   8 ", {5, 6, 7, 8}},
        {"stops at a token that is not a whole number", "1 2 3.5 4", {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("KEB_Pflow.ini");
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const FlowSpeedCurve curve = readFlowSpeedCurve(path);
        for (int i = 0; i < 2 * FlowSpeedCurve::kSize; ++i) {
            const int expected = i < int(c.numbers.size()) ? c.numbers[i] : 0;
            EXPECT_EQ((i % 2 == 0 ? curve.x : curve.y)[i / 2], expected) << i;
        }
    }
    EXPECT_EQ(readFlowSpeedCurve(QString()).x, FlowSpeedCurve().x);
}

TEST(FlowSpeedCurve, ReadsExactly32PairsOfTheShippedFile) {
    QTemporaryDir dir;
    QFile shipped(TESSARO_DATA_DIR "/KEB_Pflow.ini");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QFile longer(dir.filePath("KEB_Pflow.ini"));
    ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
    longer.write(shipped.readAll() + "\n9999 9999\n");
    longer.close();

    const FlowSpeedCurve curve = readFlowSpeedCurve(longer.fileName());
    EXPECT_EQ(curve.x[0], 0);
    EXPECT_EQ(curve.y[0], 105);
    EXPECT_EQ(curve.x[23], 2300);
    EXPECT_EQ(curve.y[23], 55);
    EXPECT_EQ(curve.x[31], 1150);
    EXPECT_EQ(curve.y[31], 13);
}

TEST(FlowSpeedCurve, AHugeOrOddFileCostsNoMoreThanASmallOne) {
    QTemporaryDir dir;
    makeOddDataFiles(dir.path(), "KEB_Pflow.ini");
    QElapsedTimer timer;
    timer.start();
    const FlowSpeedCurve huge = readFlowSpeedCurve(dir.filePath("huge.ini"));
    const FlowSpeedCurve small =
        readFlowSpeedCurve(QDir(TESSARO_DATA_DIR).filePath("KEB_Pflow.ini"));
    EXPECT_EQ(huge.x, small.x);
    EXPECT_EQ(huge.y, small.y);
    for (const char* odd : {"fifo.ini", "zero.ini"}) {
        const FlowSpeedCurve curve = readFlowSpeedCurve(dir.filePath(odd));
        EXPECT_EQ(curve.x, FlowSpeedCurve().x) << odd;
    }
    EXPECT_LT(timer.elapsed(), 2000);
}
