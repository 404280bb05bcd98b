#pragma once
// The window of one off-ramp junction and diverge-area case.
#include "app/ui/AnalysisWindow.h"
#include "offramp/core/OffRampCase.h"

#include <QString>
#include <memory>

struct DivergeResults;
enum class ReviseControls;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Edit;
class UpDown;
} // namespace platform

class TChiForm1 : public AnalysisWindow {
    Q_OBJECT
public:
    explicit TChiForm1(QWidget* parent = nullptr);
    ~TChiForm1() override;

    // The entries of changed_flags: the up-downs whose click changes the case while their edit
    // ends unmodified, and the manual-adjustment box.
    enum ChangeFlag {
        VfPHFChanged,
        VaPHFChanged,
        VfpcuChanged,
        LvChanged,
        LdChanged,
        ReviseChanged
    };

    // Geometry.
    QGroupBox* gbox_geo = nullptr;
    platform::Edit* edt_lannum = nullptr;
    platform::Edit* edt_vfpcu = nullptr;
    platform::Edit* edt_vffw = nullptr;
    platform::UpDown* UD_lannum = nullptr;
    platform::UpDown* UD_vfpcu = nullptr;
    QComboBox* cbo_limit = nullptr;
    QPushButton* btn_graph = nullptr;
    // Related parameters.
    QGroupBox* gbox_para = nullptr;
    platform::Edit* edt_Lv = nullptr;
    platform::Edit* edt_Ld = nullptr;
    platform::Edit* edt_ravalue = nullptr;
    platform::UpDown* UD_Lv = nullptr;
    platform::UpDown* UD_Ld = nullptr;
    platform::UpDown* UD_ravalue = nullptr;
    // Flows upstream of the diverge.
    QGroupBox* gbox_flowdata = nullptr;
    platform::Edit* medt_vfflow = nullptr;
    platform::Edit* medt_vaflow = nullptr;
    platform::Edit* edt_vfPHF = nullptr;
    platform::Edit* edt_vaPHF = nullptr;
    platform::Edit* edt_vfhea = nullptr;
    platform::Edit* edt_vahea = nullptr;
    platform::UpDown* UD_vfPHF = nullptr;
    platform::UpDown* UD_vaPHF = nullptr;
    platform::UpDown* UD_vfhea = nullptr;
    platform::UpDown* UD_vahea = nullptr;
    QLabel* label_vfp15 = nullptr;
    QLabel* label_vap15 = nullptr;
    // Results at the check point.
    QGroupBox* gbox_result = nullptr;
    QGroupBox* gbox_check = nullptr;
    QLabel* lab_Q_1 = nullptr;
    QLabel* lab_Q_N = nullptr;
    QLabel* lab_Q1h = nullptr;
    QLabel* lab_QNh = nullptr;
    QLabel* lab_f1h = nullptr;
    QLabel* lab_fNh = nullptr;
    QLabel* lab_qe1 = nullptr;
    QLabel* lab_qe2 = nullptr;
    QLabel* lab_avsshow1 = nullptr;
    QLabel* lab_avsshow2 = nullptr;
    QLabel* lab_denshow1 = nullptr; // hidden
    QLabel* lab_denshow2 = nullptr; // hidden
    QLabel* lab_K1 = nullptr;
    QLabel* lab_K2 = nullptr;
    QLabel* lab_vc1 = nullptr;
    QLabel* lab_vc2 = nullptr;
    QLabel* lab_levshow1 = nullptr;
    QLabel* lab_levshow2 = nullptr;
    QLabel* lab_suggest = nullptr;
    // Adjusted equivalent flows.
    QGroupBox* gbox_revise = nullptr;
    QLabel* lab_q1 = nullptr;
    QLabel* lab_qN = nullptr;
    QLabel* lab_autorevise_q1 = nullptr;
    QLabel* lab_autorevise_qN = nullptr;
    QCheckBox* chk_revise = nullptr;
    platform::Edit* edt_reviseq1 = nullptr;
    platform::Edit* edt_reviseqN = nullptr;
    platform::UpDown* UD_reviseq1 = nullptr;
    platform::UpDown* UD_reviseqN = nullptr;

    // The case and the results as the controls show them, and back. Showing a case positions the
    // up-downs from their edits' texts (a text that is no number raises
    // platform::ConversionError there) and sets chk_revise without its click behaviour.
    OffRampCase shownCase() const;
    OffRampResults shownResults() const;
    void showCase(const OffRampCase& c, const OffRampResults& results);

    // The manual lane flows and their up-downs enabled exactly when chk_revise is ticked.
    void enableManualFlows();
    // The flow-check labels in the colours the calculation gives them.
    void resetFlowCheckColours();

    void Calculate() override;
    // The chart with its markers at the equivalent flows of lane 1 and the innermost lane; -1 for
    // a flow that is not available.
    void DrawFlowSpeedChart(float q1, float qN);
    void btn_graphClick();

    std::vector<platform::Edit*> editingEdits() const override;
    std::vector<platform::Edit*> requiredEdits() const override;

protected:
    std::vector<platform::Edit*> promptedEdits() const override;
    void readDataFiles(const PathTable& paths) override;
    void drawFirstChart() override;
    QByteArray reportPage() const override;
    void writeCase(ProjectWriter& file) const override;
    void attachFields(InputProtocol& protocol) override;

private:
    // The up-downs at the positions the case's texts give.
    void positionUpDowns(const OffRampCase& c);
    // What the calculation leaves chk_revise and the manual lane flows.
    void takeReviseControls(ReviseControls revise);
    void buildGeometry();
    void buildParameters();
    void buildFlowData();
    void buildResults();
    QGroupBox* buildCheckPoint();
    QGroupBox* buildRevise();
    // The calculation's captions, manual-adjustment state and chart flows put into the window.
    void showComputed(const DivergeResults& computed);

    struct State;
    std::unique_ptr<State> state_;
};

// Makes the frame create this window for off-ramp cases.
void registerOffRampWindow();
