#pragma once
// The analysis-type dialog: asks which registered kind of analysis a new case is and creates its
// analysis window.
#include "app/ui/ScreenCentredDialog.h"
#include <QGroupBox>
#include <functional>
#include <vector>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// A radio group: a group box whose items are exclusive radio buttons.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    int itemIndex() const; // -1 when no item is selected
    void setItemIndex(int index);
    QRadioButton* Buttons(int index) const;

signals:
    // The analyst selected an item (mouse or arrow keys); not emitted by setItemIndex.
    void itemClicked();

private:
    QButtonGroup* buttons_;
};

class TChoForm : public ScreenCentredDialog {
    Q_OBJECT
public:
    explicit TChoForm(QWidget* parent = nullptr);
    ~TChoForm() override;

    TRadioGroup* radgro_anatype = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_cancel = nullptr;

    // Creates the analysis window of a kind (its number) as a shown child of the
    // frame's MDI area, so that MDIChildCount() already counts it; nullptr when none was made.
    std::function<QWidget*(int kind)> createAnalysisWindow;
    // Stores the new window's name in its display_name; its caption is set already.
    std::function<void(QWidget* window, const QString& name)> nameWindow;

    void radgro_anatypeClick();
    void btn_okClick();
    void btn_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    // The number of the kind of each item.
    std::vector<int> kinds_;
};

extern TChoForm* ChoForm;
