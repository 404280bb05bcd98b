#pragma once
// The case comparison window: up to three saved cases of one kind, the parameters ticked to show,
// and their comparison page. Created once and kept, with everything it holds, between showings.
#include "compare/core/CaseValues.h"
#include "offramp/core/OffRampKind.h"
#include "onramp/core/OnRampKind.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class WindowReportFile;
struct PathTable;

namespace platform {
class Browser;
class Edit;
} // namespace platform

class TCompareForm : public QDialog {
    Q_OBJECT
public:
    // The comparison pages take their pictures' paths from the table.
    explicit TCompareForm(const PathTable& paths, QWidget* parent = nullptr);
    ~TCompareForm() override;

    QGroupBox* gbox_select_file = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    platform::Edit* edt_File1 = nullptr;
    platform::Edit* edt_File2 = nullptr;
    platform::Edit* edt_File3 = nullptr;
    QPushButton* btn_browser1 = nullptr;
    QPushButton* btn_browser2 = nullptr;
    QPushButton* btn_browser3 = nullptr;
    QGroupBox* gbox_select_parameter = nullptr;
    QPushButton* btn_selectall = nullptr;
    QPushButton* btn_selectnone = nullptr;
    QPushButton* btn_compare = nullptr;
    QPushButton* btn_Print = nullptr;
    QGroupBox* gbox_select_parameter1 = nullptr;
    QPushButton* btn_selectall1 = nullptr;
    QPushButton* btn_selectnone1 = nullptr;
    QPushButton* btn_compare1 = nullptr;
    QPushButton* btn_Print1 = nullptr;
    QGroupBox* gbox_result = nullptr;
    platform::Browser* CppWeb = nullptr;

    // The page last shown; empty until a comparison was written.
    QString compare_report_path;
    // The values and kind of each case as its last load left them.
    std::array<CaseColumn, kComparedCases> case_values;

    enum class CaseLoad { Loaded, Missing, Refused };
    // Reads the file into case k (1 to 3). A file that cannot be opened shows its error and
    // empties the case; one that is no case (too large, not a regular file, not read as a project
    // file) shows its error and leaves the case as it was.
    CaseLoad LoadCaseFile(int k, const QString& path);

    void btn_selectallClick() { tick(onRampBoxes_, true); }
    void btn_selectnoneClick() { tick(onRampBoxes_, false); }
    void btn_selectall1Click() { tick(offRampBoxes_, true); }
    void btn_selectnone1Click() { tick(offRampBoxes_, false); }
    void btn_compareClick() { compare(kOnRampKind, onRampBoxes_); }
    void btn_compare1Click() { compare(kOffRampKind, offRampBoxes_); }
    void btn_PrintClick();
    void btn_Print1Click() { btn_PrintClick(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFileBox();
    void buildPages();
    void buildResult();
    QGroupBox* buildPage(const char* name, const char* const* names, const QString* captions,
                         int count, const int (&lefts)[3], std::vector<QCheckBox*>& boxes);
    // Select all, select none, compare and print, each name followed by the suffix.
    void buildPageButtons(QGroupBox* page, const char* suffix,
                          const std::array<QPushButton**, 4>& made);
    // The click of case k's browse button (k from 0).
    void pickCase(int k);
    // The page of case 1's kind, with the result box below it.
    void showParameterPage(int kind);
    void placeResult(int top);
    static void tick(const std::vector<QCheckBox*>& boxes, bool ticked);
    void compare(int kind, const std::vector<QCheckBox*>& boxes);

    const PathTable& paths_;
    std::array<platform::Edit*, kComparedCases> names_{};
    std::vector<QCheckBox*> onRampBoxes_;
    std::vector<QCheckBox*> offRampBoxes_;
    // The file of the page shown, whose name stays held while it is shown.
    std::unique_ptr<WindowReportFile> report_;
};

extern TCompareForm* CompareForm;

// Makes the frame's Compare command show the window, created at its first showing.
void registerCompareWindow();
