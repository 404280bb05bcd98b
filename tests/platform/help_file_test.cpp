#include "platform/HelpFile.h"

#include "support/CraftedHelpFile.h"
#include "support/Sandbox.h"
#include "support/ScopedLocale.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

const QString kFixture = TESSARO_FIXTURES "/help/fixture.chm";
const QString kWithoutMap = TESSARO_FIXTURES "/help/nomap.chm";

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file whose map gives ids the names, in order, each among the strings with its zero.
CraftedHelpFile mapping(const QList<std::pair<quint32, QByteArray>>& names) {
    CraftedHelpFile file;
    for (const auto& [id, name] : names) {
        file.map.append({id, quint32(file.strings.size())});
        file.strings += name + '\0';
    }
    return file;
}

} // namespace

TEST(HelpFile, FindsTheTopicOfAContextIdThroughTheFilesMap) {
    const auto help = HelpFile::open(kFixture);
    ASSERT_TRUE(help);
    const auto withoutMap = HelpFile::open(kWithoutMap);
    ASSERT_TRUE(withoutMap);
    const struct {
        const HelpFile* file;
        quint32 id;
        const char* topic;
    } cases[] = {
        {help.get(), 50018, "/pages/lanes.htm"},
        {help.get(), 10071, "/pages/flow.htm"},
        {help.get(), 10002, ""},
        {help.get(), 0, ""},
        {withoutMap.get(), 50018, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.file->topicOf(c.id), c.topic) << c.id;
}

// Compilers may write the full path of the topic on their machine: the longest tail of it that the
// file holds is the topic, however long the path.
TEST(HelpFile, ATopicIsTheLongestTailOfItsNameThatTheFileHolds) {
    const struct {
        QByteArray name;
        const char* topic;
    } cases[] = {
        {"C:\\build\\help\\pages\\a.htm", "/pages/a.htm"},
        {"x//pages///a.htm/", "/pages/a.htm"},
        {"pages/b.htm", ""},
        {QByteArray("a/").repeated(15000) + "pages/a.htm", "/pages/a.htm"},
        {QByteArray(600, 'q') + "/pages/a.htm", "/pages/a.htm"},
        {"/pages/../a.htm", "/a.htm"},
        {QByteArray(40000, 'q') + "/a.htm", ""}, // longer than any path
    };
    Sandbox sandbox;
    QList<std::pair<quint32, QByteArray>> names;
    for (const auto& c : cases)
        names.append({quint32(names.size() + 1), c.name});
    // An id given twice: the first name holds no topic.
    names += {{100, "missing.htm"}, {100, "d:/a.htm"}};
    CraftedHelpFile crafted = mapping(names);
    crafted.objects = {{"/pages/a.htm", "a"}, {"/a.htm", "a"}};
    ASSERT_TRUE(crafted.write(sandbox.root() + "/topics.chm"));
    const auto help = HelpFile::open(sandbox.root() + "/topics.chm");
    ASSERT_TRUE(help);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(help->topicOf(quint32(i + 1)), cases[i].topic) << cases[i].name.left(40).data();
    EXPECT_EQ(help->topicOf(100), "/a.htm");

    // In code page 950 a character's second byte may be a backslash: "許" is B3 5C.
    CraftedHelpFile chinese = mapping({{1, "C:\\help\\\xb3\x5c.htm"}});
    chinese.language = 0x0404;
    chinese.objects = {{"/\xe8\xa8\xb1.htm", "x"}};
    ASSERT_TRUE(chinese.write(sandbox.root() + "/chinese.chm"));
    const auto big5 = HelpFile::open(sandbox.root() + "/chinese.chm");
    ASSERT_TRUE(big5);
    EXPECT_EQ(big5->topicOf(1), "/許.htm");
}

TEST(HelpFile, ReadsTitleStartPageAndObjectsButNothingOutsideTheFile) {
    const auto help = HelpFile::open(kFixture);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->title(), "Fixture Help");
    EXPECT_EQ(help->defaultTopic(), "/start.htm");
    EXPECT_EQ(help->pageEncoding(), "Big5");

    const auto picture = help->object("/pages/sign.gif");
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture, bytesOf(TESSARO_FIXTURES "/help/pages/sign.gif"));
    EXPECT_TRUE(help->object("/PAGES/Lanes.htm")) << "names inside the file ignore case";

    for (const char* refused : {"/missing.htm", "pages/lanes.htm", "/pages/../start.htm",
                                "/pages/./lanes.htm", "\\start.htm", "/pages\\lanes.htm", ""})
        EXPECT_FALSE(help->object(refused)) << refused;
}

TEST(HelpFile, ListsContentsAndIndexInTheFilesCodePageWhateverTheLocale) {
    const QList<HelpEntry> contents{{"說明", "start.htm", 0},
                                    {"Lanes", "pages/lanes.htm", 1},
                                    {"Flow & PHF", "pages/flow.htm", 1},
                                    {"Without a page", "", 0}};
    const QList<HelpEntry> index{{"flow", "pages/flow.htm", 0},
                                 {"lanes", "pages/lanes.htm", 0},
                                 {"number of", "pages/lanes.htm", 1},
                                 {"車道", "pages/lanes.htm", 0}};
    const auto same = [](const QList<HelpEntry>& a, const QList<HelpEntry>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || a[i].local != b[i].local || a[i].level != b[i].level)
                return false;
        return true;
    };
    for (const char* locale : kUserLocales) {
        ScopedLocale scoped(locale);
        const auto help = HelpFile::open(kFixture);
        ASSERT_TRUE(help);
        EXPECT_TRUE(same(help->contents(), contents)) << locale;
        EXPECT_TRUE(same(help->index(), index)) << locale;
    }
}

// A cut file reads right or not at all. A file has no checksums: bytes overwritten in a page read
// as other bytes, but overwritten headers and directory never crash or hang the reading.
TEST(HelpFile, MissingOrDamagedFilesOpenNothingOrReadNothing) {
    Sandbox sandbox;
    EXPECT_FALSE(HelpFile::open(sandbox.root() + "/missing.chm"));
    EXPECT_FALSE(HelpFile::open(sandbox.root()));
    const QString empty = sandbox.root() + "/empty.chm";
    writeFile(empty, {});
    EXPECT_FALSE(HelpFile::open(empty));
    const QString text = sandbox.root() + "/text.chm";
    writeFile(text, QByteArray("<html>no help file</html>").repeated(400));
    EXPECT_FALSE(HelpFile::open(text));

    const QByteArray whole = bytesOf(kFixture);
    ASSERT_GT(whole.size(), 4096);
    const QByteArray picture = bytesOf(TESSARO_FIXTURES "/help/pages/sign.gif");
    const QString path = sandbox.root() + "/damaged.chm";
    for (qsizetype cut : {3, 40, 96, 120, 500, 4096, int(whole.size() / 2), int(whole.size() - 200),
                          int(whole.size() - 1)}) {
        writeFile(path, whole.left(cut));
        if (const auto help = HelpFile::open(path)) {
            EXPECT_TRUE(help->contents().isEmpty() || help->contents().size() == 4) << cut;
            const QString topic = help->topicOf(50018);
            EXPECT_TRUE(topic.isEmpty() || topic == "/pages/lanes.htm") << cut;
            const auto read = help->object("/pages/sign.gif");
            EXPECT_TRUE(!read || *read == picture) << cut;
        }
    }
    for (qsizetype at = 0; at + 64 <= whole.size(); at += 64) {
        QByteArray bytes = whole;
        bytes.replace(at, 64, QByteArray(64, '\xff'));
        writeFile(path, bytes);
        if (const auto help = HelpFile::open(path)) {
            help->contents();
            help->index();
            help->topicOf(50018);
            help->object("/pages/sign.gif");
        }
    }
}

// chmlib follows the directory's blocks wherever they point and copies names at the length they
// claim; a directory that would send it round in circles or past a block is refused first.
TEST(HelpFile, ADirectoryThatLoopsOrOverrunsItsBlocksOpensNothing) {
    Sandbox sandbox;
    const QByteArray whole = bytesOf(kFixture);
    const auto number = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(whole.constData() + at);
    };
    const qsizetype directory = number(0x48);
    const qsizetype firstBlock = directory + number(directory + 8);
    // Byte strings with their zeros.
    const auto raw = []<size_t n>(const char(&text)[n]) { return QByteArray(text, n - 1); };
    const QByteArray loop = raw("PMGI\xf5\x0f\0\0\x01/\0"); // one entry: "/", block 0
    const struct {
        const char* what;
        qsizetype at;
        QByteArray bytes;
    } cases[] = {
        {"an index block that is its own child", firstBlock, loop},
        {"a name longer than its block", firstBlock + 20, raw("\xff\xff\x7f")},
        {"free space larger than the block", firstBlock + 4, raw("\xff\xff\0\0")},
        {"a root beyond the directory", directory + 0x1c, raw("\x09\0\0\0")},
        {"a block larger than the directory", directory + 0x10, raw("\0\0\x10\0")},
    };
    const QString path = sandbox.root() + "/looping.chm";
    for (const auto& c : cases) {
        QByteArray bytes = whole;
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        if (c.bytes == loop)
            bytes.replace(directory + 0x1c, 4, QByteArray(4, '\0')); // the root: block 0
        writeFile(path, bytes);
        EXPECT_FALSE(HelpFile::open(path)) << c.what;
    }
}

// chmlib divides, shifts, loops and allocates by the numbers of the compression's control data
// and reset table without checking them; whatever they hold, the file reads or opens nothing, and
// a value that ends chmlib (a window size or windows per reset of 0 or 2^31, a block length of 0)
// opens nothing.
TEST(HelpFile, AnyValueInTheCompressionsControlDataOrResetTableReadsOrOpensNothing) {
    Sandbox sandbox;
    const QByteArray whole = bytesOf(kFixture);
    // The control data: its size, "LZXC", a version, the reset interval, the window size, the
    // windows per reset and one more word. The reset table: a version (2), the number of blocks,
    // the size of an entry (8), where the entries begin (0x28), then the lengths of the data
    // uncompressed and compressed and the block length (0x8000), eight bytes each.
    const qsizetype control = 8739;
    const qsizetype resetTable = 8813;
    ASSERT_EQ(whole.mid(control, 12), QByteArray("\x06\0\0\0LZXC\x02\0\0\0", 12));
    ASSERT_EQ(whole.mid(resetTable, 16),
              QByteArray("\x02\0\0\0\x02\0\0\0\x08\0\0\0\x28\0\0\0", 16));
    ASSERT_EQ(whole.mid(resetTable + 32, 8), QByteArray("\0\x80\0\0\0\0\0\0", 8));
    constexpr quint64 kAll = ~0ull;
    const struct {
        const char* name;
        qsizetype at;
        int size;
        std::vector<quint64> fatal; // to chmlib
    } fields[] = {
        {"control size", control, 4, {}},
        {"control signature", control + 4, 4, {}},
        {"control version", control + 8, 4, {}},
        {"reset interval", control + 12, 4, {}},
        {"window size", control + 16, 4, {0, 0x80000000}},
        {"windows per reset", control + 20, 4, {0, 0x80000000}},
        {"control word 6", control + 24, 4, {}},
        {"reset table version", resetTable, 4, {}},
        {"block count", resetTable + 4, 4, {}},
        {"entry size", resetTable + 8, 4, {}},
        {"entries offset", resetTable + 12, 4, {}},
        {"uncompressed length", resetTable + 16, 8, {}},
        {"compressed length", resetTable + 24, 8, {}},
        {"block length", resetTable + 32, 8, {0}},
    };
    const QString path = sandbox.root() + "/DUVAK2001HELP.chm";
    for (const auto& field : fields)
        for (const quint64 value : {0ull, 1ull, 0x80000000ull, 0xffffffffull, kAll}) {
            if (field.size == 4 && value == kAll)
                continue;
            QByteArray bytes = whole;
            if (field.size == 4)
                qToLittleEndian(quint32(value), bytes.data() + field.at);
            else
                qToLittleEndian(value, bytes.data() + field.at);
            writeFile(path, bytes);
            const auto help = HelpFile::open(path);
            if (help) {
                help->contents();
                help->index();
                help->topicOf(50018);
                help->object("/pages/sign.gif");
            }
            if (std::ranges::find(field.fatal, value) != field.fatal.end()) {
                EXPECT_FALSE(help) << field.name << " " << value;
            }
        }
    // The values the file came with read as before.
    writeFile(path, whole);
    const auto help = HelpFile::open(path);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->object("/pages/sign.gif"), bytesOf(TESSARO_FIXTURES "/help/pages/sign.gif"));
}

TEST(HelpSiteMap, ReadsTheEntriesOfLooselyWrittenMaps) {
    const QString map = "<ul><li><object type='text/sitemap'><param name=Name value=plain>"
                        "<param value=\"a.htm\" NAME=\"Local\"></object>"
                        "<ul><li><OBJECT\ttype=\"text/sitemap\">\n<PARAM name=\"name\" "
                        "value=\"&#26178;&lt;&#x41;&gt; &amp;c &bogus; & x\"></OBJECT></ul>"
                        "<li><object type=\"text/site properties\"><param name=\"Name\" "
                        "value=\"not an entry\"></object>"
                        "<li><object type=\"text/sitemap\"><param name=\"Local\" "
                        "value=\"nameless.htm\"></object>"
                        "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"two\">"
                        "<param name=\"Local\" value=\"first.htm\"><param name=\"Name\" "
                        "value=\"again\"><param name=\"Local\" value=\"second.htm\"></object>"
                        "</ul></ul><object type=\"text/sitemap\"><param name=\"Name\" "
                        "value=\"outside\"></object><object type=\"text/sitemap\"><param "
                        "name=\"Name\" value=\"cut";
    const QList<HelpEntry> entries = parseSiteMap(map);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].name, "plain");
    EXPECT_EQ(entries[0].local, "a.htm");
    EXPECT_EQ(entries[0].level, 0);
    EXPECT_EQ(entries[1].name, "時<A> &c &bogus; & x");
    EXPECT_EQ(entries[1].level, 1);
    EXPECT_EQ(entries[2].name, "two");
    EXPECT_EQ(entries[2].local, "first.htm");
    EXPECT_EQ(entries[3].name, "outside");
    EXPECT_EQ(entries[3].level, 0);
}

TEST(HelpSiteMap, TurnsAMapsTopicIntoAPathInsideTheFile) {
    const struct {
        const char* local;
        const char* path;
    } cases[] = {
        {"start.htm", "/start.htm"},
        {"pages\\lanes.htm#sign", "/pages/lanes.htm#sign"},
        {"/pages/flow.htm", "/pages/flow.htm"},
        {"ms-its:DUVAK2001HELP.chm::/pages/flow.htm", "/pages/flow.htm"},
        {"mk:@MSITStore:help.chm::\\a.htm", "/a.htm"},
        {" ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(topicPath(c.local), c.path) << c.local;
}

// What a file claims, however well formed, costs the program no more than fixed ceilings: the
// reader's answer (128 MB), and maps whose entries are no deeper than their cap.
TEST(HelpFile, CraftedFilesStayWithinTheCeilings) {
    Sandbox sandbox;
    constexpr quint64 kMegabyte = 1024 * 1024;
    const auto deepest = [](const QList<HelpEntry>& entries) {
        int level = -1;
        for (const HelpEntry& entry : entries)
            level = std::max(level, entry.level);
        return level;
    };
    CraftedHelpFile deepContents;
    deepContents.contents = nestedSiteMap(200);
    CraftedHelpFile deepIndex;
    deepIndex.index = nestedSiteMap(200);
    // Sixteen names for 9 MB of a hole: 144 MB to hand back, from a file of some kilobytes.
    CraftedHelpFile manyNames;
    manyNames.size = 10 * kMegabyte;
    for (int i = 0; i < 16; ++i)
        manyNames.regions.append({"/copy" + QByteArray::number(i), 0, 9 * kMegabyte});
    // The same names for a kilobyte each.
    CraftedHelpFile fewBytes = manyNames;
    for (CraftedHelpFile::Region& region : fewBytes.regions)
        region.length = 1024;
    // 200 MB claimed and held as a hole, most of it one object.
    CraftedHelpFile sparse;
    sparse.size = 200 * kMegabyte;
    sparse.regions.append({"/large.htm", 0, 199 * kMegabyte});
    // A map larger than any real one.
    CraftedHelpFile largeMap;
    const QByteArray entry = "<object type=\"text/sitemap\"><param name=Name value=x></object>";
    largeMap.contents = entry.repeated(qsizetype(8 * kMegabyte) / entry.size() + 1);
    ASSERT_GT(quint64(largeMap.contents.size()), 8 * kMegabyte);

    const struct {
        const char* what;
        const CraftedHelpFile& file;
        bool opens;
        int deepestContents;
        int deepestIndex;
    } cases[] = {
        {"contents 200 levels deep", deepContents, true, 15, -1},
        {"an index 200 levels deep", deepIndex, true, 0, 15},
        {"many names for one region", manyNames, false, 0, 0},
        {"many names for small regions", fewBytes, true, 0, -1},
        {"a sparse file", sparse, false, 0, 0},
        {"a contents map of over 8 MB", largeMap, true, -1, -1},
    };
    for (const auto& c : cases) {
        const QString path = sandbox.root() + "/crafted.chm";
        ASSERT_TRUE(c.file.write(path)) << c.what;
        const auto help = HelpFile::open(path);
        ASSERT_EQ(bool(help), c.opens) << c.what;
        if (!help)
            continue;
        EXPECT_EQ(deepest(help->contents()), c.deepestContents) << c.what;
        EXPECT_EQ(deepest(help->index()), c.deepestIndex) << c.what;
    }
    ASSERT_TRUE(deepContents.write(sandbox.root() + "/deep.chm"));
    const auto deep = HelpFile::open(sandbox.root() + "/deep.chm");
    ASSERT_TRUE(deep);
    const QList<HelpEntry> entries = deep->contents();
    ASSERT_EQ(entries.size(), 200) << "deeper entries are kept, at the deepest level";
    EXPECT_EQ(entries[14].level, 14);
    EXPECT_EQ(entries[15].level, 15);
    EXPECT_EQ(entries[199].level, 15);
}
