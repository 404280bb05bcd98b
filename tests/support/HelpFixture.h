#pragma once
// Tests of the real help service start with no help window and no file read, and leave none: a
// window left shown would stand over the next test's windows.
#include "platform/Help.h"

#include <gtest/gtest.h>

class HelpFixture : public testing::Test {
protected:
    void SetUp() override { platform::endHelp(); }
    void TearDown() override { platform::endHelp(); }
};
