/*
 * Checks what OnRampChart::draw puts into a LineChart for a flow qe against the flow–speed curve
 * from the data directory. It covers the points, colours, legend flags and titles of eight named
 * series, the overflow label and the rendered pixels. A Snapshot copies every series' points with
 * their colours into plain vectors, so two draws can be compared with ==. The pixel helpers scan a
 * grabbed image for its reddest column and its red pixel count. Several tests draw into one chart
 * again and again, so they also check that each draw replaces the series rather than adding to
 * them.
 */
#include "onramp/ui/OnRampChart.h"

#include "app/core/Edition.h"
#include "platform/LineChart.h"
#include "support/ScopedEdition.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

using platform::LineChart;
using platform::LineSeries;

namespace {

// Series9 is the flow marker; this order fixes the row order of a Snapshot and of the expected
// point counts in the first test.
const char* const allSeries[] = {"Series2", "Series3", "Series4", "Series5",
                                 "Series6", "Series7", "Series8", "Series9"};

FlowSpeedCurve shippedCurve() {
    // The data-directory macro must expand to a string literal, since it is joined to the file
    // name by literal concatenation; the file is read again on every call.
    return readFlowSpeedCurve(TESSARO_DATA_DIR "/KEB_Pflow.ini");
}

using Snapshot = std::vector<std::vector<std::tuple<double, double, QRgb>>>;

// Builds one row per name in allSeries, each point as (x, y, RGB); every named series must exist,
// because findSeries' result is dereferenced.
Snapshot snapshot(const LineChart& chart) {
    Snapshot result;
    for (const char* name : allSeries) {
        result.emplace_back();
        for (const auto& p : chart.findSeries(name)->points())
            result.back().emplace_back(p.x, p.y, p.colour.rgb());
    }
    return result;
}

bool overflowShown(const LineChart& chart) {
    return chart.findLabel("lab_overflow")->isVisible();
}

const LineSeries& marker(const LineChart& chart) {
    return *chart.findSeries("Series9");
}

// A strict band: (255, 0, 0) counts, while (220, 100, 100) does not, because its green is 90 or
// more.
bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The column with the most red pixels and how many it has.
std::pair<int, int> reddestColumn(const QImage& image) {
    // Starting from {-1, 0}, an image without red pixels returns {-1, 0}; on a tie the leftmost
    // column stays, as only a strictly larger count replaces the best.
    std::pair<int, int> best{-1, 0};
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += isRed(image.pixel(x, y));
        if (count > best.second)
            best = {x, count};
    }
    return best;
}

// Counts red pixels anywhere, so red text is found even where no column is tall.
int redCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isRed(image.pixel(x, y));
    return count;
}

// At the on-ramp window's chart size.
QImage rendered(LineChart& chart, float qe) {
    // The size is set before drawing so every render has the same size and their columns can be
    // compared.
    chart.resize(329, 250);
    OnRampChart::draw(chart, shippedCurve(), qe);
    return chart.grab().toImage();
}

QImage rendered(float qe) {
    LineChart chart;
    return rendered(chart, qe);
}

} // namespace

TEST(OnRampChart, RedrawingKeepsEverySeriesAsAfterTheFirstDraw) {
    const FlowSpeedCurve curve = shippedCurve();
    LineChart chart;
    OnRampChart::draw(chart, curve, 0);
    const Snapshot first = snapshot(chart);
    // Series2 and Series3 share the capacity point, so their 24 and 9 points cover curve points
    // 0–23 and 23–31; the marker has its 2 points at qe 0.
    const int counts[] = {24, 9, 3, 3, 3, 3, 3, 2};
    for (std::size_t i = 0; i < std::size(allSeries); ++i)
        EXPECT_EQ(int(first[i].size()), counts[i]) << allSeries[i];

    // The flows i*37 % 2600 fall on both sides of 2300: i = 62 gives 2294 (marker drawn) and i =
    // 63 gives 2331 (over capacity). At most 2 marker points after each draw shows the marker is
    // not appended to.
    for (int i = 0; i < 100; ++i) {
        OnRampChart::draw(chart, curve, float(i * 37 % 2600));
        EXPECT_LE(marker(chart).count(), 2);
    }
    OnRampChart::draw(chart, curve, 0);
    EXPECT_EQ(snapshot(chart), first);
}

TEST(OnRampChart, CurveSplitsAtCapacityAndSeriesKeepTheirColours) {
    const FlowSpeedCurve curve = shippedCurve();
    LineChart chart;
    OnRampChart::draw(chart, curve, 1000);

    const LineSeries& upTo = *chart.findSeries("Series2");
    for (int i = 0; i <= 23; ++i) {
        EXPECT_EQ(upTo.points()[i].x, curve.x[i]);
        EXPECT_EQ(upTo.points()[i].y, curve.y[i]);
    }
    // Beyond capacity the flows fall, so the series holds the points in reverse.
    const LineSeries& beyond = *chart.findSeries("Series3");
    for (int i = 23; i <= 31; ++i) {
        // With the reversed index, i = 31 lands at position 0 and i = 23, the capacity point, at
        // position 8.
        EXPECT_EQ(beyond.points()[31 - i].x, curve.x[i]);
        EXPECT_EQ(beyond.points()[31 - i].y, curve.y[i]);
    }

    // Only Series2, Series3 and the marker Series9 are in the legend, and every point of a series
    // must carry that series' colour.
    const struct {
        const char* name;
        QColor colour;
        bool inLegend;
    } series[] = {
        {"Series2", QColor(0, 0, 255), true},    {"Series3", QColor(0, 255, 0), true},
        {"Series4", QColor(0, 0, 0), false},     {"Series5", QColor(128, 0, 0), false},
        {"Series6", QColor(0, 128, 0), false},   {"Series7", QColor(128, 128, 0), false},
        {"Series8", QColor(0, 128, 128), false}, {"Series9", QColor(255, 0, 0), true},
    };
    for (const auto& s : series) {
        SCOPED_TRACE(s.name);
        const LineSeries& found = *chart.findSeries(s.name);
        EXPECT_EQ(found.inLegend(), s.inLegend);
        for (const auto& p : found.points())
            EXPECT_EQ(p.colour, s.colour);
    }
}

TEST(OnRampChart, MarksTheFlowBelowCapacityAndShowsTheTextFromCapacityOn) {
    // nextafter(2300f, 0) is the largest float below 2300 and still gets the marker, while 2300
    // itself already shows the text. Capacity is therefore decided on the float flow, with 2300 as
    // the first over value.
    const struct {
        float qe;
        bool over;
    } cases[] = {
        {0, false},   {1500, false},     {2299, false}, {std::nextafter(2300.0f, 0.0f), false},
        {2300, true}, {2300.001f, true}, {2500, true},
    };
    // One chart serves all cases in rising order, so a marker left from a lower flow would show up
    // as a count above 0 at 2300 and beyond.
    LineChart chart;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qe);
        OnRampChart::draw(chart, shippedCurve(), c.qe);
        EXPECT_EQ(overflowShown(chart), c.over);
        if (c.over) {
            EXPECT_EQ(marker(chart).count(), 0);
            continue;
        }
        ASSERT_EQ(marker(chart).count(), 2);
        const auto& points = marker(chart).points();
        // float to double is exact, so the marker's x must be the flow itself; the line runs from
        // y = 0 to y = 110.
        EXPECT_EQ(points[0].x, double(c.qe));
        EXPECT_EQ(points[1].x, double(c.qe));
        EXPECT_EQ(points[0].y, 0);
        EXPECT_EQ(points[1].y, 110);
    }
}

TEST(OnRampChart, TextsFollowTheEdition) {
    const struct {
        Edition edition;
        const char* curve;
        const char* overflow;
        const char* marker;
    } cases[] = {
        {Edition::Chinese, "內車道", "超過容量", "流率"},
        {Edition::English, "Inner Lane", "Over-Capacity", "Flow Rate"},
    };
    for (const auto& c : cases) {
        // Each edition holds for one pass of the loop and gets a new chart; the over-capacity
        // series title and the label share one text.
        const ScopedEdition edition(c.edition);
        LineChart chart;
        OnRampChart::draw(chart, shippedCurve(), 0);
        EXPECT_EQ(chart.findSeries("Series2")->title(), QString::fromUtf8(c.curve));
        EXPECT_EQ(chart.findSeries("Series3")->title(), QString::fromUtf8(c.overflow));
        EXPECT_EQ(chart.findSeries("Series9")->title(), QString::fromUtf8(c.marker));
        EXPECT_EQ(chart.findLabel("lab_overflow")->text(), QString::fromUtf8(c.overflow));
    }
}

TEST(OnRampChart, MissingCurveStillDrawsBoundariesAndMarker) {
    LineChart chart;
    // An empty path gives no curve to read, yet Series2 still gets its 24 points, Series4 its 3
    // and the marker its 2.
    OnRampChart::draw(chart, readFlowSpeedCurve(QString()), 1500);
    EXPECT_EQ(chart.findSeries("Series2")->count(), 24);
    EXPECT_EQ(chart.findSeries("Series4")->count(), 3);
    EXPECT_EQ(marker(chart).count(), 2);
}

TEST(OnRampChart, RendersTheMarkerAsAVerticalRedLineAtTheFlow) {
    // At flows 0, 750 and 1500 the reddest column must be over 100 pixels tall and move right as
    // the flow grows. 750 must lie within 2 pixels of halfway: with columns 50 and 250 at 0 and
    // 1500, it must be 148 to 152.
    const auto [at0, height0] = reddestColumn(rendered(0));
    const auto [at750, height750] = reddestColumn(rendered(750));
    const auto [at1500, height1500] = reddestColumn(rendered(1500));
    for (const int height : {height0, height750, height1500})
        EXPECT_GT(height, 100);
    EXPECT_GT(at1500, at750);
    EXPECT_GT(at750, at0);
    EXPECT_NEAR(at750 - at0, (at1500 - at0) / 2.0, 2);

    // Over capacity nothing tall is red, but the text is.
    LineChart chart;
    // Keeping the chart lets the label be hidden and the same drawing grabbed again. More than 20
    // extra red pixels are then the overflow text, and no column reaches 30 red pixels.
    const QImage withText = rendered(chart, 2400);
    chart.findLabel("lab_overflow")->setVisible(false);
    const QImage withoutText = chart.grab().toImage();
    EXPECT_LT(reddestColumn(withText).second, 30);
    EXPECT_GT(redCount(withText), redCount(withoutText) + 20);
}
