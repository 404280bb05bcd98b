#include "platform/StatusPanel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const QString kEllipsis = QString(QChar(0x2026));
}

StatusPanel::StatusPanel(int preferredWidth, QWidget* parent)
    : QLabel(parent), preferredWidth_(preferredWidth) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize StatusPanel::sizeHint() const {
    return {std::max(preferredWidth_, widthFor(text())), QLabel::sizeHint().height()};
}

// An ellipsis at least, so that a panel never vanishes altogether.
QSize StatusPanel::minimumSizeHint() const {
    return {widthFor(kEllipsis), QLabel::minimumSizeHint().height()};
}

// Half an x from the frame, as a framed label places its text.
int StatusPanel::textIndent() const {
    return fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
}

// Rounded up: the ellipsis follows the exact advance, which the whole pixels may fall short of.
int StatusPanel::widthFor(const QString& shown) const {
    return 2 * (frameWidth() + textIndent()) +
           int(std::ceil(QFontMetricsF(font()).horizontalAdvance(shown)));
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(textIndent(), 0, -textIndent(), 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace platform
