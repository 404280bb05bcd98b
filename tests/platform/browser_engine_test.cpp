#include "platform/BrowserEngine.h"

#include <gtest/gtest.h>

// The engine takes the last of two values given to one switch: the user's come after ours, whole.
TEST(BrowserEngine, SwitchesKeepTheUsersAfterTheProgramsOwn) {
    const struct {
        QByteArray user;
        bool softwareOpenGl;
        QByteArray expected;
    } cases[] = {
        {"", false, "--process-per-site"},
        {"", true, "--process-per-site --disable-gpu"},
        {"--renderer-process-limit=4 --lang=de", true,
         "--process-per-site --disable-gpu --renderer-process-limit=4 --lang=de"},
        {"  --enable-logging\t--v=1 ", false, "--process-per-site --enable-logging --v=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::engineSwitches(c.user, c.softwareOpenGl), c.expected) << c.user.data();
}
