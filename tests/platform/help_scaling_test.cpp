// What a help file costs grows with its size, never with its square: each shape of crafted text
// at two sizes ten times apart, chosen so that work growing with the square would take seconds at
// the larger. Each is timed as the least of a few runs, as a loaded machine only adds time, and the
// larger may cost thirty times the smaller, and some milliseconds more, before the test fails.
#include "platform/HelpSiteMap.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace platform;

namespace {

using Work = std::function<void()>;

constexpr double kSlackMs = 50;

double leastMs(const Work& work) {
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        least = std::min(least, double(timer.nsecsElapsed()) / 1e6);
    }
    return least;
}

Work ampersandsInAName(int size) {
    const QString map = "<object type=\"text/sitemap\"><param name=\"Name\" value=\"" +
                        QString(size, '&') + "\"></object>";
    return [map] { parseSiteMap(map); };
}

Work slashesInALocal(int size) {
    const QString local = QString(size, '/') + "start.htm";
    return [local] { topicPath(local); };
}

} // namespace

TEST(HelpScaling, CraftedNamesCostInProportionToTheirSize) {
    const struct {
        const char* what;
        std::function<Work(int)> work;
        int size; // the smaller
    } shapes[] = {
        {"a run of '&' in a map's name", ampersandsInAName, 30'000},
        {"a run of '/' in a map's topic", slashesInALocal, 20'000},
    };
    for (const auto& shape : shapes) {
        const Work small = shape.work(shape.size);
        const Work large = shape.work(shape.size * 10);
        const double smallMs = leastMs(small);
        const double largeMs = leastMs(large);
        EXPECT_LE(largeMs, 30 * smallMs + kSlackMs)
            << shape.what << ": " << smallMs << " ms, ten times the size " << largeMs << " ms";
    }
}
