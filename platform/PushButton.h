#pragma once
// A push button whose pressed and released looks are drawn with the window's next paint, together
// with whatever its click changed, instead of at once. A window that holds a browser composes the
// whole window at every flush, so the base button's immediate paint would cost a click one more
// composition than the change it makes.
#include <QPushButton>

namespace platform {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace platform
