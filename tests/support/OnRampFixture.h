#pragma once
// A frame with the program's data files in its working folder, a fixed clock, the start-up
// dialogs, and on-ramp windows opened on request.
#include "app/ui/AboutForm.h"
#include "app/ui/Graph.h"
#include "app/ui/Main.h"
#include "onramp/ui/ChildForm.h"
#include "support/FixedClock.h"
#include "support/FrameEnvironment.h"
#include "support/RecordingFileDialogs.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

class OnRampFixture : public testing::Test {
public:
    static const QDateTime kNow;

protected:
    void SetUp() override;
    void TearDown() override;

    void start(Edition e = Edition::Chinese);
    TChiForm* open(const QString& name);
    bool closeWindow(TChiForm* window);

    FrameEnvironment env_;
    ScopedFixedClock clock_{kNow};
    // No test opens a real file dialog; unscripted ones are cancelled.
    platform::ScopedRecordingFileDialogs dialogs_;
    std::unique_ptr<TMainForm> frame_;
    std::unique_ptr<TAboutBox> about_;
    std::unique_ptr<TGraForm> sketch_;
};
