#pragma once
// What the on-ramp and off-ramp windows share: the upper area with the shortcut combo, the
// level-of-service tabs and the chart tab, the case area on the right with the sections each
// window gives, the report browser below, the mode and help menus with the help, about and
// sketch windows, and the child side of the frame's command contract.
#include <QString>
#include <QWidget>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;

namespace platform {
class Browser;
class Edit;
class FilePanel;
class LineChart;
class PageControl;
} // namespace platform

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    // kind: 0 on-ramp, 1 off-ramp (the window's Tag).
    AnalysisWindow(int kind, int upperHeight, int dataWidth, QWidget* parent = nullptr);

    int Tag;
    QString file_path;
    QString display_name;
    QString report_path;
    QString help_path;
    unsigned char dirty = 0;
    unsigned char changed_flags[6] = {};
    unsigned char design_changed = 0;
    unsigned char dateChanged = 0; // the date performed, which the project file keeps
    unsigned char auto_mode = 0;

    QScrollArea* sbox_main = nullptr;
    QLabel* lab_fast = nullptr;
    platform::FilePanel* panel_file = nullptr;
    platform::PageControl* page_los = nullptr;
    QWidget* tab_chart = nullptr;
    platform::LineChart* Chart1 = nullptr;
    QScrollArea* sbox_data = nullptr;
    QWidget* dataArea = nullptr; // the scrolled content of sbox_data
    QLabel* panel_title = nullptr;
    QWidget* panel_basdata = nullptr;
    QPushButton* btn_hide = nullptr;
    QPushButton* btn_openfile = nullptr;
    QPushButton* btn_com = nullptr;
    QSplitter* split_main = nullptr;
    platform::Browser* CppWeb = nullptr;
    QStatusBar* child_SBar = nullptr;
    QLabel* childPanels[2] = {};
    QMenu* MMenu = nullptr;
    QAction* M_Manual = nullptr;
    QAction* M_Auto = nullptr;
    QMenu* HMenu = nullptr;
    QAction* HContent = nullptr;
    QAction* HIndex = nullptr;
    QAction* HAbout = nullptr;
    QComboBox* shortcut_combo = nullptr;
    class InputProtocol* protocol = nullptr;

    // The menus merged into the frame's menu bar while this window is active.
    QList<QMenu*> childMenus() const { return {MMenu, HMenu}; }

    virtual void Calculate() = 0;
    virtual void WriteReport() = 0;
    void MarkDirty();
    void SetCopyCutEnabled(int flag);
    void ResetFrameCommands();
    void FormActivate();
    // Runs FormActivate, except at the window's first activation: a new window keeps the
    // commands that its creation enabled, and only the browser pane goes.
    void activated();
    void M_AutoClick();
    void btn_hideClick();
    void btn_openfileClick();
    void ShortcutComboChange(int index);
    void FileListBox1DblClick();
    void sbox_dataClick();
    // Scrolls the case area by the wheel only while the area itself has the focus.
    void sbox_dataMouseWheel(int delta);
    void HContentClick();
    void HIndexClick();
    void HAboutClick();

protected:
    // A box of the case area below the site description, as the shortcut combo offers it.
    struct Section {
        QGroupBox* box;
        QString comboCaption; // empty: the box's title
    };

    // The enabling of the frame's commands when a window is created.
    void enableFrameCommands();
    // The sketch window with the junction's picture; a picture that cannot be loaded raises
    // PictureLoadError.
    void showSketch(const QString& title, const QString& picture);
    // The window's sections, placed, in the shortcut combo's order after the site description;
    // clicks on them give the case area the focus.
    void setSections(std::vector<Section> sections);
    // The combo: the site description, the sections, then the top of the area.
    void BuildShortcutCombo();
    // Places the sections, and whatever stands between them, below top; each window stacks its
    // own sections when the site description is hidden or shown.
    virtual void stackSections(int top) = 0;
    // The edits whose modified mark counts as a change for the close prompt, in test order.
    virtual std::vector<platform::Edit*> promptedEdits() const = 0;
    // The edits that a save or an open leaves unmodified.
    virtual std::vector<platform::Edit*> savedEdits() const = 0;

public:
    // The input edits in the order the frame's editing commands visit them.
    virtual std::vector<platform::Edit*> editingEdits() const = 0;
    // The inputs a save requires, in the order they are tested.
    virtual std::vector<platform::Edit*> requiredEdits() const = 0;
    // Writes the case in the window's project-file layout; false when it could not be written.
    virtual bool SaveProjectFile(const QString& path) = 0;
    // After a save or an open: the listed edits unmodified and every change flag clear.
    void clearChangeMarks();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Saves through the frame; true when the case is saved.
    virtual bool saveThroughFrame() = 0;

private:
    QWidget* buildUpperArea();
    QWidget* buildLeftColumn(QWidget* upper);
    QWidget* buildChartTab();
    void buildCaseArea(QWidget* upper, int dataWidth);
    void buildCaseTitle(int dataWidth);
    void buildSiteDescriptionPanel(int dataWidth);
    void buildReportArea(int upperHeight);
    QStatusBar* buildStatusBar();
    void buildMenus();
    QWidget* buildLevelTable(bool letters);
    // The case area scrolls down to just below its lowest shown control, wherever the window
    // stacked its sections.
    void fitDataArea();
    bool isChanged() const;

    bool activatedBefore_ = false;
    std::vector<Section> sections_;
};
