/*
 * Tests LineChart with its series and labels by the order of their points and by pixels counted in
 * a grab of the widget. Points are kept sorted by x, with equal x left in the order added, and
 * each point's colour paints the segment ending at it. Labels are found by name, start hidden, and
 * once shown paint in the quarter their alignment names.
 */
#include "platform/LineChart.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

std::vector<double> xsOf(const LineSeries& series) {
    std::vector<double> xs;
    for (const auto& p : series.points())
        xs.push_back(p.x);
    return xs;
}

// Each channel may differ by up to 59, which lets pixels blended at a line's edge count while pure
// blue, red and green stay apart, as any two differ by 255 in some channel.
bool isNear(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) < 60 &&
           std::abs(qGreen(pixel) - colour.green()) < 60 &&
           std::abs(qBlue(pixel) - colour.blue()) < 60;
}

// Columns holding the colour in the given image row.
std::vector<int> columnsOf(const QImage& image, int row, const QColor& colour) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (isNear(image.pixel(x, row), colour))
            columns.push_back(x);
    return columns;
}

// QRect's bottom() and right() are inclusive, so the loops cover every pixel of the area.
int countOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isNear(image.pixel(x, y), colour);
    return count;
}

} // namespace

TEST(LineChart, KeepsPointsInAscendingXWithEqualXInTheOrderAdded) {
    const struct {
        const char* what;
        std::vector<double> added;
        std::vector<double> kept;
    } cases[] = {
        {"ascending", {0, 100, 200}, {0, 100, 200}},
        {"descending", {2300, 2200, 1150}, {1150, 2200, 2300}},
        {"mixed", {5, -1, 3, 0}, {-1, 0, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineChart chart;
        LineSeries& series = chart.addSeries("s", "S", Qt::blue, true);
        for (const double x : c.added)
            series.addXY(x, 0, QString(), Qt::blue);
        EXPECT_EQ(series.count(), int(c.kept.size()));
        EXPECT_EQ(xsOf(series), c.kept);
        series.clear();
        EXPECT_EQ(series.count(), 0);
    }

    // Two points at the same x = 7 keep the order added, so "bottom" stays first and "top" second,
    // making a vertical segment.
    LineChart chart;
    LineSeries& vertical = chart.addSeries("v", "V", Qt::red, true);
    vertical.addXY(7, 0, "bottom", Qt::red);
    vertical.addXY(7, 110, "top", Qt::red);
    EXPECT_EQ(vertical.points()[0].label, "bottom");
    EXPECT_EQ(vertical.points()[1].label, "top");
}

TEST(LineChart, FindsSeriesAndLabelsByNameAndAddsLabelsHidden) {
    LineChart chart;
    LineSeries& a = chart.addSeries("a", "A", Qt::blue, true);
    ChartLabel& note = chart.addLabel("note", "Note", Qt::red, Qt::AlignTop | Qt::AlignLeft);
    EXPECT_EQ(chart.findSeries("a"), &a);
    EXPECT_EQ(chart.findSeries("b"), nullptr);
    EXPECT_EQ(chart.findLabel("note"), &note);
    EXPECT_EQ(chart.findLabel("a"), nullptr);
    EXPECT_FALSE(note.isVisible());
    note.setVisible(true);
    EXPECT_TRUE(note.isVisible());
}

TEST(LineChart, ThePointsColourDrawsTheSegmentLeadingToIt) {
    LineChart chart;
    chart.resize(300, 200);
    // A horizontal line at mid height: blue up to x = 1, red from there to x = 2.
    LineSeries& line = chart.addSeries("line", "Line", Qt::black, false);
    // The green first point has no segment leading to it, so no green should appear on the line's
    // row.
    line.addXY(0, 1, QString(), Qt::green);
    line.addXY(1, 1, QString(), Qt::blue);
    line.addXY(2, 1, QString(), Qt::red);
    // The span runs from 0 to 2 on both axes, so the line at y = 1 lies halfway through the data's
    // height.
    LineSeries& span = chart.addSeries("span", "Span", Qt::white, false);
    span.addXY(0, 0, QString(), Qt::white);
    span.addXY(2, 2, QString(), Qt::white);
    const QImage image = chart.grab().toImage();

    int row = -1;
    for (int y = 0; y < image.height() && row < 0; ++y)
        if (columnsOf(image, y, Qt::blue).size() > 50)
            row = y;
    ASSERT_GE(row, 0) << "no blue line";
    const auto blue = columnsOf(image, row, Qt::blue);
    const auto red = columnsOf(image, row, Qt::red);
    ASSERT_GT(red.size(), 50u);
    // Blue must end at most two columns past where red starts, and the halves from x = 0 to 1 and
    // from 1 to 2 must match in length within 6 columns.
    EXPECT_LT(blue.back(), red.front() + 3);
    EXPECT_NEAR(double(blue.size()), double(red.size()), 6);
    EXPECT_TRUE(columnsOf(image, row, Qt::green).empty());
}

TEST(LineChart, DrawsAVisibleLabelInItsCornerOfThePlot) {
    const struct {
        const char* what;
        Qt::Alignment corner;
        bool visible;
        bool right;
        bool low;
    } cases[] = {
        {"hidden", Qt::AlignBottom | Qt::AlignRight, false, true, true},
        {"bottom right", Qt::AlignBottom | Qt::AlignRight, true, true, true},
        {"top left", Qt::AlignTop | Qt::AlignLeft, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineChart chart;
        chart.resize(400, 300);
        LineSeries& series = chart.addSeries("s", "S", Qt::black, false);
        series.addXY(0, 0, QString(), Qt::black);
        series.addXY(1, 1, QString(), Qt::black);
        chart.addLabel("over", "OVER CAPACITY", Qt::red, c.corner).setVisible(c.visible);
        const QImage image = chart.grab().toImage();

        // The image splits into quarters; the label's red must show, as over 20 pixels, in the
        // aligned quarter only when visible, and never in the diagonally opposite one, where the
        // black series adds no red.
        const int w = image.width() / 2;
        const int h = image.height() / 2;
        const QRect expected(c.right ? w : 0, c.low ? h : 0, w, h);
        const QRect opposite(c.right ? 0 : w, c.low ? 0 : h, w, h);
        EXPECT_EQ(countOf(image, expected, Qt::red) > 20, c.visible);
        EXPECT_EQ(countOf(image, opposite, Qt::red), 0);
    }
}
