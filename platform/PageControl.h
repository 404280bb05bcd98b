#pragma once
// A page control whose tab titles break onto more lines when the tabs would not fit side by side
// in one line, so that every title is seen whole at whatever width the control is given.
#include <QTabWidget>

namespace platform {

class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);

    // The title as its tab shows it, the lines separated by '\n'.
    QString tabLabel(int index) const;
};

} // namespace platform
