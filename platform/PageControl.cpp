#include "platform/PageControl.h"

#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The text broken at its line-break opportunities into lines no wider than limit, where the
// words allow it.
QString wrapped(const QString& text, const QFont& font, int limit) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(limit);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join('\n');
}

// The text in at most the given number of lines, as narrow as its break opportunities allow.
QString balanced(const QString& text, const QFont& font, int lines) {
    int low = 1;
    int high = QFontMetrics(font).horizontalAdvance(text) + 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (wrapped(text, font, middle).count('\n') < lines)
            high = middle;
        else
            low = middle + 1;
    }
    return wrapped(text, font, low);
}

class WrappingTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    QString label(int index) const {
        const bool current =
            index < static_cast<int>(labels_.size()) && labels_[index].first == tabText(index);
        return current ? labels_[index].second : tabText(index);
    }

protected:
    QSize tabSizeHint(int index) const override {
        const QSize oneLine = QTabBar::tabSizeHint(index);
        return oneLine + textSize(label(index)) - textSize(tabText(index));
    }

    // As wide as the titles in one line, so that the page control gives the bar all the width
    // it has before the titles break.
    QSize sizeHint() const override {
        int width = 0;
        for (int i = 0; i < count(); ++i)
            width += QTabBar::tabSizeHint(i).width();
        return {width, QTabBar::sizeHint().height()};
    }

    void resizeEvent(QResizeEvent* event) override {
        const int heightBefore = QTabBar::sizeHint().height();
        wrapTo(width());
        QTabBar::resizeEvent(event);
        if (QTabBar::sizeHint().height() != heightBefore)
            updateGeometry(); // the page control makes room for more or fewer lines
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        auto draw = [&](int index) {
            QStyleOptionTab option;
            initStyleOption(&option, index);
            option.text = label(index);
            painter.drawControl(QStyle::CE_TabBarTab, option);
        };
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex())
                draw(i);
        if (currentIndex() >= 0)
            draw(currentIndex()); // drawn last, as it overlaps its neighbours
    }

private:
    QSize textSize(const QString& text) const {
        return fontMetrics().size(Qt::TextShowMnemonic, text);
    }

    // Titles in one line when they fit; else the widest titles are broken, each into lines of
    // even width, and a tab gets more lines only when breaking every title into as many does
    // not make them fit. When nothing fits, the bar scrolls.
    void wrapTo(int width) {
        labels_.clear();
        int room = width;
        int longest = 0;
        std::vector<int> order;
        for (int i = 0; i < count(); ++i) {
            room -= QTabBar::tabSizeHint(i).width() - textSize(tabText(i)).width();
            longest = std::max(longest, static_cast<int>(tabText(i).size()));
            order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return textSize(tabText(a)).width() > textSize(tabText(b)).width();
        });
        auto fits = [&] {
            int total = 0;
            for (int i = 0; i < count(); ++i)
                total += textSize(label(i)).width();
            return total <= room;
        };
        for (int lines = 2; !fits() && lines <= longest; ++lines) {
            labels_.clear();
            for (int i = 0; i < count(); ++i)
                labels_.emplace_back(tabText(i), tabText(i));
            for (auto i = order.begin(); i != order.end() && !fits(); ++i)
                labels_[*i].second = balanced(tabText(*i), font(), lines);
        }
    }

    std::vector<std::pair<QString, QString>> labels_; // title, label as shown
};

} // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    auto* bar = new WrappingTabBar;
    bar->setElideMode(Qt::ElideNone);
    setTabBar(bar);
}

QString PageControl::tabLabel(int index) const {
    return static_cast<const WrappingTabBar*>(tabBar())->label(index);
}

} // namespace platform
