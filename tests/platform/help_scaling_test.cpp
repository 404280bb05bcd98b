// What a help file costs grows with its size, never with its square: each shape of crafted text
// at two sizes ten times apart, chosen so that work growing with the square would take seconds at
// the larger. Each is timed as the least of a few runs, as a loaded machine only adds time, and the
// larger may cost thirty times the smaller, and some milliseconds more, before the test fails.
#include "platform/HelpFile.h"
#include "platform/HelpSiteMap.h"

#include "support/CraftedHelpFile.h"
#include "support/Sandbox.h"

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

// Finding the topic of id 1 in the file, once it is open.
Work topicOf(const Sandbox& sandbox, CraftedHelpFile file) {
    const QString path = sandbox.root() + "/scaled.chm";
    if (!file.write(path))
        return nullptr;
    std::shared_ptr<const HelpFile> help = HelpFile::open(path);
    if (!help)
        return nullptr;
    return [help] { help->topicOf(1); };
}

// "a/a/a/.../start.htm"
Work longTopicName(const Sandbox& sandbox, int size) {
    CraftedHelpFile file;
    file.strings = QByteArray("a/").repeated(size) + "start.htm";
    file.map = {{1, 0}};
    return topicOf(sandbox, file);
}

// Entries of one id pointing one after another into one string without a zero.
Work entriesOfOneId(const Sandbox& sandbox, int size) {
    CraftedHelpFile file;
    file.strings = QByteArray(qsizetype(size) * 100, 'a');
    for (int i = 0; i < size; ++i)
        file.map.append({1, quint32(i)});
    return topicOf(sandbox, file);
}

Work ampersandsInAName(const Sandbox&, int size) {
    const QString map = "<object type=\"text/sitemap\"><param name=\"Name\" value=\"" +
                        QString(size, '&') + "\"></object>";
    return [map] { parseSiteMap(map); };
}

Work slashesInALocal(const Sandbox&, int size) {
    const QString local = QString(size, '/') + "start.htm";
    return [local] { topicPath(local); };
}

} // namespace

TEST(HelpScaling, CraftedNamesCostInProportionToTheirSize) {
    Sandbox sandbox;
    const struct {
        const char* what;
        std::function<Work(const Sandbox&, int)> work;
        int size; // the smaller
    } shapes[] = {
        {"a topic name of many parts", longTopicName, 1500},
        {"entries of one id into one long string", entriesOfOneId, 300},
        {"a run of '&' in a map's name", ampersandsInAName, 30'000},
        {"a run of '/' in a map's topic", slashesInALocal, 20'000},
    };
    for (const auto& shape : shapes) {
        const Work small = shape.work(sandbox, shape.size);
        const Work large = shape.work(sandbox, shape.size * 10);
        ASSERT_TRUE(small && large) << shape.what;
        const double smallMs = leastMs(small);
        const double largeMs = leastMs(large);
        EXPECT_LE(largeMs, 30 * smallMs + kSlackMs)
            << shape.what << ": " << smallMs << " ms, ten times the size " << largeMs << " ms";
    }
}
