#pragma once
// The window of one on-ramp junction and merge-area case.
#include "app/ui/AnalysisWindow.h"
#include "onramp/core/OnRampCase.h"

#include <QString>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Edit;
class UpDown;
} // namespace platform

class TChiForm : public AnalysisWindow {
    Q_OBJECT
public:
    explicit TChiForm(QWidget* parent = nullptr);
    ~TChiForm() override;

    // The entries of changed_flags: the up-downs whose click changes the case while their edit
    // ends unmodified.
    enum ChangeFlag { VfPHFChanged, VrPHFChanged, VfpcuChanged };

    // Geometry and factors.
    QGroupBox* gbox_geo = nullptr;
    platform::Edit* edt_lannum = nullptr;
    platform::Edit* edt_vfpcu = nullptr;
    platform::Edit* edt_vffw = nullptr;
    platform::Edit* edt_vffp = nullptr;
    platform::UpDown* UD_lannum = nullptr;
    platform::UpDown* UD_vfpcu = nullptr;
    QComboBox* cbo_limit = nullptr;
    QPushButton* btn_graph = nullptr;
    // Demand at the merge point.
    QGroupBox* gbox_flowdata = nullptr;
    platform::Edit* medt_fflow = nullptr;
    platform::Edit* medt_vrflow = nullptr;
    platform::Edit* edt_vfPHF = nullptr;
    platform::Edit* edt_vrPHF = nullptr;
    platform::Edit* medt_vfp15 = nullptr;
    platform::Edit* medt_vrp15 = nullptr;
    platform::Edit* edt_vfhea = nullptr;
    platform::Edit* edt_vrhea = nullptr;
    platform::UpDown* UD_vfPHF = nullptr;
    platform::UpDown* UD_vrPHF = nullptr;
    platform::UpDown* UD_vfhea = nullptr;
    platform::UpDown* UD_vrhea = nullptr;
    QLabel* lab_Qfc1 = nullptr;
    QLabel* lab_Qft = nullptr;
    QLabel* lab_Qrc = nullptr;
    QLabel* lab_Qrt = nullptr;
    // Inner-lane shares.
    QGroupBox* gbox_innerflow = nullptr;
    platform::Edit* edt_small_percent = nullptr;
    platform::Edit* edt_heavy_percent = nullptr;
    platform::Edit* edt_rate = nullptr;
    platform::UpDown* UD_small_percent = nullptr;
    platform::UpDown* UD_heavy_percent = nullptr;
    platform::UpDown* UD_rate = nullptr;
    // Results.
    QGroupBox* gbox_result = nullptr;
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

    // The case and the results as the controls show them, and back. Showing a case positions the
    // up-downs from their edits' texts; a text that is no number raises
    // platform::ConversionError there, and the controls after it keep what they show.
    OnRampCase shownCase() const;
    OnRampResults shownResults() const;
    void showCase(const OnRampCase& c, const OnRampResults& results);
    void showResults(const OnRampResults& results);

    void Calculate() override;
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
    void positionUpDowns(const OnRampCase& c);
    void buildGeometry();
    void buildFlowData();
    void buildInnerFlow();
    void buildResults();

    struct State;
    std::unique_ptr<State> state_;
};

// Makes the frame create this window for on-ramp cases.
void registerOnRampWindow();
