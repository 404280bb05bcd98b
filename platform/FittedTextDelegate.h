#pragma once
// An item delegate that lays out only the beginning of a row's text that the row can show. A view
// lays out a row's whole text whenever it measures or paints the row, and names of a thousand
// characters in many scripts take milliseconds each: a pane of them held the program.
#include <QStyledItemDelegate>

namespace platform {

// The shortest beginning of the text that is wider than the width, or the whole text when it fits:
// the style elides it where the row ends as it would the whole text.
QString fittedText(const QString& text, const QFontMetrics& metrics, int width);

class FittedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // No wider than the screen: no row can show more.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace platform
