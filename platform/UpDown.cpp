/*
 * Steps a position between Min and Max with two stacked arrow buttons. Each step reads the bound
 * edit through Position, which adopts the edit's whole number when it is within bounds, writes the
 * result back through setPosition, and emits clicked only when the position moved. The edit's Up
 * and Down keys reach the same step through the event filter.
 */
#include "platform/UpDown.h"

#include "platform/Edit.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// One arrow: half the height of an edit, so that the pair stands beside one.
class ArrowButton : public QToolButton {
public:
    ArrowButton(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent) {
        setArrowType(arrow);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Stacked, the pair asks for 17 by 22; setAssociate then fixes the height to the edit's.
    QSize sizeHint() const override { return {17, 11}; }
    QSize minimumSizeHint() const override { return {9, 6}; }
};

int bounded(qint64 value, int min, int max) {
    // Either bound order works: with min 10 and max 0, 15 gives 10. The 64-bit argument lets a
    // too-large step clamp instead of overflowing.
    return int(std::clamp<qint64>(value, std::min(min, max), std::max(min, max)));
}

// The edit's text as the Windows control reads its partner: a whole number, where an empty text
// counts as 0.
std::optional<int> wholeNumber(const QString& text) {
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool up : {true, false}) {
        auto* button = new ArrowButton(up ? Qt::UpArrow : Qt::DownArrow, this);
        layout->addWidget(button);
        // Steps at the press, as the Windows control does. No auto-repeat: a box opened by a
        // handler would leave the button held and repeating behind it.
        connect(button, &QToolButton::pressed, this, [this, up] {
            if (associate_)
                associate_->setFocus(Qt::MouseFocusReason);
            up ? stepUp() : stepDown();
        });
    }
}

void UpDown::setMin(int value) {
    min_ = value;
}

void UpDown::setMax(int value) {
    max_ = value;
}

void UpDown::setIncrement(int value) {
    increment_ = value;
}

void UpDown::setPosition(int value) {
    // Even the program's value is held within the bounds: with Min 0 and Max 100, setPosition(150)
    // stores 100.
    position_ = bounded(value, min_, max_);
    if (associate_)
        associate_->setText(QString::number(position_));
}

void UpDown::setAssociate(Edit* edit) {
    if (associate_) {
        associate_->removeEventFilter(this);
        disconnect(associate_, nullptr, this, nullptr);
    }
    associate_ = edit;
    if (edit) {
        setFixedHeight(edit->sizeHint().height());
        edit->installEventFilter(this);
        // Clears the pointer when the edit goes, so later steps and reads never touch a destroyed
        // edit.
        connect(edit, &QObject::destroyed, this, [this] { associate_ = nullptr; });
    }
}

void UpDown::stepUp() {
    step(1);
}

void UpDown::stepDown() {
    step(-1);
}

int UpDown::Position() const {
    if (associate_) {
        const std::optional<int> typed = wholeNumber(associate_->text());
        // A typed number outside the bounds is ignored, not clamped: with Max 100, typing 250
        // keeps the last position.
        if (typed && bounded(*typed, min_, max_) == *typed)
            position_ = *typed;
    }
    return bounded(position_, min_, max_);
}

void UpDown::step(int direction) {
    const int from = Position();
    // Computed in 64 bits, so a step past int's range clamps to the bound.
    const int next = bounded(qint64(from) + qint64(direction) * increment_, min_, max_);
    // At a bound nothing is written and no click is emitted.
    if (next == from)
        return;
    setPosition(next);
    emit clicked(direction > 0);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
