#pragma once
// The start dialog: new project, browse for a project file, or one of the recent projects. Shown
// modally once, at the frame's first paint; it keeps the recent list as it was read at start.
#include "app/core/RecentList.h"

#include "app/ui/ScreenCentredDialog.h"
#include <functional>

class QListWidget;
class QPushButton;
class TRadioGroup;

class TStartForm : public ScreenCentredDialog {
    Q_OBJECT
public:
    explicit TStartForm(QWidget* parent = nullptr);
    ~TStartForm() override;

    // Hides itself while the frame's commands run and comes back when nothing was opened, which
    // QDialog::exec does not survive (hiding ends it); this one runs until accepted or rejected.
    int exec() override;

    TRadioGroup* radgro_open = nullptr;
    QListWidget* lit_files = nullptr;
    QPushButton* bbtn_ok = nullptr;
    QPushButton* bbtn_cancel = nullptr;

    // What OK does: 0 new project, 1 browse, 2 to 11 the entry in slot 1 to 10.
    int open_choice = 0;
    RecentList file_history;
    // Set by the frame's FileOpen: 1 when it handed a file to OpenProjectFile, else 0.
    unsigned char open_ok = 0;

    // The frame's commands, set by whoever creates the dialog.
    std::function<void()> fileNew;
    std::function<void()> fileOpen;
    std::function<bool(const QString&)> openProject;

    void FillRecentList(int n);
    void radgro_openClick();
    void lit_filesClick();
    void lit_filesDblClick();
    void lit_filesMouseMove();
    void bbtn_okClick();
    void bbtn_cancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    int selectedItem() const;
    // Runs a command with the dialog hidden; closes the dialog when it says so, else shows it.
    void whileHidden(const std::function<bool()>& command);
    bool browse();
};

extern TStartForm* StartForm;
