#pragma once
// A sunken status-bar panel that asks for its given width, or its text's if wider, but in a narrow
// window yields room and ends its text with an ellipsis instead of running into the next panel.
// text() stays whole.
#include <QLabel>

namespace platform {

class StatusPanel : public QLabel {
public:
    explicit StatusPanel(int preferredWidth, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textIndent() const;
    // The width that shows the given text whole.
    int widthFor(const QString& shown) const;

    int preferredWidth_;
};

} // namespace platform
