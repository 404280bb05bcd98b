/*
 * Paints a line chart widget. The chart owns its series and corner labels, and they ask it to
 * repaint when they change. Each paint lays everything out anew from the widget's size, its font
 * and the data, then draws grid and frame, texts, series, legend and labels in that order, so that
 * each layer covers the ones before it. A series keeps its points sorted by x, and a point with a
 * coordinate that is not finite breaks its line. Axis ticks fall on round steps chosen from the
 * room in pixels.
 */
#include "platform/LineChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Pixel sizes: the margin round the widget, the gap between a mark and its text, a tick's length,
// and a legend sample's length with the space between legend entries.
constexpr int kMargin = 4;
constexpr int kGap = 3;
constexpr int kTickLength = 3;
constexpr int kLegendSample = 18;
constexpr int kLegendSpacing = 14;
constexpr double kLineWidth = 1.6;

const QColor inkColour(32, 32, 32);
const QColor frameColour(112, 112, 112);
const QColor gridColour(226, 226, 226);

// An axis spans exactly the data, so a point at the smallest value sits on the axis line.
struct Scale {
    // Starts with min above max, and stays so until a finite value comes. settle() tells an empty
    // scale by this.
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    void include(double value) {
        // NaN and infinities take no part in the range, so one bad point cannot stretch an axis
        // without end.
        if (!std::isfinite(value))
            return;
        min = std::min(min, value);
        max = std::max(max, value);
    }
    void settle() {
        // With no finite data, the scale is 0 to 1. With one value v, it is v - 1 to v + 1. Either
        // way max > min, and Plot::at never divides by zero.
        if (min > max) {
            min = 0;
            max = 1;
        } else if (min == max) {
            min -= 1;
            max += 1;
        }
    }
};

struct Ticks {
    std::vector<double> values;
    int decimals = 0;
};

// Round steps (1, 2 or 5 times a power of ten), the finest that keeps ticks `spacing` pixels apart.
Ticks ticksFor(const Scale& scale, double pixels, double spacing) {
    // Data units per `spacing` pixels. For a range of 0 to 37 over 300 pixels with a spacing of
    // 24, wanted is 2.96 and the power is 1. Steps 1 and 2 fall short, so the step is 5.
    const double wanted = (scale.max - scale.min) * spacing / std::max(pixels, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    // Wanted lies below ten times its power, so this is only the step when rounding in log10 makes
    // all three multiples fall short.
    double step = 10 * power;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= wanted) {
            step = multiple * power;
            break;
        }
    }
    Ticks ticks;
    // Enough decimals to show the step: 0.5 gives 1, 0.01 gives 2, and 20 gives 0. The small
    // addition keeps a logarithm computed just under a whole number, such as -2.0000001 for 0.01,
    // from adding a decimal.
    ticks.decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    // Ticks are whole multiples of the step, counted by integer k so that no error adds up. The
    // slack keeps an end that lies on a multiple: for 0 to 37 with step 5, the ticks are 0, 5, …
    // 35.
    const double slack = step * 1e-9;
    for (auto k = std::llround(std::ceil((scale.min - slack) / step));
         k * step <= scale.max + slack; ++k)
        ticks.values.push_back(double(k) * step);
    return ticks;
}

QString tickText(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

struct Plot {
    QRectF area;
    Scale x;
    Scale y;

    // Data to pixels: x.min falls on the area's left, and y grows upward from the area's bottom.
    QPointF at(double vx, double vy) const {
        return {area.left() + (vx - x.min) / (x.max - x.min) * area.width(),
                area.bottom() - (vy - y.min) / (y.max - y.min) * area.height()};
    }
};

using LegendRow = std::vector<const LineSeries*>;

int legendEntryWidth(const LineSeries& series, const QFontMetrics& metrics) {
    return kLegendSample + kGap + metrics.horizontalAdvance(series.title());
}

int legendRowWidth(const LegendRow& row, const QFontMetrics& metrics) {
    int width = 0;
    for (const auto* series : row)
        width += legendEntryWidth(*series, metrics);
    // Spacing goes between entries only, not after the last.
    return width + kLegendSpacing * std::max(0, int(row.size()) - 1);
}

// Legend entries wrap into centred rows when the chart is too narrow for one.
std::vector<LegendRow> legendRows(const std::vector<std::unique_ptr<LineSeries>>& series,
                                  const QFontMetrics& metrics, int width) {
    std::vector<LegendRow> rows;
    for (const auto& s : series) {
        if (!s->inLegend())
            continue;
        if (rows.empty())
            rows.emplace_back();
        // A series joins the last row when the row with it still fits. A row's first entry always
        // stays, even when it alone is wider than the chart. Series left out of the legend take no
        // place.
        LegendRow candidate = rows.back();
        candidate.push_back(s.get());
        if (rows.back().empty() || legendRowWidth(candidate, metrics) <= width)
            rows.back() = candidate;
        else
            rows.push_back({s.get()});
    }
    return rows;
}

// Where everything goes, from the widget's size, its font and what it holds.
struct Layout {
    Plot plot;
    Ticks xTicks;
    Ticks yTicks;
    std::vector<LegendRow> legend;
    int legendTop = 0;
    // The foot spans the widget's whole width, while the bottom title spans the plot's.
    QRect foot;
    QRect bottomTitle; // over the plot's width
    QPointF leftTitleCentre;
};

Layout layOut(QSize size, const QFontMetrics& metrics,
              const std::vector<std::unique_ptr<LineSeries>>& series, bool hasFoot,
              bool hasBottomTitle, bool hasLeftTitle) {
    Layout layout;
    const int line = metrics.height();

    // Below the plot, from the bottom up: foot text, legend, axis title, tick labels.
    int bottom = size.height() - kMargin;
    // The foot's place is set even without a foot text, but only a text takes room from the plot.
    layout.foot = QRect(0, bottom - line, size.width(), line);
    if (hasFoot)
        bottom -= line + kGap;
    layout.legend = legendRows(series, metrics, size.width() - 2 * kMargin);
    // One line per legend row, stacked above whatever lies below.
    layout.legendTop = bottom - int(layout.legend.size()) * line;
    if (!layout.legend.empty())
        bottom = layout.legendTop - kGap;
    layout.bottomTitle = QRect(0, bottom - line, size.width(), line);
    if (hasBottomTitle)
        bottom -= line;
    // Under the plot: a line for the x tick labels, the ticks themselves, and one pixel.
    const int plotBottom = bottom - line - kTickLength - 1;
    // Half a line above the plot, because the top y label is centred on its tick and would
    // otherwise be cut.
    const int plotTop = kMargin + line / 2;

    Plot& plot = layout.plot;
    // Every series counts toward the axes, shown in the legend or not.
    for (const auto& s : series) {
        for (const auto& p : s->points()) {
            plot.x.include(p.x);
            plot.y.include(p.y);
        }
    }
    plot.x.settle();
    plot.y.settle();

    // Y ticks must come first: their labels' width fixes where the plot starts, and so its width
    // and the x ticks. Y labels stay at least a line and four pixels apart.
    layout.yTicks = ticksFor(plot.y, plotBottom - plotTop, line + 4);
    int yLabelWidth = 0;
    for (const double v : layout.yTicks.values)
        yLabelWidth =
            std::max(yLabelWidth, metrics.horizontalAdvance(tickText(v, layout.yTicks.decimals)));
    const int plotLeft =
        kMargin + (hasLeftTitle ? line + kGap : 0) + yLabelWidth + kGap + kTickLength;
    // The x ticks are not known yet, so the ends of the range, without decimals, stand for the
    // widest label. Half of it is kept free on the right, where the last label is centred on the
    // edge.
    const int widestX = std::max(metrics.horizontalAdvance(tickText(plot.x.min, 0)),
                                 metrics.horizontalAdvance(tickText(plot.x.max, 0)));
    const int plotRight = size.width() - kMargin - widestX / 2;
    plot.area = QRectF(plotLeft, plotTop, plotRight - plotLeft, plotBottom - plotTop);
    // X ticks are spaced by the widest label and 12 pixels, so that labels do not touch.
    layout.xTicks = ticksFor(plot.x, plot.area.width(), widestX + 12);

    layout.bottomTitle.setLeft(plotLeft);
    layout.bottomTitle.setRight(plotRight);
    layout.leftTitleCentre = QPointF(kMargin + line / 2.0, plot.area.center().y());
    return layout;
}

// Grid and frame go first, so that every series lies on top of them, a line on an axis too.
void drawGridAndFrame(QPainter& painter, const Layout& layout) {
    const Plot& plot = layout.plot;
    painter.setPen(QPen(gridColour, 1));
    for (const double v : layout.xTicks.values)
        painter.drawLine(plot.at(v, plot.y.min), plot.at(v, plot.y.max));
    for (const double v : layout.yTicks.values)
        painter.drawLine(plot.at(plot.x.min, v), plot.at(plot.x.max, v));
    painter.setPen(QPen(frameColour, 1));
    // The frame goes over the grid, so grid lines do not show on the border.
    painter.drawRect(plot.area);
    for (const double v : layout.xTicks.values) {
        const QPointF at = plot.at(v, plot.y.min);
        painter.drawLine(at, at + QPointF(0, kTickLength));
    }
    for (const double v : layout.yTicks.values) {
        const QPointF at = plot.at(plot.x.min, v);
        painter.drawLine(at, at - QPointF(kTickLength, 0));
    }
}

void drawTexts(QPainter& painter, const Layout& layout, const QString& foot,
               const QString& bottomTitle, const QString& leftTitle) {
    const Plot& plot = layout.plot;
    const double line = layout.foot.height();
    painter.setPen(inkColour);
    for (const double v : layout.xTicks.values) {
        const QPointF at = plot.at(v, plot.y.min) + QPointF(0, kTickLength + 1);
        // Each x label is centred under its tick in a box 100 pixels wide.
        painter.drawText(QRectF(at.x() - 50, at.y(), 100, line), Qt::AlignHCenter | Qt::AlignTop,
                         tickText(v, layout.xTicks.decimals));
    }
    for (const double v : layout.yTicks.values) {
        const QPointF at = plot.at(plot.x.min, v) - QPointF(kTickLength + kGap, 0);
        // Y labels end a gap left of the tick mark, right-aligned and centred on the tick's
        // height.
        painter.drawText(QRectF(0, at.y() - line / 2, at.x(), line),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(v, layout.yTicks.decimals));
    }
    painter.drawText(layout.bottomTitle, Qt::AlignCenter, bottomTitle);
    painter.drawText(layout.foot, Qt::AlignCenter, foot);
    painter.save();
    painter.translate(layout.leftTitleCentre);
    // Turned a quarter to read from the bottom up and centred beside the plot's middle. Its box is
    // twice the plot's height, so a long title is not cut at the plot's ends.
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.area.height(), -line / 2, 2 * plot.area.height(), line),
                     Qt::AlignCenter, leftTitle);
    painter.restore();
}

void drawSeries(QPainter& painter, const Plot& plot, const LineSeries& series) {
    // Runs of one colour go out as one polyline, so that thick lines join cleanly at bends.
    QPolygonF run;
    QColor runColour;
    auto flush = [&] {
        if (run.size() > 1) {
            painter.setPen(QPen(runColour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(run);
        }
        run.clear();
    };
    for (const auto& point : series.points()) {
        // A point that is not finite ends the line drawn so far, and the next point starts a new
        // one.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            flush();
            continue;
        }
        // At a change of colour, the run so far is drawn and the new run starts from its last
        // point, so the line has no gap. With colours A, A, B, the points p1 to p2 are drawn in A
        // and p2 to p3 in B.
        if (!run.isEmpty() && point.colour != runColour) {
            const QPointF last = run.back();
            flush();
            run << last;
        }
        // Lines take each point's own colour. The series' colour is used only for its legend
        // sample.
        runColour = point.colour;
        run << plot.at(point.x, point.y);
    }
    flush();
}

void drawLegend(QPainter& painter, const Layout& layout, const QFontMetrics& metrics, int width) {
    const int line = metrics.height();
    for (std::size_t r = 0; r < layout.legend.size(); ++r) {
        const LegendRow& row = layout.legend[r];
        // Each row is centred in the widget. A single entry wider than the widget starts at a
        // negative x.
        int x = (width - legendRowWidth(row, metrics)) / 2;
        const int top = layout.legendTop + int(r) * line;
        for (const auto* s : row) {
            const double middle = top + line / 2.0;
            // Flat caps keep the sample exactly kLegendSample pixels long, twice as thick as the
            // lines it stands for.
            painter.setPen(QPen(s->colour(), 2 * kLineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(x, middle), QPointF(x + kLegendSample, middle));
            painter.setPen(inkColour);
            painter.drawText(QRect(x + kLegendSample + kGap, top, width, line),
                             Qt::AlignLeft | Qt::AlignVCenter, s->title());
            x += legendEntryWidth(*s, metrics) + kLegendSpacing;
        }
    }
}

// Labels go last, on a white ground, so that no line runs through their text.
void drawLabels(QPainter& painter, const std::vector<std::unique_ptr<ChartLabel>>& labels,
                const QFont& font, const QRectF& area) {
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    // How far each corner's stack has grown, indexed by [bottom][right].
    int used[2][2] = {};
    for (const auto& label : labels) {
        if (!label->isVisible())
            continue;
        // Only the Right and Bottom flags count: a corner without AlignRight is on the left, and
        // one without AlignBottom is at the top.
        const bool right = label->corner() & Qt::AlignRight;
        const bool low = label->corner() & Qt::AlignBottom;
        const QSize size(metrics.horizontalAdvance(label->text()) + 2 * kGap, metrics.height());
        int& offset = used[low][right];
        const double x = right ? area.right() - kGap - size.width() : area.left() + kGap;
        // Labels in one corner stack away from it in the order they were added. The first
        // bottom-right label sits in that corner, and the next sits right above it.
        const double y =
            low ? area.bottom() - kGap - offset - size.height() : area.top() + kGap + offset;
        offset += size.height();
        const QRectF box(QPointF(x, y), size);
        painter.fillRect(box, Qt::white);
        painter.setPen(label->colour());
        painter.drawText(box, Qt::AlignCenter, label->text());
    }
}

} // namespace

void LineSeries::clear() {
    points_.clear();
    chart_.update();
}

void LineSeries::addXY(double x, double y, const QString& label, const QColor& colour) {
    // upper_bound puts a new point after any with the same x, so points with equal x keep the
    // order they were added and the line passes through them in that order.
    const auto at = std::upper_bound(points_.begin(), points_.end(), x,
                                     [](double value, const Point& p) { return value < p.x; });
    points_.insert(at, Point{x, y, label, colour});
    chart_.update();
}

LineSeries::LineSeries(LineChart& chart, const QString& name, const QString& title,
                       const QColor& colour, bool inLegend)
    : chart_(chart), name_(name), title_(title), colour_(colour), inLegend_(inLegend) {}

void ChartLabel::setVisible(bool visible) {
    visible_ = visible;
    chart_.update();
}

ChartLabel::ChartLabel(LineChart& chart, const QString& name, const QString& text,
                       const QColor& colour, Qt::Alignment corner)
    : chart_(chart), name_(name), text_(text), colour_(colour), corner_(corner) {}

LineChart::LineChart(QWidget* parent) : QWidget(parent) {}

void LineChart::setFootText(const QString& text) {
    footText_ = text;
    update();
}

void LineChart::setAxisTitles(const QString& bottom, const QString& left) {
    bottomTitle_ = bottom;
    leftTitle_ = left;
    update();
}

LineSeries& LineChart::addSeries(const QString& name, const QString& title, const QColor& colour,
                                 bool inLegend) {
    // Each series lives on the heap, so the reference handed back does not move when the vector
    // grows.
    series_.emplace_back(new LineSeries(*this, name, title, colour, inLegend));
    update();
    return *series_.back();
}

ChartLabel& LineChart::addLabel(const QString& name, const QString& text, const QColor& colour,
                                Qt::Alignment corner) {
    // Like a series, a label is held through a unique_ptr, so the reference stays put as more are
    // added.
    labels_.emplace_back(new ChartLabel(*this, name, text, colour, corner));
    return *labels_.back();
}

LineSeries* LineChart::findSeries(const QString& name) const {
    // The first series with the name. The names are not checked, so a later series with the same
    // name is not found here.
    for (const auto& s : series_)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

ChartLabel* LineChart::findLabel(const QString& name) const {
    for (const auto& l : labels_)
        if (l->name() == name)
            return l.get();
    return nullptr;
}

void LineChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    // Nothing from the last paint is kept: the layout follows size, font and data as they stand
    // now.
    const Layout layout = layOut(size(), metrics, series_, !footText_.isEmpty(),
                                 !bottomTitle_.isEmpty(), !leftTitle_.isEmpty());
    drawGridAndFrame(painter, layout);
    drawTexts(painter, layout, footText_, bottomTitle_, leftTitle_);
    for (const auto& s : series_)
        drawSeries(painter, layout.plot, *s);
    drawLegend(painter, layout, metrics, width());
    // The labels are drawn in the bold of the widget's font, inside the plot area.
    drawLabels(painter, labels_, font(), layout.plot.area);
}

} // namespace platform
