// Writes crafted help files of the shapes that once cost the help time out of proportion to their
// size, into the folder given, for the help benchmark (bench/help_bench.cpp): each of a few sizes.
// Context id 1, the one the benchmark asks for, points at the crafted topic names.
#include "support/CraftedHelpFile.h"

#include <QChar>
#include <QDir>
#include <cstdio>

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

QByteArray entry(const QByteArray& name, const QByteArray& local = "start.htm") {
    return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + name +
           "\"><param name=\"Local\" value=\"" + local + "\"></object>";
}

// As many entries as an 8 MB map holds.
QByteArray fullMap(const QByteArray& entries) {
    return "<ul>" + entries.repeated((8 * kMegabyte - 10) / entries.size()) + "</ul>";
}

CraftedHelpFile topicName(int parts) {
    CraftedHelpFile file;
    file.strings = QByteArray("a/").repeated(parts) + '\0';
    file.map = {{1, 0}};
    return file;
}

CraftedHelpFile entities(qsizetype count) {
    CraftedHelpFile file;
    file.contents = "<ul>" + entry(QByteArray(count, '&')) + "</ul>";
    file.index = file.contents;
    return file;
}

CraftedHelpFile slashesInLocal(qsizetype count) {
    CraftedHelpFile file;
    file.contents = "<ul>" + entry("slashes", QByteArray(count, '/') + "start.htm") + "</ul>";
    file.index = file.contents;
    return file;
}

CraftedHelpFile slashesInSettings() {
    CraftedHelpFile file;
    file.contentsName = QByteArray(65000, '/') + "toc.hhc";
    return file;
}

// Entries of id 1 pointing one after another into one string without an end.
CraftedHelpFile sameId(int entries, qsizetype stringLength) {
    CraftedHelpFile file;
    file.strings = QByteArray(stringLength, 'a');
    for (int i = 0; i < entries; ++i)
        file.map.append({1, quint32(i)});
    return file;
}

CraftedHelpFile longTitle() {
    CraftedHelpFile file;
    file.title = QByteArray(65000, 'T');
    return file;
}

CraftedHelpFile hugeNames() {
    CraftedHelpFile file;
    file.contents = "<ul>" + entry(QByteArray(8 * kMegabyte - 200, 'N')) + "</ul>";
    file.index = file.contents;
    return file;
}

// Headings of one entry each, and the index as many keywords.
CraftedHelpFile manyEntries() {
    CraftedHelpFile file;
    file.contents = fullMap(entry("heading") + "<ul>" + entry("topic") + "</ul>");
    file.index = fullMap(entry("keyword"));
    return file;
}

// Entries as short as they come, without a topic: the most items an 8 MB map makes.
CraftedHelpFile mostEntries() {
    const QByteArray shortest = "<object type=text/sitemap><param name=name value=x></object>";
    CraftedHelpFile file;
    file.contents = fullMap(shortest + "<ul>" + shortest + "</ul>");
    file.index = fullMap(shortest);
    return file;
}

// The most entries behind the largest answer the reader may give.
CraftedHelpFile mostEntriesLargestAnswer() {
    CraftedHelpFile file = mostEntries();
    file.objects = {{"/filler.bin", QByteArray(100 * kMegabyte, 'f')}};
    return file;
}

// A first page that shows one object of 100 MB under as many addresses.
CraftedHelpFile imagesOfOneObject(int count) {
    CraftedHelpFile file;
    file.startPage = "<html><body>";
    for (int i = 1; i <= count; ++i)
        file.startPage += "<img src=\"filler.bin?" + QByteArray::number(i) + "\">";
    file.startPage += "</body></html>";
    file.objects = {{"/filler.bin", QByteArray(100 * kMegabyte, 'f')}};
    return file;
}

// The most entries in both maps, and a context-id map of 108 MB whose last entry is id 1's.
CraftedHelpFile largestContextMap() {
    CraftedHelpFile file = mostEntries();
    file.strings = QByteArray("start.htm") + '\0';
    const qsizetype entries = 108 * kMegabyte / 8;
    file.map.fill({2, 0}, entries);
    file.map.last() = {1, 0};
    return file;
}

// Names of character references in many scripts, which the panes lay out with many fonts.
QByteArray namesInManyScripts() {
    QByteArray name;
    for (const int first : {0x4e00, 0x0410, 0x0627, 0x0905, 0x0e01, 0xac00, 0x03b1, 0x05d0, 0x10d0,
                            0x0531, 0x1200, 0x0b85})
        name += "&#" + QByteArray::number(first + int(name.size() % 7)) + ';';
    return name;
}

// The slowest reading within the ceilings: a directory of 16,000 empty objects, and both maps full
// of names that take many fonts.
CraftedHelpFile slowestWithinCeilings() {
    const QByteArray entry = "<object type=text/sitemap><param name=name value=\"" +
                             namesInManyScripts() + "\"></object>";
    CraftedHelpFile file;
    file.contents = fullMap(entry + "<ul>" + entry + "</ul>");
    file.index = fullMap(entry);
    for (int i = 0; i < 16000; ++i)
        file.regions.append({"/empty/" + QByteArray::number(i), 0, 0});
    return file;
}

// Characters of as many blocks as there are: the first that shows of each 128 code points.
QList<char32_t> charactersOfManyBlocks() {
    QList<char32_t> characters;
    for (char32_t block = 0x80; block < 0x30000; block += 128)
        for (char32_t c = block; c < block + 128; ++c)
            if (QChar::isPrint(c) && !QChar::isSpace(c) && !QChar::isMark(c)) {
                characters.append(c);
                break;
            }
    return characters;
}

// Names of the longest length shown, each character from another block, as many in each map.
CraftedHelpFile namesOfManyBlocks(int names) {
    const QList<char32_t> characters = charactersOfManyBlocks();
    QByteArray entries;
    for (int name = 0; name < names; ++name) {
        QByteArray text;
        for (int i = 0; i < 1000; ++i)
            text += "&#" +
                    QByteArray::number(uint(characters[(name * 37 + i) % characters.size()])) + ';';
        entries += entry(text);
    }
    CraftedHelpFile file;
    file.contents = "<ul>" + entries + "</ul>";
    file.index = file.contents;
    return file;
}

// Every character that shows, each once, in names of the longest length shown: the most fonts
// the panes can ask for.
CraftedHelpFile namesOfEveryCharacter() {
    QByteArray entries;
    QByteArray text;
    int length = 0;
    for (char32_t c = 0x21; c <= QChar::LastValidCodePoint; ++c) {
        if (!QChar::isPrint(c))
            continue;
        text += "&#" + QByteArray::number(uint(c)) + ';';
        if (++length == 1000) {
            entries += entry(text);
            text.clear();
            length = 0;
        }
    }
    CraftedHelpFile file;
    file.contents = "<ul>" + entries + entry(text) + "</ul>";
    file.index = file.contents;
    return file;
}

// The names above in letters of one script, for comparison.
CraftedHelpFile plainNames(int names) {
    CraftedHelpFile file;
    file.contents = "<ul>" + entry(QByteArray("Lanes ").repeated(167)).repeated(names) + "</ul>";
    file.index = file.contents;
    return file;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        CraftedHelpFile file;
    } shapes[] = {
        {"topic-10k-parts", topicName(10'000)},
        {"topic-30k-parts", topicName(30'000)},
        {"topic-100k-parts", topicName(100'000)},
        {"ampersands-100k", entities(100'000)},
        {"ampersands-1m", entities(1'000'000)},
        {"ampersands-8m", entities(8 * kMegabyte - 200)},
        {"local-slashes-100k", slashesInLocal(100'000)},
        {"local-slashes-1m", slashesInLocal(1'000'000)},
        {"local-slashes-8m", slashesInLocal(8 * kMegabyte - 200)},
        {"settings-slashes-65k", slashesInSettings()},
        {"same-id-10k-100kb", sameId(10'000, 100'000)},
        {"same-id-100k-1mb", sameId(100'000, kMegabyte)},
        {"same-id-1m-100mb", sameId(1'000'000, 100 * kMegabyte)},
        {"title-65k", longTitle()},
        {"huge-names-8mb", hugeNames()},
        {"many-entries-8mb", manyEntries()},
        {"most-entries-8mb", mostEntries()},
        {"most-entries-100mb-answer", mostEntriesLargestAnswer()},
        {"images-of-one-object-1", imagesOfOneObject(1)},
        {"images-of-one-object-4", imagesOfOneObject(4)},
        {"images-of-one-object-8", imagesOfOneObject(8)},
        {"images-of-one-object-16", imagesOfOneObject(16)},
        {"context-map-108mb", largestContextMap()},
        {"slowest-within-ceilings", slowestWithinCeilings()},
        {"names-of-many-blocks-40", namesOfManyBlocks(40)},
        {"names-of-many-blocks-160", namesOfManyBlocks(160)},
        {"plain-names-40", plainNames(40)},
        {"plain-names-160", plainNames(160)},
        {"names-of-every-character", namesOfEveryCharacter()},
    };
    for (const auto& shape : shapes) {
        const QString path = folder.filePath(QString(shape.name) + ".chm");
        if (!shape.file.write(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
