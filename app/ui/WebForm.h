#pragma once
// A file-browser window: a browser control that starts at the root folder, driven by the
// browser pane of the frame's tool bar.
#include <QWidget>

namespace platform {
class Browser;
}

class TWebshow : public QWidget {
    Q_OBJECT
public:
    explicit TWebshow(QWidget* parent = nullptr);

    // Shares the off-ramp window's value; the analysis commands tell the two apart by class.
    int Tag = 1;
    platform::Browser* CWebbrow = nullptr;

    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
};
