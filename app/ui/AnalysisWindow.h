#pragma once
// What the on-ramp and off-ramp windows share: the upper area with the shortcut combo, the
// level-of-service tabs and the chart tab, the case area on the right with the sections each
// window gives, the report browser below, the mode and help menus with the help, about and
// sketch windows, the report file, the steps of a window's creation, saving, and the child side
// of the frame's command contract.
#include "app/core/SiteDescription.h"
#include "app/ui/WindowReportFile.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class InputProtocol;
class ProjectWriter;
struct PathTable;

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
    // kind: the number of the window's registered kind (its Tag).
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
    // The site description, the same in both windows.
    platform::Edit* edt_anaman = nullptr;
    platform::Edit* edt_compan = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    platform::Edit* edt_anatime = nullptr;
    platform::Edit* edt_FD = nullptr;
    platform::Edit* edt_junction = nullptr;
    platform::Edit* edt_jurisdict = nullptr;
    platform::Edit* edt_anayear = nullptr;
    platform::Edit* edt_prodescript = nullptr;
    QPushButton* btn_hide = nullptr;
    QPushButton* btn_openfile = nullptr;
    QPushButton* btn_com = nullptr;
    // The design level, the same in both windows.
    QGroupBox* gbox_lev = nullptr;
    QComboBox* cbo_lev = nullptr;
    QComboBox* cbo_lev2 = nullptr;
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
    InputProtocol* protocol = nullptr;

    // The menus merged into the frame's menu bar while this window is active.
    QList<QMenu*> childMenus() const { return {MMenu, HMenu}; }

    virtual void Calculate() = 0;
    // Writes the report page of the case as shown and shows it in the browser.
    void WriteReport();
    void MarkDirty();
    void SetCopyCutEnabled(int flag);
    void FormActivate();
    // Runs FormActivate, except at the window's first activation: a new window keeps the
    // commands that its creation enabled, and only the browser pane goes.
    void activated();
    void btn_comClick();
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

    // What a new window does, in its kind's order, once it has read its data files.
    enum class CreationStep {
        WriteReport,
        DrawChart,
        ShortcutCombo, // the shortcut combo built, then the automatic mode on
        Calculate
    };
    // Where a section goes when the site description is hidden or shown: below another control
    // with a gap, or at the top when below is nullptr.
    struct Stacking {
        QWidget* widget;
        QWidget* below;
        int gap;
    };
    // What a window gives its creation once its own controls are built.
    struct Creation {
        QString designTitle;
        QString newTitle; // the title of a case that File > New makes
        std::vector<Section> sections;
        std::vector<Stacking> stacking;
        std::vector<CreationStep> afterDataFiles;
    };
    // Ends every window's constructor: the case title, the sections, FormCreate, then the input
    // protocol with the window's fields.
    void create(Creation creation);
    // Runs the calculation, then shows what it computed; a calculation stopped by an error (a
    // conversion error, say) still shows what it computed before it, and the error goes on.
    static void calculateThenShow(const std::function<void()>& calculate,
                                  const std::function<void()>& show);
    // The case title and the site description as the controls show them, and back; showing them
    // marks no change.
    SiteDescription shownSite() const;
    void showSite(const SiteDescription& site);
    // The design level's box at its place in the case area.
    void buildDesignLevel(QRect geometry);
    // The eight site edits in the order the frame's commands visit them.
    std::vector<platform::Edit*> siteEdits() const;
    // The sketch window with the junction's picture; a picture that cannot be loaded raises
    // PictureLoadError.
    void showSketch(const QString& title, const QString& picture);
    // The window's sections, placed, in the shortcut combo's order after the site description;
    // clicks on them give the case area the focus.
    void setSections(std::vector<Section> sections);
    // The combo: the site description, the sections, then the top of the area.
    void BuildShortcutCombo();
    // The edits whose modified mark counts as a change for the close prompt, in test order.
    virtual std::vector<platform::Edit*> promptedEdits() const = 0;
    // The kind's data files read into the window.
    virtual void readDataFiles(const PathTable& paths) = 0;
    // The chart as a new window shows it.
    virtual void drawFirstChart() = 0;
    // The report page of the case as shown.
    virtual QByteArray reportPage() const = 0;
    // The case as shown, in the kind's project-file layout.
    virtual void writeCase(ProjectWriter& file) const = 0;
    // The window's fields described to its input protocol.
    virtual void attachFields(InputProtocol& protocol) = 0;

public:
    // The input edits in the order the frame's editing commands visit them.
    virtual std::vector<platform::Edit*> editingEdits() const = 0;
    // The inputs a save requires, in the order they are tested.
    virtual std::vector<platform::Edit*> requiredEdits() const = 0;
    // Writes the case in the window's project-file layout; false when it could not be written.
    bool SaveProjectFile(const QString& path);
    // After a save or an open: the listed edits unmodified and every change flag clear.
    void clearChangeMarks();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const Creation& creation);
    QWidget* buildUpperArea();
    QWidget* buildLeftColumn(QWidget* upper);
    QWidget* buildChartTab();
    void buildCaseArea(QWidget* upper, int dataWidth);
    void buildCaseTitle(int dataWidth);
    void buildSiteDescriptionPanel(int dataWidth);
    void buildSiteFields();
    void buildReportArea(int upperHeight);
    QStatusBar* buildStatusBar();
    void buildMenus();
    QWidget* buildLevelTable(bool letters);
    // The case area scrolls down to just below its lowest shown control, wherever the window
    // stacked its sections.
    void fitDataArea();
    // Places the sections, and whatever stands between them, below top.
    void stackSections(int top);
    // The edits that a save or an open leaves unmodified: the site and the required inputs.
    std::vector<platform::Edit*> savedEdits() const;
    bool isChanged() const;

    bool activatedBefore_ = false;
    std::vector<Section> sections_;
    std::vector<Stacking> stacking_;
    WindowReportFile report_;
};
