#include "platform/FittedTextDelegate.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace platform {
namespace {

// What a row shows of most names, laid out at once.
constexpr qsizetype kFirstLength = 32;

QStyle* styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

QString fittedText(const QString& text, const QFontMetrics& metrics, int width) {
    // Each try twice as long as the last: what is laid out stays within four times what shows.
    for (qsizetype length = kFirstLength; length < text.size(); length *= 2) {
        // Not between the halves of a surrogate pair.
        const qsizetype cut = length + (text[length - 1].isHighSurrogate() ? 1 : 0);
        const QString beginning = text.first(cut);
        if (metrics.horizontalAdvance(beginning) > width)
            return beginning;
    }
    return text;
}

void FittedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text = fittedText(item.text, item.fontMetrics, item.rect.width());
    styleOf(item)->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

QSize FittedTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QScreen* screen = item.widget ? item.widget->screen() : QGuiApplication::primaryScreen();
    const int widest = screen ? screen->virtualSize().width() : 4096;
    item.text = fittedText(item.text, item.fontMetrics, widest);
    QSize size =
        styleOf(item)->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    size.setWidth(std::min(size.width(), widest));
    return size;
}

} // namespace platform
