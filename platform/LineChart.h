#pragma once
// Our line chart, painted with QPainter: line series over two automatically scaled axes, a legend
// and a foot text under the plot, and text labels that lie on the plot, shown or hidden.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

class LineChart;

// Points stay in ascending x, equal x in the order added, so a curve that turns back on itself
// must be split into series. The colour given with a point draws the segment that leads to it.
// Point labels are kept but never drawn.
class LineSeries {
public:
    struct Point {
        double x;
        double y;
        QString label;
        QColor colour;
    };

    const QString& name() const { return name_; }
    const QString& title() const { return title_; }
    QColor colour() const { return colour_; }
    bool inLegend() const { return inLegend_; }
    int count() const { return int(points_.size()); }
    const std::vector<Point>& points() const { return points_; }

    void clear();
    void addXY(double x, double y, const QString& label, const QColor& colour);

private:
    friend class LineChart;
    LineSeries(LineChart& chart, const QString& name, const QString& title, const QColor& colour,
               bool inLegend);

    LineChart& chart_;
    QString name_;
    QString title_;
    QColor colour_; // the legend's; the points carry their own
    bool inLegend_;
    std::vector<Point> points_;
};

// A text on the plot, hidden when added. Labels shown at the same time in one corner stack away
// from it in the order they were added.
class ChartLabel {
public:
    const QString& name() const { return name_; }
    const QString& text() const { return text_; }
    QColor colour() const { return colour_; }
    Qt::Alignment corner() const { return corner_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

private:
    friend class LineChart;
    ChartLabel(LineChart& chart, const QString& name, const QString& text, const QColor& colour,
               Qt::Alignment corner);

    LineChart& chart_;
    QString name_;
    QString text_;
    QColor colour_;
    Qt::Alignment corner_;
    bool visible_ = false;
};

class LineChart : public QWidget {
    Q_OBJECT

public:
    explicit LineChart(QWidget* parent = nullptr);

    void setFootText(const QString& text);
    void setAxisTitles(const QString& bottom, const QString& left);

    // The references stay valid as long as the chart. Series are drawn in the order added.
    LineSeries& addSeries(const QString& name, const QString& title, const QColor& colour,
                          bool inLegend);
    // corner: Qt::AlignTop or Qt::AlignBottom combined with Qt::AlignLeft or Qt::AlignRight.
    ChartLabel& addLabel(const QString& name, const QString& text, const QColor& colour,
                         Qt::Alignment corner);
    // nullptr when the chart has none of that name.
    LineSeries* findSeries(const QString& name) const;
    ChartLabel* findLabel(const QString& name) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString footText_;
    QString bottomTitle_;
    QString leftTitle_;
    std::vector<std::unique_ptr<LineSeries>> series_;
    std::vector<std::unique_ptr<ChartLabel>> labels_;
};

} // namespace platform
