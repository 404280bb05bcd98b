/*
 * Tests the readers of the two flow-speed curve files: readFlowSpeedCurve for whole-number pairs
 * and readLaneFlowSpeedCurves for whole flows with decimal speeds. Each case writes its content
 * into a temporary folder, reads it back and checks every slot of the fixed-size arrays, expecting
 * the read numbers first and zeros after. Other cases append a pair to a shipped file to show the
 * readers stop at their array sizes, and read odd files to show these take no extra time.
 */
#include "app/core/FlowSpeedCurve.h"

#include "support/OddFiles.h"
#include "support/ScopedLocale.h"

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
        // A fresh temporary folder per case, so no file from an earlier case lingers; without
        // content the path names no file at all.
        QTemporaryDir dir;
        const QString path = dir.filePath("KEB_Pflow.ini");
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const FlowSpeedCurve curve = readFlowSpeedCurve(path);
        // The expected numbers interleave flow and speed: even i is x[i/2], odd i is y[i/2], so
        // the short case's 200 lands in x[2] while y[2] stays zero.
        for (int i = 0; i < 2 * FlowSpeedCurve::kSize; ++i) {
            const int expected = i < int(c.numbers.size()) ? c.numbers[i] : 0;
            EXPECT_EQ((i % 2 == 0 ? curve.x : curve.y)[i / 2], expected) << i;
        }
    }
    // An empty path gives the same flows as a default-built curve.
    EXPECT_EQ(readFlowSpeedCurve(QString()).x, FlowSpeedCurve().x);
}

TEST(FlowSpeedCurve, ReadsExactly32PairsOfTheShippedFile) {
    QTemporaryDir dir;
    QFile shipped(TESSARO_DATA_DIR "/KEB_Pflow.ini");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QFile longer(dir.filePath("KEB_Pflow.ini"));
    ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
    // The appended pair lies past the shipped content and must not be read.
    longer.write(shipped.readAll() + "\n9999 9999\n");
    longer.close();

    const FlowSpeedCurve curve = readFlowSpeedCurve(longer.fileName());
    // Spot checks on the first point, the capacity point at index 23 and the last of the 32 pairs.
    EXPECT_EQ(curve.x[0], 0);
    EXPECT_EQ(curve.y[0], 105);
    EXPECT_EQ(curve.x[23], 2300);
    EXPECT_EQ(curve.y[23], 55);
    EXPECT_EQ(curve.x[31], 1150);
    EXPECT_EQ(curve.y[31], 13);
}

namespace {

// Reads the odd files of makeOddDataFiles: the huge one as the shipped file, the others as none.
template <class Curve>
void expectOddFilesCostNoMoreThanASmallOne(Curve (*read)(const QString&), const char* shippedName) {
    QTemporaryDir dir;
    makeOddDataFiles(dir.path(), shippedName);
    QElapsedTimer timer;
    timer.start();
    // The timer spans the huge file, the shipped one and both odd ones; all of them together must
    // finish within 2 seconds.
    const Curve huge = read(dir.filePath("huge.ini"));
    const Curve small = read(QDir(TESSARO_DATA_DIR).filePath(shippedName));
    // The huge file must give exactly the shipped file's curve.
    EXPECT_EQ(huge.x, small.x);
    EXPECT_EQ(huge.y, small.y);
    // Both odd files must read as if there were no file: all zeros.
    for (const char* odd : {"fifo.ini", "zero.ini"}) {
        const Curve curve = read(dir.filePath(odd));
        EXPECT_EQ(curve.x, Curve().x) << odd;
        EXPECT_EQ(curve.y, Curve().y) << odd;
    }
    EXPECT_LT(timer.elapsed(), 2000);
}

} // namespace

TEST(FlowSpeedCurve, AHugeOrOddFileCostsNoMoreThanASmallOne) {
    expectOddFilesCostNoMoreThanASmallOne(readFlowSpeedCurve, "KEB_Pflow.ini");
}

TEST(LaneFlowSpeedCurves, AHugeOrOddFileCostsNoMoreThanASmallOne) {
    expectOddFilesCostNoMoreThanASmallOne(readLaneFlowSpeedCurves, "KEB_Nflow.ini");
}

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short write fails the test at once instead of leaving a truncated file behind.
    ASSERT_EQ(file.write(content), content.size());
}

} // namespace

TEST(LaneFlowSpeedCurves, ReadsWholeFlowsAndDecimalSpeedsAndLeavesWhatIsMissingAtZero) {
    const struct {
        const char* what;
        const char* content; // nullptr: no file
        std::vector<int> x;  // the rest zero
        std::vector<float> y;
    } cases[] = {
        {"no file", nullptr, {}, {}},
        {"empty", "", {}, {}},
        {"short, ending inside a pair", "0 103.0\n100 102.9\n200", {0, 100, 200}, {103.0f, 102.9f}},
        {"any white space, whole speeds", " 5\t6\r\n\n7   8.25 ", {5, 7}, {6, 8.25f}},
        {"stops at a flow that is not a whole number", "1 2.5 3.5 4 5 6", {1}, {2.5f}},
        {"stops at a speed that is no number", "1 2.5 3 fast 5 6", {1, 3}, {2.5f}},
        {"a comma is no decimal point", "1 2,5 3 4", {1}, {}},
    };
    // Every case repeats under each user locale, so reading a decimal point must not depend on the
    // locale's separator.
    for (const char* locale : kUserLocales) {
        const ScopedLocale scoped(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.what);
            QTemporaryDir dir;
            const QString path = dir.filePath("KEB_Nflow.ini");
            if (c.content)
                writeFile(path, c.content);
            const LaneFlowSpeedCurves curves = readLaneFlowSpeedCurves(path);
            // Flows and speeds are counted apart: in the case that stops at a speed, flows 1 and 3
            // are kept but only speed 2.5.
            for (int i = 0; i < LaneFlowSpeedCurves::kSize; ++i) {
                EXPECT_EQ(curves.x[i], i < int(c.x.size()) ? c.x[i] : 0) << i;
                EXPECT_EQ(curves.y[i], i < int(c.y.size()) ? c.y[i] : 0.0f) << i;
            }
        }
    }
    // An empty path leaves every speed at the default-built value.
    EXPECT_EQ(readLaneFlowSpeedCurves(QString()).y, LaneFlowSpeedCurves().y);
}

TEST(LaneFlowSpeedCurves, ReadsExactly55PairsOfTheShippedFile) {
    QTemporaryDir dir;
    QFile shipped(TESSARO_DATA_DIR "/KEB_Nflow.ini");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QString longer = dir.filePath("KEB_Nflow.ini");
    writeFile(longer, shipped.readAll() + "\n9999 99.9\n");

    const LaneFlowSpeedCurves curves = readLaneFlowSpeedCurves(longer);
    // Both curves of the file: the first spans indices 0 to 24, and the second starts again at
    // flow 0 at index 25.
    const struct {
        int index;
        int flow;
        float speed;
    } points[] = {
        {0, 0, 103.0f},  {17, 1650, 55.0f}, {24, 950, 12.4f},
        {25, 0, 104.0f}, {45, 2000, 55.0f}, {54, 1100, 13.3f},
    };
    for (const auto& p : points) {
        EXPECT_EQ(curves.x[p.index], p.flow) << p.index;
        EXPECT_EQ(curves.y[p.index], p.speed) << p.index;
    }
}
