#pragma once
// The frame window: parent of every analysis and file-browser window, owner of the start-up data
// (path table, recent list, counters) that the other windows read through MainForm.
#include "app/core/PathTable.h"
#include "app/core/RecentList.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolButton;
struct ControlText;
struct MainFormTexts;

namespace platform {
class SingleInstance;
enum class BrowserCommand;
} // namespace platform

class TMainForm : public QMainWindow, public PathTable {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // True when another copy of this edition already runs: it was asked to come to the front and
    // this copy must end at once, without touching the shared temporary folder.
    bool endsAtOnce() const { return endsAtOnce_; }

    // Shown modally at the first paint; set by whoever builds the start dialog.
    std::function<void()> showStartDialog;

    QString last_file_name;
    unsigned char is_opening = 0;
    unsigned char ana_type = 0;
    RecentList file_history;
    int open_child_count = 0;
    int browser_count = 0;
    unsigned char start_shown = 0;

    QMdiArea* mdiArea() const { return mdiArea_; }
    int MDIChildCount() const;
    QLabel* statusPanel(int index) const;

    // Components that the child windows enable, disable, show and hide.
    QStatusBar* StatusLine = nullptr;
    QWidget* SpeedBar = nullptr;
    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* WindowMenu = nullptr;
    QMenu* WindowTileItem = nullptr;
    QAction* FileNewItem = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* FileSaveItem = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* FileClose = nullptr;
    QAction* FileoOutItem = nullptr;
    QAction* FilePreview = nullptr;
    QAction* FilePrintItem = nullptr;
    QAction* FilePrintSetupItem = nullptr;
    QAction* File_history[10] = {};
    QAction* Compare = nullptr;
    QAction* File_line3 = nullptr;
    QAction* FileExitItem = nullptr;
    QAction* EditUndoItem = nullptr;
    QAction* EditCutItem = nullptr;
    QAction* EditCopyItem = nullptr;
    QAction* EditPasteItem = nullptr;
    QAction* ViewToolbar = nullptr;
    QAction* ViewStatusbar = nullptr;
    QAction* ViewBrowser = nullptr;
    QAction* WindowTiltleHor = nullptr;
    QAction* WindowTitleVer = nullptr;
    QAction* WindowCascadeItem = nullptr;
    QAction* WindowArrangeItem = nullptr;
    QToolButton* sbtn_new = nullptr;
    QToolButton* sbtn_open = nullptr;
    QToolButton* sbtn_save = nullptr;
    QToolButton* sbtn_cut = nullptr;
    QToolButton* sbtn_copy = nullptr;
    QToolButton* sbtn_paste = nullptr;
    QToolButton* sbtn_title = nullptr;
    QToolButton* sbtn_caste = nullptr;
    QToolButton* sbtn_arrange = nullptr;
    QToolButton* sbtn_print = nullptr;
    QToolButton* sbtn_vbw = nullptr;
    QToolButton* sbtn_undo = nullptr;
    QToolButton* sbtn_ff = nullptr;
    QToolButton* sbtn_bb = nullptr;
    QToolButton* sbtn_stop = nullptr;
    QToolButton* sbtn_refresh = nullptr;
    QToolButton* sbtn_uhome = nullptr;
    QToolButton* sbtn_search = nullptr;
    QComboBox* cbo_url = nullptr;

    // Disables and hides the document commands, as at start and when the last child closes.
    void disableDocumentCommands();
    // The same when the closing child (still counted) is the last one.
    void resetDocumentCommandsWhenLast();
    // Enables and shows the document commands for a new child, the preview with them or not.
    void enableDocumentCommands(bool withPreview);
    // Paste follows whether the clipboard holds text.
    void setPasteFromClipboard();
    // Disables and hides the file browser's controls in the tool bar.
    void hideBrowserControls();
    // Enables and shows them, while a file-browser window is the active child.
    void showBrowserControls();
    // The active child's window when it is a file-browser window, else nullptr.
    class TWebshow* activeBrowserWindow() const;
    // The active child's window when it is an analysis window, else nullptr.
    class AnalysisWindow* activeAnalysisWindow() const;
    // Adds an analysis window as a child, shown maximised, with its menus merged while active.
    void addAnalysisWindow(class AnalysisWindow* window);

    // Saves the active analysis window's case; true when it was saved.
    bool FileSave();
    void FileSaveAs();
    // Opens a project file in a new analysis window; false when the file could not be read.
    bool OpenProjectFile(const QString& path);
    void FileOpen();
    // Adds a path to the recent list; a new path re-sorts the list and rebuilds the menu items.
    void AddRecentProject(const QString& path);

public slots:
    void ViewBrowserClick();
    void sbtn_ffClick();
    void sbtn_bbClick();
    void sbtn_stopClick();
    void sbtn_refreshClick();
    void sbtn_uhomeClick();
    void cbo_urlKeyPress(int key);
    void FilePreviewClick();
    void FilePrint();
    void FileOutItemClick();
    void FilePrintSetup();
    void WindowTiltleHorClick();
    void WindowTitleVerClick();
    void WindowCascade();
    void WindowArrange();
    void FileCloseClick();
    void ViewToolbarClick();
    void ViewStatusbarClick();
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void FileNew();
    void FileExit();
    void CompareClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void offerDisplayMode();
    bool guardSingleInstance();
    void ShowHint(const QString& hint);
    void bringToFront();
    void FormPaint();
    void fillWindowList();
    void mergeChildMenus();
    void tile(bool horizontal);
    void reportCommand(platform::BrowserCommand command);
    // Export proposes the case's own name where a save would start, and writes a copy that names
    // its code page.
    void offerExport(class AnalysisWindow& window);
    // Writes the case to path; false, with the failure shown, when it was not written in full.
    bool saveCaseTo(class AnalysisWindow& window, const QString& path);

    void buildMenus(const MainFormTexts& texts);
    void buildSpeedBar(const MainFormTexts& texts);
    void buildStatusLine();
    QAction* addItem(QMenu* menu, const QString& name, const ControlText& text,
                     const QKeySequence& shortcut = {});
    QToolButton* addToolButton(const QString& name, int left, const ControlText& text);

    QMdiArea* mdiArea_ = nullptr;
    QLabel* panels_[5] = {};
    // The folder of the file last chosen in an open, save or export dialog of this run.
    QString lastDialogFolder_;
    std::unique_ptr<platform::SingleInstance> instanceGuard_;
    bool endsAtOnce_ = false;
    QList<QAction*> windowListItems_;
    QList<QAction*> mergedMenus_;
};

extern TMainForm* MainForm;
