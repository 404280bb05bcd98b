#include "app/core/SpeedTable.h"

#include "support/OddFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A file that cannot be opened is told apart from one that gives no usable rows, so that only the
// first is reported by the window.
TEST(SpeedTableRead, AFileThatCannotBeOpenedGivesNoTable) {
    QTemporaryDir dir;
    EXPECT_FALSE(readSpeedTable("").has_value());
    EXPECT_FALSE(readSpeedTable(dir.filePath("gone.ini")).has_value());
    EXPECT_FALSE(readSpeedTable(dir.path()).has_value());

    const std::optional<SpeedTable> shipped =
        readSpeedTable(QDir(TESSARO_DATA_DIR).filePath("KEB_inner.ini"));
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->rows.size(), 25u);
}

// Only the start is read, so a table followed by a gigabyte costs what the table costs.
TEST(SpeedTableRead, AHugeOrOddFileCostsNoMoreThanASmallOne) {
    QTemporaryDir dir;
    makeOddDataFiles(dir.path(), "KEB_inner.ini");
    QElapsedTimer timer;
    timer.start();
    const std::optional<SpeedTable> huge = readSpeedTable(dir.filePath("huge.ini"));
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(huge->rows.size(), 25u);
    EXPECT_FALSE(readSpeedTable(dir.filePath("fifo.ini")).has_value());
    EXPECT_FALSE(readSpeedTable(dir.filePath("zero.ini")).has_value());
    EXPECT_LT(timer.elapsed(), 2000);
}
