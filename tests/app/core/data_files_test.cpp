// The data files shipped beside the programs: counts, layouts and the shape of the curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Joins a file name to the data folder that the TESSARO_DATA_DIR macro names at compile time.
std::string dataPath(const std::string& name) {
    return std::string(TESSARO_DATA_DIR) + "/" + name;
}

// Splits a file into its white-space separated tokens; a file that does not open fails the test
// and yields no tokens.
std::vector<std::string> tokens(const std::string& name) {
    std::ifstream in(dataPath(name));
    EXPECT_TRUE(in.is_open()) << name;
    std::vector<std::string> result;
    for (std::string t; in >> t;)
        result.push_back(t);
    return result;
}

// True only for a non-empty run of decimal digits, so a sign, a decimal point or an exponent makes
// a token not whole; the unsigned char cast keeps isdigit defined for bytes above 127.
bool isWhole(const std::string& t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
}

struct Point {
    double flow;
    double speed;
};

// A curve file: pairs of a whole-number flow and a speed (whole numbers too when asked).
std::vector<Point> readCurve(const std::string& name, bool wholeSpeeds) {
    const auto t = tokens(name);
    // An odd count means the last flow has no speed; the loop below then drops that flow.
    EXPECT_EQ(t.size() % 2, 0u) << name;
    std::vector<Point> points;
    // Stopping at i + 1 < size skips a trailing unpaired token, so 5 tokens give 2 points.
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        EXPECT_TRUE(isWhole(t[i])) << name << " flow " << t[i];
        EXPECT_TRUE(!wholeSpeeds || isWhole(t[i + 1])) << name << " speed " << t[i + 1];
        // stod still parses tokens that failed the checks above, as far as they start with a
        // number; a token with no numeric start throws and so fails the test.
        points.push_back({std::stod(t[i]), std::stod(t[i + 1])});
    }
    return points;
}

// A speed table: the count n, then n + 1 pairs; pair 0 holds m.
struct SpeedTable {
    int n = 0;
    std::vector<Point> rows; // rows[0] holds m
};

SpeedTable readTable(const std::string& name) {
    const auto t = tokens(name);
    SpeedTable table;
    // A missing or empty file gives n 0 and no rows, which the caller's size assertion then
    // reports.
    if (t.empty())
        return table;
    table.n = std::stoi(t[0]);
    // One count token plus n + 1 pairs, so n 3 needs 9 tokens.
    EXPECT_EQ(t.size(), size_t(2 * table.n + 3)) << name;
    for (size_t i = 1; i + 1 < t.size(); i += 2)
        table.rows.push_back({std::stod(t[i]), std::stod(t[i + 1])});
    return table;
}

// One stretch of a curve: flow rises from index first up to capacity, then falls back to index
// last as traffic congests.
struct Branch {
    const char* file;
    int first;    // flow 0
    int capacity; // index of the capacity point
    int last;     // end of the congested branch
    double capacityFlow;
};

} // namespace

TEST(DataFiles, CurveFilesHoldTheirPairCounts) {
    EXPECT_EQ(readCurve("KEB_Pflow.ini", true).size(), 32u);
    EXPECT_EQ(readCurve("KEB_Nflow.ini", false).size(), 55u);
}

TEST(DataFiles, CurveBranchesRiseToCapacityAndFallBackWhenCongested) {
    // KEB_Nflow.ini holds two curves back to back, indices 0 to 24 and 25 to 54.
    const Branch branches[] = {
        {"KEB_Pflow.ini", 0, 23, 31, 2300},
        {"KEB_Nflow.ini", 0, 17, 24, 1650},
        {"KEB_Nflow.ini", 25, 45, 54, 2000},
    };
    for (const auto& b : branches) {
        SCOPED_TRACE(std::string(b.file) + " from " + std::to_string(b.first));
        // Only KEB_Pflow.ini must hold whole speeds; KEB_Nflow.ini may hold decimal ones.
        const auto p = readCurve(b.file, std::string(b.file) == "KEB_Pflow.ini");
        // Index last must exist before any point of the branch is read.
        ASSERT_GT(p.size(), size_t(b.last));
        EXPECT_EQ(p[b.first].flow, 0);
        EXPECT_EQ(p[b.capacity].flow, b.capacityFlow);
        // The speed at flow 0 is at least 95, and the speed at capacity below 65.
        EXPECT_GE(p[b.first].speed, 95);
        EXPECT_LT(p[b.capacity].speed, 65);
        // Up to capacity each flow is strictly higher, and each speed no higher, than the previous
        // point's.
        for (int i = b.first + 1; i <= b.capacity; ++i) {
            EXPECT_GT(p[i].flow, p[i - 1].flow) << i;
            EXPECT_LE(p[i].speed, p[i - 1].speed) << i;
        }
        // Past capacity flow and speed both strictly drop: the congested branch.
        for (int i = b.capacity + 1; i <= b.last; ++i) {
            EXPECT_LT(p[i].flow, p[i - 1].flow) << i;
            EXPECT_LT(p[i].speed, p[i - 1].speed) << i;
        }
    }
}

TEST(DataFiles, SpeedTablesAscendToCapacityAndAgreeWithTheirCurve) {
    struct Case {
        const char* table;
        double capacity;
        const char* curve;
        int curveStart;    // the curve's point at flow 0
        int curveCapacity; // its capacity point
    };
    const Case cases[] = {
        {"KEB_inner.ini", 2300, "KEB_Pflow.ini", 0, 23},
        {"KEB_avs1.ini", 2300, "KEB_Pflow.ini", 0, 23},
        {"KEB_avs2.ini", 1650, "KEB_Nflow.ini", 0, 17},
        {"KEB_avs3.ini", 2000, "KEB_Nflow.ini", 25, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const auto table = readTable(c.table);
        ASSERT_EQ(table.rows.size(), size_t(table.n + 1));
        // The first pair's flow holds m, the row at the top of the uncongested part; rows 1 to m
        // are the points checked here.
        const int m = int(table.rows[0].flow);
        ASSERT_GE(m, 2);
        ASSERT_LE(m, table.n);
        // Starts at row 2 so that row 1 is the first one compared; row 0 holds m and is no point.
        for (int i = 2; i <= m; ++i) {
            EXPECT_GT(table.rows[i].flow, table.rows[i - 1].flow) << i;
            EXPECT_LE(table.rows[i].speed, table.rows[i - 1].speed) << i;
        }
        // Row m lies at capacity or at most 2 percent above it, for 2300 anywhere from 2300 to
        // 2346.
        EXPECT_GE(table.rows[m].flow, c.capacity);
        EXPECT_LE(table.rows[m].flow, c.capacity * 1.02);

        const auto curve = readCurve(c.curve, false);
        ASSERT_GT(curve.size(), size_t(c.curveCapacity));
        // Some row from 1 to m must sit exactly at capacity; its speed, and row 1's speed, must
        // match the curve's capacity and zero-flow speeds within half a unit.
        const auto atCapacity = std::find_if(table.rows.begin() + 1, table.rows.begin() + m + 1,
                                             [&](const Point& r) { return r.flow == c.capacity; });
        ASSERT_NE(atCapacity, table.rows.begin() + m + 1);
        EXPECT_NEAR(atCapacity->speed, curve[c.curveCapacity].speed, 0.5);
        EXPECT_NEAR(table.rows[1].speed, curve[c.curveStart].speed, 0.5);
    }
}

TEST(DataFiles, PicturesHaveTheirFormatAndSize) {
    struct Case {
        const char* file;
        const char* magic;
        int width;
        int height;
    };
    const Case cases[] = {
        {"Merge.bmp", "BM", 600, 320},
        {"Diverge.bmp", "BM", 600, 320},
        {"ZEB.gif", "GIF8", 612, 300},
        {"zeb_logo_s.gif", "GIF8", 29, 25},
    };
    // Reads a little-endian integer of 1 to 4 bytes at offset at, taking the highest byte first;
    // bytes 0x58 0x02 give 600, and the int32 cast turns a 4-byte value with its top bit set
    // negative.
    auto le = [](const std::string& b, size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | uint8_t(b[at + i]);
        return int(int32_t(v));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(dataPath(c.file), std::ios::binary);
        // 54 bytes cover a BMP's file header and info header; a GIF needs only its first 10.
        std::string head(54, '\0');
        ASSERT_TRUE(in.read(head.data(), head.size()));
        // rfind at position 0 works as a starts-with test.
        ASSERT_EQ(head.rfind(c.magic, 0), 0u);
        if (head[0] == 'B') {
            EXPECT_EQ(le(head, 18, 4), c.width);
            // A BMP height is negative for a bottom-up picture's mirror, the top-down layout, so
            // only its magnitude is checked.
            EXPECT_EQ(std::abs(le(head, 22, 4)), c.height);
            EXPECT_EQ(le(head, 28, 2), 24); // bits per pixel
        } else {
            // A GIF's logical screen width and height are 16-bit fields at offsets 6 and 8.
            EXPECT_EQ(le(head, 6, 2), c.width);
            EXPECT_EQ(le(head, 8, 2), c.height);
        }
    }
}

TEST(DataFiles, RecentProjectsFileStartsEmpty) {
    // An empty or white-space-only file yields no tokens.
    EXPECT_TRUE(tokens("kebfile.ini").empty());
}
