#include "app/core/SpeedTable.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A file that cannot be opened is told apart from one that gives no usable rows, so that only the
// first is reported by the window.
TEST(SpeedTableRead, AFileThatCannotBeOpenedGivesNoTable) {
    QTemporaryDir dir;
    EXPECT_FALSE(ReadSpeedTable("").has_value());
    EXPECT_FALSE(ReadSpeedTable(dir.filePath("gone.ini")).has_value());
    EXPECT_FALSE(ReadSpeedTable(dir.path()).has_value());

    const std::optional<SpeedTable> shipped =
        ReadSpeedTable(QDir(TESSARO_DATA_DIR).filePath("KEB_inner.ini"));
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->rows.size(), 25u);
}
