/*
 * Builds and runs the application's main MDI frame: a speed bar of tool buttons, the menus, a
 * five-panel status line and the area that holds analysis windows and file-browser windows.
 * Commands go to the active child: edit commands to the focused edit of the active analysis
 * window, report commands to its browser, and navigation buttons to the active browser window.
 * Document commands are enabled when a child opens and are disabled again by the closing hooks,
 * which also lower open_child_count and browser_count. Closing the frame closes each child and
 * keeps the frame open while any remains, and the recent-file list is written on exit.
 */
#include "app/ui/Main.h"

#include "app/core/Edition.h"
#include "app/core/EditionProfile.h"
#include "app/ui/AnalysisWindow.h"
#include "app/ui/ChoiceForm.h"
#include "app/ui/CompareCommand.h"
#include "app/ui/HistoryMenu.h"
#include "app/ui/Tiling.h"
#include "app/ui/ToolGlyphs.h"
#include "app/ui/WebForm.h"
#include "forms/MainFormTexts.h"
#include "forms/MessageTexts.h"
#include "platform/Browser.h"
#include "platform/Display.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/RendererProbe.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor only while it still points at that frame,
// so a later frame's pointer is kept.
TMainForm* MainForm = nullptr;

namespace {
// The speed bar's fixed height; buttons are centred in it, (33 - 25) / 2 = 4 pixels from the top.
constexpr int kSpeedBarHeight = 33;
constexpr int kToolButtonSize = 25;
// Panel 0 is wide because it shows the status hints; the other four are narrow.
constexpr int kPanelWidths[5] = {600, 50, 50, 50, 50};
} // namespace

// The order matters: the speed bar exists before it enters the layout, the status line before
// resize reads its size hint, and the menus before FormCreate, which disables menu actions and
// fills the history slots.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    MainForm = this;
    const MainFormTexts& texts = forEdition<MainFormTexts>();
    setObjectName("MainForm");
    setWindowTitle(texts.caption);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildSpeedBar(texts);
    layout->addWidget(SpeedBar);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName("ClientArea");
    connect(mdiArea_, &QMdiArea::subWindowActivated, this,
            [this] { platform::guarded([this] { mergeChildMenus(); }); });
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(client);

    buildMenus(texts);
    buildStatusLine();
    // The client size from the edition texts plus the heights of the menu bar and status line; the
    // window is maximised right after.
    resize(texts.clientWidth,
           texts.clientHeight + menuBar()->sizeHint().height() + StatusLine->sizeHint().height());
    setWindowState(Qt::WindowMaximized);

    // When another instance already runs, FormCreate stops early and sets endsAtOnce_; the
    // constructor still returns a built frame.
    FormCreate();
}

TMainForm::~TMainForm() {
    // The children close while the frame is taken down; their activations no longer concern it.
    mdiArea_->disconnect(this);
    if (MainForm == this)
        MainForm = nullptr;
}

QAction* TMainForm::addItem(QMenu* menu, const QString& name, const ControlText& text,
                            const QKeySequence& shortcut) {
    // The text's hint is split into a short tooltip and a longer status text; the status text
    // reaches panel 0 through event().
    QAction* action = menu->addAction(text.caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    const platform::Hint hint = platform::splitHint(text.hint);
    action->setToolTip(hint.tip);
    action->setStatusTip(hint.status);
    return action;
}

void TMainForm::buildMenus(const MainFormTexts& texts) {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");
    // The menu and its title action get the same object name, so either can be found by it.
    auto addMenu = [&](const QString& name, const ControlText& text) {
        QMenu* menu = bar->addMenu(text.caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };

    FileMenu = addMenu("FileMenu", texts.FileMenu);
    const EditionProfile& profile = forEdition<EditionProfile>();
    // Items the profile marks as optional are created only in editions that have them, and their
    // connections below are made only when the item exists.
    if (profile.hasNewItem)
        FileNewItem = addItem(FileMenu, "FileNewItem", texts.FileNewItem, QKeySequence("Ctrl+N"));
    FileOpenItem = addItem(FileMenu, "FileOpenItem", texts.FileOpenItem, QKeySequence("Ctrl+O"));
    FileSaveItem = addItem(FileMenu, "FileSaveItem", texts.FileSaveItem, QKeySequence("Ctrl+S"));
    FileSaveAsItem = addItem(FileMenu, "FileSaveAsItem", texts.FileSaveAsItem);
    FileClose = addItem(FileMenu, "FileClose", texts.FileClose);
    FileMenu->addSeparator()->setObjectName("File_line1");
    // The export and preview items take their object names from the edition profile.
    FileoOutItem = addItem(FileMenu, profile.exportItemName, texts.FileoOutItem);
    FilePreview = addItem(FileMenu, profile.previewItemName, texts.FilePreview);
    FilePrintItem = addItem(FileMenu, "FilePrintItem", texts.FilePrintItem, QKeySequence("Ctrl+P"));
    if (profile.hasPrintSetupItem)
        FilePrintSetupItem = addItem(FileMenu, "FilePrintSetupItem", texts.FilePrintSetupItem);
    connect(FilePreview, &QAction::triggered, this, &TMainForm::FilePreviewClick);
    connect(FilePrintItem, &QAction::triggered, this, &TMainForm::FilePrint);
    connect(FileoOutItem, &QAction::triggered, this, &TMainForm::FileOutItemClick);
    if (FilePrintSetupItem)
        connect(FilePrintSetupItem, &QAction::triggered, this, &TMainForm::FilePrintSetup);
    FileMenu->addSeparator()->setObjectName("File_line2");
    // Ten hidden slots for recent files, filled and shown by BuildHistoryMenu and
    // RebuildHistoryMenu. Each slot captures its own action, and a click opens the file through
    // OpenProjectFile.
    for (int k = 0; k < 10; ++k) {
        File_history[k] = FileMenu->addAction(QString());
        File_history[k]->setObjectName(QString("File_history%1").arg(k + 1));
        File_history[k]->setVisible(false);
        connect(File_history[k], &QAction::triggered, this, [this, item = File_history[k]] {
            platform::guarded([&] {
                File_historyClick(item,
                                  [this](const QString& path) { return OpenProjectFile(path); });
            });
        });
    }
    if (profile.hasCompareWindow) {
        Compare = addItem(FileMenu, "Compare", texts.Compare);
        connect(Compare, &QAction::triggered, this, &TMainForm::CompareClick);
    }
    // The separator below the history starts hidden and is handed to the history builders together
    // with the slots.
    File_line3 = FileMenu->addSeparator();
    File_line3->setObjectName("File_line3");
    File_line3->setVisible(false);
    FileExitItem = addItem(FileMenu, "FileExitItem", texts.FileExitItem, QKeySequence("Ctrl+Q"));
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::FileExit);
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpen);
    connect(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSave);
    connect(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAs);
    if (FileNewItem)
        connect(FileNewItem, &QAction::triggered, this, &TMainForm::FileNew);

    EditMenu = addMenu("EditMenu", texts.EditMenu);
    EditUndoItem = addItem(EditMenu, "EditUndoItem", texts.EditUndoItem, QKeySequence("Ctrl+Z"));
    EditMenu->addSeparator()->setObjectName("Edit_line1");
    EditCutItem = addItem(EditMenu, "EditCutItem", texts.EditCutItem, QKeySequence("Ctrl+X"));
    EditCopyItem = addItem(EditMenu, "EditCopyItem", texts.EditCopyItem, QKeySequence("Ctrl+C"));
    EditPasteItem = addItem(EditMenu, "EditPasteItem", texts.EditPasteItem, QKeySequence("Ctrl+V"));

    connect(EditUndoItem, &QAction::triggered, this, &TMainForm::EditUndo);
    connect(EditCutItem, &QAction::triggered, this, &TMainForm::EditCut);
    connect(EditCopyItem, &QAction::triggered, this, &TMainForm::EditCopy);
    connect(EditPasteItem, &QAction::triggered, this, &TMainForm::EditPaste);

    ViewMenu = addMenu("ViewMenu", texts.ViewMenu);
    ViewToolbar = addItem(ViewMenu, "ViewToolbar", texts.ViewToolbar);
    ViewToolbar->setCheckable(true);
    ViewToolbar->setChecked(true);
    ViewStatusbar = addItem(ViewMenu, "ViewStatusbar", texts.ViewStatusbar);
    ViewStatusbar->setCheckable(true);
    ViewStatusbar->setChecked(true);
    connect(ViewToolbar, &QAction::triggered, this, &TMainForm::ViewToolbarClick);
    connect(ViewStatusbar, &QAction::triggered, this, &TMainForm::ViewStatusbarClick);
    ViewMenu->addSeparator()->setObjectName("View_line1");
    ViewBrowser = addItem(ViewMenu, "ViewBrowser", texts.ViewBrowser, QKeySequence("Ctrl+B"));
    connect(ViewBrowser, &QAction::triggered, this, &TMainForm::ViewBrowserClick);

    WindowMenu = addMenu("WindowMenu", texts.WindowMenu);
    // The tile entry is a submenu holding the horizontal and vertical items; its title action
    // carries only the status part of the hint.
    WindowTileItem = WindowMenu->addMenu(texts.WindowTileItem.caption);
    WindowTileItem->setObjectName("WindowTileItem");
    WindowTileItem->menuAction()->setObjectName("WindowTileItem");
    WindowTileItem->menuAction()->setStatusTip(
        platform::splitHint(texts.WindowTileItem.hint).status);
    WindowTiltleHor = addItem(WindowTileItem, "WindowTiltleHor", texts.WindowTiltleHor);
    WindowTitleVer = addItem(WindowTileItem, "WindowTitleVer", texts.WindowTitleVer);
    WindowCascadeItem = addItem(WindowMenu, "WindowCascadeItem", texts.WindowCascadeItem);
    WindowArrangeItem = addItem(WindowMenu, "WindowArrangeItem", texts.WindowArrangeItem);
    connect(WindowTiltleHor, &QAction::triggered, this, &TMainForm::WindowTiltleHorClick);
    connect(WindowTitleVer, &QAction::triggered, this, &TMainForm::WindowTitleVerClick);
    connect(WindowCascadeItem, &QAction::triggered, this, &TMainForm::WindowCascade);
    connect(WindowArrangeItem, &QAction::triggered, this, &TMainForm::WindowArrange);
    connect(FileClose, &QAction::triggered, this, &TMainForm::FileCloseClick);
    // With a window list, the list is rebuilt each time the Window menu is about to open, so it
    // matches the children open at that moment.
    if (profile.hasWindowList)
        connect(WindowMenu, &QMenu::aboutToShow, this, &TMainForm::fillWindowList);
}

QToolButton* TMainForm::addToolButton(const QString& name, int left, const ControlText& text) {
    auto* button = new QToolButton(SpeedBar);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(toolGlyph(name));
    button->setGeometry(left, (kSpeedBarHeight - kToolButtonSize) / 2, kToolButtonSize,
                        kToolButtonSize);
    const platform::Hint hint = platform::splitHint(text.hint);
    button->setToolTip(hint.tip);
    button->setStatusTip(hint.status);
    return button;
}

// Buttons sit at fixed x positions, 25 pixels apart inside a group with wider gaps between groups;
// only the print button's position comes from the edition texts.
void TMainForm::buildSpeedBar(const MainFormTexts& texts) {
    SpeedBar = new QWidget(this);
    SpeedBar->setObjectName("SpeedBar");
    SpeedBar->setFixedHeight(kSpeedBarHeight);
    sbtn_new = addToolButton("sbtn_new", 8, texts.sbtn_new);
    connect(sbtn_new, &QToolButton::clicked, this, &TMainForm::FileNew);
    sbtn_open = addToolButton("sbtn_open", 33, texts.sbtn_open);
    sbtn_save = addToolButton("sbtn_save", 58, texts.sbtn_save);
    connect(sbtn_open, &QToolButton::clicked, this, &TMainForm::FileOpen);
    connect(sbtn_save, &QToolButton::clicked, this, &TMainForm::FileSave);
    sbtn_cut = addToolButton("sbtn_cut", 88, texts.sbtn_cut);
    sbtn_copy = addToolButton("sbtn_copy", 113, texts.sbtn_copy);
    sbtn_paste = addToolButton("sbtn_paste", 138, texts.sbtn_paste);
    sbtn_title = addToolButton("sbtn_title", 168, texts.sbtn_title);
    sbtn_caste = addToolButton("sbtn_caste", 193, texts.sbtn_caste);
    sbtn_arrange = addToolButton("sbtn_arrange", 218, texts.sbtn_arrange);
    // sbtn_title tiles vertically, the same as the WindowTitleVer item.
    connect(sbtn_title, &QToolButton::clicked, this, &TMainForm::WindowTitleVerClick);
    connect(sbtn_caste, &QToolButton::clicked, this, &TMainForm::WindowCascade);
    connect(sbtn_arrange, &QToolButton::clicked, this, &TMainForm::WindowArrange);
    sbtn_print = addToolButton("sbtn_print", texts.printButtonLeft, texts.sbtn_print);
    connect(sbtn_print, &QToolButton::clicked, this, &TMainForm::FilePrint);
    sbtn_vbw = addToolButton("sbtn_vbw", 273, texts.sbtn_vbw);
    connect(sbtn_vbw, &QToolButton::clicked, this, &TMainForm::ViewBrowserClick);
    sbtn_undo = addToolButton("sbtn_undo", 298, texts.sbtn_undo);
    connect(sbtn_undo, &QToolButton::clicked, this, &TMainForm::EditUndo);
    connect(sbtn_cut, &QToolButton::clicked, this, &TMainForm::EditCut);
    connect(sbtn_copy, &QToolButton::clicked, this, &TMainForm::EditCopy);
    connect(sbtn_paste, &QToolButton::clicked, this, &TMainForm::EditPaste);
    sbtn_ff = addToolButton("sbtn_ff", 376, texts.sbtn_ff);
    sbtn_bb = addToolButton("sbtn_bb", 401, texts.sbtn_bb);
    sbtn_stop = addToolButton("sbtn_stop", 426, texts.sbtn_stop);
    sbtn_refresh = addToolButton("sbtn_refresh", 451, texts.sbtn_refresh);
    sbtn_uhome = addToolButton("sbtn_uhome", 476, texts.sbtn_uhome);
    sbtn_search = addToolButton("sbtn_search", 504, texts.sbtn_search);
    connect(sbtn_ff, &QToolButton::clicked, this, &TMainForm::sbtn_ffClick);
    connect(sbtn_bb, &QToolButton::clicked, this, &TMainForm::sbtn_bbClick);
    connect(sbtn_stop, &QToolButton::clicked, this, &TMainForm::sbtn_stopClick);
    connect(sbtn_refresh, &QToolButton::clicked, this, &TMainForm::sbtn_refreshClick);
    connect(sbtn_uhome, &QToolButton::clicked, this, &TMainForm::sbtn_uhomeClick);
    // The address box sits after the last button; a y of (33 - 23) / 2 = 5 centres its height of
    // 23.
    cbo_url = new QComboBox(SpeedBar);
    cbo_url->setObjectName("cbo_url");
    cbo_url->setEditable(true);
    // The box keeps its own list of visited addresses, filled by cbo_urlKeyPress.
    cbo_url->setInsertPolicy(QComboBox::NoInsert);
    // Enter in the box is caught by the frame's eventFilter.
    cbo_url->installEventFilter(this);
    cbo_url->setGeometry(544, (kSpeedBarHeight - 23) / 2, 385, 23);
    const platform::Hint urlHint = platform::splitHint(texts.cbo_url.hint);
    cbo_url->setToolTip(urlHint.tip);
    cbo_url->setStatusTip(urlHint.status);
    // The browser controls belong to the file-browser window and wait for it.
    hideBrowserControls();
}

// Disabled as well as hidden, so neither clicks nor the keyboard reach them while no browser
// window is open.
void TMainForm::hideBrowserControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{sbtn_ff, sbtn_bb, sbtn_stop, sbtn_refresh,
                                                      sbtn_uhome, sbtn_search, cbo_url}) {
        w->setEnabled(false);
        w->setVisible(false);
    }
}

// The search button stays hidden: Linux desktops have no system search window to open.
void TMainForm::showBrowserControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{sbtn_ff, sbtn_bb, sbtn_stop, sbtn_refresh,
                                                      sbtn_uhome, cbo_url}) {
        w->setEnabled(true);
        w->setVisible(true);
    }
}

// Null when no child is active or the active one is not a browser window; qobject_cast checks the
// widget's type.
TWebshow* TMainForm::activeBrowserWindow() const {
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    return sub ? qobject_cast<TWebshow*>(sub->widget()) : nullptr;
}

AnalysisWindow* TMainForm::activeAnalysisWindow() const {
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    return sub ? qobject_cast<AnalysisWindow*>(sub->widget()) : nullptr;
}

// The subwindow's title follows the window's title from then on through the windowTitleChanged
// connection.
void TMainForm::addAnalysisWindow(AnalysisWindow* window) {
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    sub->setWindowTitle(window->windowTitle());
    connect(window, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    offerExport(*window);
    sub->showMaximized();
}

// Runs at each activation of a child. The menus merged for the previous child are taken out of the
// bar first, so switching does not pile them up; removeAction detaches them without deleting them.
// A browser window gets FormActivate and no menus; an analysis window gets activated() and then
// has its own menus appended to the bar.
void TMainForm::mergeChildMenus() {
    for (QAction* action : mergedMenus_)
        menuBar()->removeAction(action);
    mergedMenus_.clear();
    if (TWebshow* browser = activeBrowserWindow())
        browser->FormActivate();
    AnalysisWindow* window = activeAnalysisWindow();
    if (!window)
        return;
    window->activated();
    for (QMenu* menu : window->childMenus()) {
        menuBar()->addAction(menu->menuAction());
        mergedMenus_.append(menu->menuAction());
    }
}

void TMainForm::buildStatusLine() {
    StatusLine = new QStatusBar(this);
    StatusLine->setObjectName("StatusLine");
    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel(StatusLine);
        panels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
        panels_[i]->setFixedWidth(kPanelWidths[i]);
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        StatusLine->addWidget(panels_[i]);
    }
    setStatusBar(StatusLine);
}

// Index 0 to 4, in the order the panels were added.
QLabel* TMainForm::statusPanel(int index) const {
    return panels_[index];
}

int TMainForm::MDIChildCount() const {
    return mdiArea_->subWindowList().size();
}

// The display offer comes before the single-instance check, and when the claim fails nothing else
// is set up. Otherwise the document commands start disabled, the counters start at 0, and the
// recent-file history is read, sorted and put into the menu slots.
void TMainForm::FormCreate() {
    offerDisplayMode();
    platform::setApplicationTitle(windowTitle());
    if (!guardSingleInstance()) {
        endsAtOnce_ = true;
        return;
    }
    disableDocumentCommands();
    browser_count = 0;
    start_shown = 0;
    fillDataFiles();
    prepareTempReportFolder();
    platform::RendererProbe::setPageFolder(tempReportFolder());
    fillSmallLogo();
    history_ini_path = ReadRecentFile(file_history);
    const int n = file_history.count();
    file_history.SortHistory(n);
    BuildHistoryMenu(file_history, n, File_history, File_line3);
}

// The menu is rebuilt only when the history reports a change.
void TMainForm::AddRecentProject(const QString& path) {
    if (file_history.AddRecentProject(path))
        RebuildHistoryMenu(file_history, file_history.count(), File_history, File_line3);
}

// Asks only in editions that offer it and when the current mode can be read; Yes switches the
// display to 1024 by 768.
void TMainForm::offerDisplayMode() {
    if (!forEdition<EditionProfile>().offersDisplayMode)
        return;
    const std::optional<platform::DisplayMode> mode = platform::display().current();
    if (!mode || mode->width == 1024 || mode->height == 768)
        return;
    if (platform::messages().messageBox(forEdition<MainFormTexts>().displayOfferText,
                                        forEdition<MessageTexts>().questionCaption,
                                        platform::Icon::Question,
                                        platform::Buttons::YesNo) == platform::Answer::Yes)
        platform::display().change(1024, 768);
}

bool TMainForm::guardSingleInstance() {
    // The guard's activationRequested signal brings this frame forward; claim() tells whether this
    // instance holds the guard.
    instanceGuard_ = std::make_unique<platform::SingleInstance>(kInstanceFolderName, windowTitle());
    connect(instanceGuard_.get(), &platform::SingleInstance::activationRequested, this,
            &TMainForm::bringToFront);
    return instanceGuard_->claim();
}

// Only the minimised bit is cleared, so a frame that was maximised comes back maximised.
void TMainForm::bringToFront() {
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

// Menu actions are hidden as well as disabled; the tool buttons stay visible and only grey out.
void TMainForm::disableDocumentCommands() {
    for (QAction* action : {FileSaveItem, FileSaveAsItem, FileClose, FilePreview, FilePrintItem,
                            EditMenu->menuAction(), WindowMenu->menuAction()}) {
        action->setEnabled(false);
        action->setVisible(false);
    }
    for (QToolButton* button : {sbtn_save, sbtn_print, sbtn_undo, sbtn_cut, sbtn_copy, sbtn_paste,
                                sbtn_title, sbtn_caste, sbtn_arrange})
        button->setEnabled(false);
}

void TMainForm::resetDocumentCommandsWhenLast() {
    // Called from both closing hooks; when the area lists at most one child, the document commands
    // go back to their start state.
    if (MDIChildCount() <= 1)
        disableDocumentCommands();
}

void TMainForm::setSaveUndoEnabled(bool on) {
    FileSaveItem->setEnabled(on);
    sbtn_save->setEnabled(on);
    EditUndoItem->setEnabled(on);
    sbtn_undo->setEnabled(on);
}

void TMainForm::setCopyCutEnabled(bool on) {
    EditCopyItem->setEnabled(on);
    EditCutItem->setEnabled(on);
    sbtn_copy->setEnabled(on);
    sbtn_cut->setEnabled(on);
}

void TMainForm::analysisWindowClosing() {
    // closeEvent relies on these decrements to tell whether every child closed.
    --open_child_count;
    resetDocumentCommandsWhenLast();
}

void TMainForm::browserWindowClosing() {
    resetDocumentCommandsWhenLast();
    --browser_count;
    --open_child_count;
    // The browser controls hide once the last browser window has closed.
    if (browser_count == 0)
        hideBrowserControls();
}

// True only while a new case is being made rather than opened from a file, and only for the given
// kind; FileNew sets both values to 0 before the choice form runs.
bool TMainForm::makesNewCase(int kind) const {
    return is_opening == 0 && ana_type == kind;
}

// With withPreview false the preview item stays hidden and disabled. Undo, cut and copy start
// disabled since nothing is changed or selected yet, and paste follows the clipboard.
void TMainForm::enableDocumentCommands(bool withPreview) {
    for (QAction* action : {FileSaveItem, FileSaveAsItem, FileClose, FilePreview, FilePrintItem,
                            EditMenu->menuAction(), WindowMenu->menuAction()}) {
        if (action == FilePreview && !withPreview)
            continue;
        action->setEnabled(true);
        action->setVisible(true);
    }
    sbtn_save->setEnabled(true);
    sbtn_print->setEnabled(true);
    for (QAction* action : {EditCutItem, EditUndoItem, EditCopyItem})
        action->setEnabled(false);
    for (QToolButton* button : {sbtn_undo, sbtn_cut, sbtn_copy})
        button->setEnabled(false);
    setPasteFromClipboard();
    for (QToolButton* button : {sbtn_title, sbtn_caste, sbtn_arrange})
        button->setEnabled(true);
}

// Enabled only when the clipboard holds text; null mime data counts as no text.
void TMainForm::setPasteFromClipboard() {
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool hasText = clip && clip->hasText();
    EditPasteItem->setEnabled(hasText);
    sbtn_paste->setEnabled(hasText);
}

// Enter in the address box runs cbo_urlKeyPress and is consumed by returning true; other keys and
// other watched objects take the normal path.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbo_url && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::guarded([&] { cbo_urlKeyPress(key); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Status tips from menus and buttons are shown in panel 0 instead of as the status bar's own
// message.
bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::ShowHint(const QString& hint) {
    panels_[0]->setText(hint);
}

void TMainForm::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Deferred so that the modal dialog does not run inside the paint.
    if (!start_shown)
        QTimer::singleShot(0, this, [this] { platform::guarded([this] { FormPaint(); }); });
}

// start_shown lets the start dialog appear once, even when several paints queued this call before
// the first one ran.
void TMainForm::FormPaint() {
    if (start_shown)
        return;
    start_shown = 1;
    if (showStartDialog)
        showStartDialog();
}

// The previous list, its separator included, is removed and deleted first. Entries are numbered
// from 1 with an & mnemonic, the active child is ticked, and choosing an entry activates that
// child.
void TMainForm::fillWindowList() {
    for (QAction* item : windowListItems_)
        WindowMenu->removeAction(item);
    qDeleteAll(windowListItems_);
    windowListItems_.clear();
    const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
    if (children.isEmpty())
        return;
    windowListItems_.append(WindowMenu->addSeparator());
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children[i];
        QAction* item =
            WindowMenu->addAction(QString("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        item->setCheckable(true);
        item->setChecked(child == mdiArea_->currentSubWindow());
        connect(item, &QAction::triggered, mdiArea_,
                [this, child] { mdiArea_->setActiveSubWindow(child); });
        windowListItems_.append(item);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // open_child_count starts at the child count and the closing hooks lower it as children close;
    // a child that does not close leaves it above 0, and the close event is ignored. Example: with
    // three children of which one stays open, the count ends at 1 and the frame stays.
    open_child_count = MDIChildCount();
    // The active child first, then the others as the window manager would activate them, most
    // recently active first. The list is taken first: the area's own activations as children
    // close would ask some twice and skip others.
    QList<QPointer<QMdiSubWindow>> children;
    const QList<QMdiSubWindow*> history = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto child = history.crbegin(); child != history.crend(); ++child)
        children.append(*child);
    for (const QPointer<QMdiSubWindow>& child : children) {
        // QPointer turns null when an earlier close has deleted the child, which is then skipped.
        if (!child)
            continue;
        // Active while it asks, so that the analyst sees the case the prompt names.
        mdiArea_->setActiveSubWindow(child);
        child->close();
    }
    if (open_child_count > 0) {
        event->ignore();
        return;
    }
    // The recent-file list is written here only when open_child_count has reached 0.
    writeRecentFileAtClose(file_history, history_ini_path);
    event->accept();
}

void TMainForm::FileExit() {
    // The history is written at exit before close(), whose close event writes it again when every
    // child closes.
    writeRecentFileAtExit(file_history, history_ini_path);
    close();
}

void TMainForm::FileNew() {
    // Resets the case kind and the opening flag so makesNewCase sees a new case, then runs the
    // choice form modally.
    ana_type = 0;
    is_opening = 0;
    ChoForm->exec();
}

void TMainForm::CompareClick() {
    runCompareCommand(*this);
}

namespace {

// The edit of the active analysis window that has the input focus, if any.
platform::Edit* focusedEdit(AnalysisWindow* window) {
    // Null when no analysis window is active or the focus is in none of its edits.
    if (!window)
        return nullptr;
    for (platform::Edit* edit : window->editingEdits())
        if (edit == QApplication::focusWidget())
            return edit;
    return nullptr;
}

} // namespace

void TMainForm::EditUndo() {
    // Each edit keeps its own undo, so one command takes back changes in several fields.
    if (AnalysisWindow* window = activeAnalysisWindow())
        for (platform::Edit* edit : window->editingEdits())
            edit->undo();
    // Undo stays disabled until something enables it again.
    EditUndoItem->setEnabled(false);
    sbtn_undo->setEnabled(false);
}

void TMainForm::EditCut() {
    if (platform::Edit* edit = focusedEdit(activeAnalysisWindow()))
        edit->cut();
}

void TMainForm::EditCopy() {
    if (platform::Edit* edit = focusedEdit(activeAnalysisWindow()))
        edit->copy();
}

void TMainForm::EditPaste() {
    if (platform::Edit* edit = focusedEdit(activeAnalysisWindow()))
        edit->paste();
    // After the paste the edit has no selection, so cut and copy are disabled.
    EditCutItem->setEnabled(false);
    EditCopyItem->setEnabled(false);
    sbtn_cut->setEnabled(false);
    sbtn_copy->setEnabled(false);
}

namespace {

// The children that tiling and cascading place, every one that is not minimised, each restored
// from maximised so that it takes the place it is given.
QList<QMdiSubWindow*> restoredChildren(QMdiArea* area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : area->subWindowList(order)) {
        if (child->isMinimized())
            continue;
        child->showNormal();
        shown.append(child);
    }
    return shown;
}

// rects needs at least one entry per child; tileRects and cascadeRects are given the same count.
void place(const QList<QMdiSubWindow*>& children, const std::vector<QRect>& rects) {
    for (int i = 0; i < children.size(); ++i)
        children[i]->setGeometry(rects[size_t(i)]);
}

} // namespace

void TMainForm::tile(bool horizontal) {
    // Children are tiled in creation order, so tiling twice gives each child the same place.
    const QList<QMdiSubWindow*> shown = restoredChildren(mdiArea_, QMdiArea::CreationOrder);
    place(shown, tileRects(mdiArea_->viewport()->rect(), int(shown.size()), horizontal));
}

void TMainForm::WindowTiltleHorClick() {
    tile(true);
}

void TMainForm::WindowTitleVerClick() {
    tile(false);
}

void TMainForm::WindowCascade() {
    // Stacking order decides where each child lands in the cascade; minimised children keep their
    // places.
    const QList<QMdiSubWindow*> shown = restoredChildren(mdiArea_, QMdiArea::StackingOrder);
    if (shown.isEmpty())
        return;
    // A normal child's top margin is its title bar.
    const int step = shown.front()->contentsMargins().top();
    place(shown, cascadeRects(mdiArea_->viewport()->rect(), int(shown.size()), step));
}

// Lines up the minimised children along the bottom of the area, left to right.
void TMainForm::WindowArrange() {
    int left = 0;
    const int bottom = mdiArea_->viewport()->height();
    for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
        if (!child->isMinimized())
            continue;
        // Each child's bottom edge meets the area's bottom; there is no wrapping, so a row wider
        // than the area runs past its right edge.
        child->move(left, bottom - child->height());
        left += child->width();
    }
}

void TMainForm::FileCloseClick() {
    // The child's own close handling may keep it open.
    if (QMdiSubWindow* child = mdiArea_->currentSubWindow())
        child->close();
}

void TMainForm::ViewToolbarClick() {
    // The tick follows the bar; the action has already toggled it.
    SpeedBar->setEnabled(ViewToolbar->isChecked());
    SpeedBar->setVisible(ViewToolbar->isChecked());
}

void TMainForm::ViewStatusbarClick() {
    // As with the toolbar, the action has already toggled its tick.
    StatusLine->setEnabled(ViewStatusbar->isChecked());
    StatusLine->setVisible(ViewStatusbar->isChecked());
}

// The report commands go to the active analysis window's browser; with no analysis window
// active (none open, or a file-browser window) they do nothing.
void TMainForm::reportCommand(platform::BrowserCommand command) {
    if (AnalysisWindow* window = activeAnalysisWindow())
        window->CppWeb->execCommand(command);
}

void TMainForm::FilePreviewClick() {
    reportCommand(platform::BrowserCommand::PrintPreview);
}

void TMainForm::FilePrint() {
    reportCommand(platform::BrowserCommand::Print);
}

void TMainForm::FileOutItemClick() {
    reportCommand(platform::BrowserCommand::SaveAs);
}

// The printer setup stands on its own: nothing takes its result.
void TMainForm::FilePrintSetup() {
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

// Each click opens another browser window; browser_count counts them, so the controls hide only
// after the last one closes.
void TMainForm::ViewBrowserClick() {
    showBrowserControls();
    auto* browser = new TWebshow;
    QMdiSubWindow* sub = mdiArea_->addSubWindow(browser);
    connect(browser, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->setWindowTitle(browser->windowTitle());
    sub->showMaximized();
    ++browser_count;
}

// sbtn_ff calls goBack and sbtn_bb calls goForward; like the other navigation buttons, each does
// nothing without an active browser window.
void TMainForm::sbtn_ffClick() {
    if (TWebshow* browser = activeBrowserWindow())
        browser->CWebbrow->goBack();
}

void TMainForm::sbtn_bbClick() {
    if (TWebshow* browser = activeBrowserWindow())
        browser->CWebbrow->goForward();
}

void TMainForm::sbtn_stopClick() {
    if (TWebshow* browser = activeBrowserWindow())
        browser->CWebbrow->stop();
}

void TMainForm::sbtn_refreshClick() {
    if (TWebshow* browser = activeBrowserWindow())
        browser->CWebbrow->refresh();
}

void TMainForm::sbtn_uhomeClick() {
    if (TWebshow* browser = activeBrowserWindow())
        browser->CWebbrow->goHome();
}

void TMainForm::cbo_urlKeyPress(int key) {
    // Empty text or no active browser window does nothing. The typed text and the address the
    // browser reports just after navigateTo are both added to the list, and the box then shows the
    // reported one.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    TWebshow* browser = activeBrowserWindow();
    const QString typed = cbo_url->currentText();
    if (!browser || typed.isEmpty())
        return;
    browser->CWebbrow->navigateTo(typed);
    const QString reported = browser->CWebbrow->currentAddress().toString();
    cbo_url->addItem(typed);
    cbo_url->addItem(reported);
    cbo_url->setEditText(reported);
}
