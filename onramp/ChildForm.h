/*
 * Declares the on-ramp analysis window, an AnalysisWindow whose public widget pointers are grouped
 * as site description, geometry and factors, demand at the merge point, design level, inner-lane
 * shares and results. Every pointer starts null and must be set before use. The public methods
 * compute, write the report and handle the buttons and help entries. Two overrides give the frame
 * the prompted edits and the save step. Any other state sits behind the pointer to the incomplete
 * State, which is why the destructor is declared here and defined where State is complete.
 */
#pragma once
// The window of one on-ramp junction and merge-area case.
#include "app/AnalysisWindow.h"

#include <QString>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TChiForm : public AnalysisWindow {
    Q_OBJECT
public:
    explicit TChiForm(QWidget* parent = nullptr);
    // Must be defined where State is complete, since unique_ptr destroys it.
    ~TChiForm() override;

    // Site description.
    QLineEdit* edt_anaman = nullptr;
    QLineEdit* edt_compan = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QLineEdit* edt_anatime = nullptr;
    QLineEdit* edt_FD = nullptr;
    QLineEdit* edt_junction = nullptr;
    QLineEdit* edt_jurisdict = nullptr;
    QLineEdit* edt_anayear = nullptr;
    QLineEdit* edt_prodescript = nullptr;
    // Geometry and factors.
    QGroupBox* gbox_geo = nullptr;
    QLineEdit* edt_lannum = nullptr;
    QLineEdit* edt_vfpcu = nullptr;
    QLineEdit* edt_vffw = nullptr;
    QLineEdit* edt_vffp = nullptr;
    QComboBox* cbo_limit = nullptr;
    QPushButton* btn_graph = nullptr;
    // Demand at the merge point.
    QGroupBox* gbox_flowdata = nullptr;
    QLineEdit* medt_fflow = nullptr;
    QLineEdit* medt_vrflow = nullptr;
    QLineEdit* edt_vfPHF = nullptr;
    QLineEdit* edt_vrPHF = nullptr;
    // Peak 15-minute rates of the main line and the ramp, read as vfp15 and vrp15 by the merge
    // computation.
    QLineEdit* medt_vfp15 = nullptr;
    QLineEdit* medt_vrp15 = nullptr;
    QLineEdit* edt_vfhea = nullptr;
    QLineEdit* edt_vrhea = nullptr;
    // Show the main-line and ramp demands split by heavy share, from MergeResults' Qfc1, Qft, Qrc
    // and Qrt.
    QLabel* lab_Qfc1 = nullptr;
    QLabel* lab_Qft = nullptr;
    QLabel* lab_Qrc = nullptr;
    QLabel* lab_Qrt = nullptr;
    // Design level.
    QGroupBox* gbox_lev = nullptr;
    QComboBox* cbo_lev = nullptr;
    QComboBox* cbo_lev2 = nullptr;
    // Inner-lane shares.
    QGroupBox* gbox_innerflow = nullptr;
    // Read as m, m2 and the accelerating share Pacc in calculateMerge, all as percents.
    QLineEdit* edt_small_percent = nullptr;
    QLineEdit* edt_heavy_percent = nullptr;
    QLineEdit* edt_rate = nullptr;
    // Results.
    QGroupBox* gbox_result = nullptr;
    // Result labels, filled from the MergeResults member of the same name; any not reached keeps
    // its text.
    QLabel* lab_Qac = nullptr;
    QLabel* lab_check = nullptr;
    QLabel* lab_Pt = nullptr;
    QLabel* lab_fhv = nullptr;
    QLabel* lab_qe = nullptr;
    QLabel* lab_vc = nullptr;
    QLabel* lab_avsshow = nullptr;
    QLabel* lab_bpershow = nullptr;
    QLabel* lab_levshow = nullptr;
    QLabel* lab_suggest = nullptr;

    void Calculate();
    void WriteReport();
    void btn_comClick();
    void btn_graphClick();
    void HContentClick();
    void HIndexClick();
    void HAboutClick();
    QString help_path;

protected:
    // The edits the frame prompts for.
    std::vector<QLineEdit*> promptedEdits() const override;
    bool saveThroughFrame() override;

private:
    void FormCreate();
    void buildSiteDescription();
    void buildGeometry();
    void buildFlowData();
    void buildDesignLevel();
    void buildInnerFlow();
    void buildResults();

    // Defined only in the source file; the header sees it as an incomplete type.
    struct State;
    std::unique_ptr<State> state;
};
