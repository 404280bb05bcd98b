#pragma once
// A dialog that stands in the middle of its screen at every showing, as the forms place their
// dialogs. The toolkit would keep where the last showing ended, and under some window managers
// that is shifted by the window's frame each time it comes back.
#include <QDialog>

class ScreenCentredDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;
};
