/*
 * Writes a small ITSF container for tests. write gathers the objects into one uncompressed data
 * section: the #SYSTEM record from settings, the pages, an optional #IVB/#STRINGS map and any
 * extra objects. It lists every name, sorted, in a single PMGL block inside an ITSP directory,
 * then writes the ITSF header and sizes the file. nestedSiteMap builds sitemap markup nested as
 * deep as asked.
 */
#include "support/CraftedHelpFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

// These sizes are written into the header fields. kHeaderSize is also where the size section
// starts.
constexpr qsizetype kHeaderSize = 0x60;
constexpr qsizetype kSizeSectionSize = 0x18;
constexpr qsizetype kDirectoryHeaderSize = 0x54;
constexpr qsizetype kListingHeaderSize = 20;

// Writes sizeof(T) bytes, least significant first, whatever the host byte order.
template <typename T> void put(QByteArray& bytes, T value) {
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(T));
}

// A number of 7-bit groups, the high bit set on every byte but the last.
void putEncoded(QByteArray& bytes, quint64 value) {
    // 300 gives the last group 0x2C, then 300 >> 7 = 2 is prepended with the high bit set as 0x82,
    // giving 82 2C. Zero gives a single 00.
    QByteArray groups(1, char(value & 0x7f));
    while (value >>= 7)
        groups.prepend(char((value & 0x7f) | 0x80));
    bytes += groups;
}

QByteArray settings(quint32 language, const QByteArray& contentsName, const QByteArray& title) {
    QByteArray system;
    // #SYSTEM starts with a version, then holds records of a code, a byte length and the value.
    put<quint32>(system, 3);
    const auto record = [&](quint16 code, const QByteArray& value) {
        put<quint16>(system, code);
        put<quint16>(system, quint16(value.size()));
        system += value;
    };
    record(0, contentsName + '\0');
    // A length of 11 copies the ten characters and the terminating NUL.
    record(1, QByteArray("/index.hhk", 11));
    record(2, QByteArray("/start.htm", 11));
    record(3, title + '\0');
    QByteArray locale;
    put<quint32>(locale, language);
    // The language id followed by twelve zero bytes makes a 16-byte record.
    record(4, locale + QByteArray(12, '\0'));
    return system;
}

} // namespace

bool CraftedHelpFile::write(const QString& path) const {
    QList<Object> all{{"/#SYSTEM", settings(language, contentsName, title)},
                      {"/start.htm", startPage},
                      {"/toc.hhc", contents},
                      {"/index.hhk", index}};
    if (!map.isEmpty()) {
        QByteArray ids;
        // #IVB starts with its byte count, 8 per mapping for the id and offset. It is written only
        // with #STRINGS, and only when map has entries.
        put<quint32>(ids, quint32(map.size() * 8));
        for (const Mapping& mapping : map) {
            put<quint32>(ids, mapping.id);
            put<quint32>(ids, mapping.offset);
        }
        all += {{"/#IVB", ids}, {"/#STRINGS", strings}};
    }
    all += objects;
    QByteArray data;
    QList<Region> names;
    for (const Object& object : all) {
        // Offsets count from the start of the data section and follow each other in order with no
        // gaps.
        names.append({object.path, quint64(data.size()), quint64(object.bytes.size())});
        data += object.bytes;
    }
    // regions are only listed. They add names with caller-chosen offset and length but no bytes.
    names += regions;
    // chmlib looks names up in order, ignoring case.
    std::sort(names.begin(), names.end(), [](const Region& a, const Region& b) {
        return a.path.compare(b.path, Qt::CaseInsensitive) < 0;
    });
    QByteArray entries;
    for (const Region& name : names) {
        // Each entry holds the encoded name length, the name, section 0, the offset and the
        // length.
        putEncoded(entries, quint64(name.path.size()));
        entries += name.path;
        putEncoded(entries, 0); // the uncompressed section
        putEncoded(entries, name.offset);
        putEncoded(entries, name.length);
    }
    // The block is at least 4096 bytes and grows to hold every entry, so one listing block always
    // suffices.
    const auto blockSize = quint32(std::max<qsizetype>(4096, kListingHeaderSize + entries.size()));
    QByteArray block = "PMGL";
    // The free-space field counts the zero padding added at the block's end.
    put<quint32>(block, blockSize - quint32(kListingHeaderSize + entries.size())); // free space
    put<quint32>(block, 0);
    put<qint32>(block, -1); // no block before
    put<qint32>(block, -1); // nor after
    block += entries;
    block.resize(blockSize, '\0');

    QByteArray directory = "ITSP";
    for (const qint32 field : {1, int(kDirectoryHeaderSize), 10, int(blockSize), 2, 1,
                               -1, // no index block: the first listing block is the root
                               0, -1, 1, -1, int(language)})
        put<qint32>(directory, field);
    directory += QByteArray(32, '\0');
    directory += block;

    const qint64 directoryAt = kHeaderSize + kSizeSectionSize;
    const qint64 dataAt = directoryAt + directory.size();
    // size can ask for a file larger than its content, and resize pads it with zeros. A smaller
    // size is ignored by max.
    const quint64 fileSize = std::max<quint64>(size, quint64(dataAt + data.size()));
    QByteArray header = "ITSF";
    for (const qint32 field : {3, int(kHeaderSize), 1, 0, int(language)})
        put<qint32>(header, field);
    header += QByteArray(32, '\0');
    for (const quint64 field : {quint64(kHeaderSize), quint64(kSizeSectionSize),
                                quint64(directoryAt), quint64(directory.size()), quint64(dataAt)})
        put<quint64>(header, field);
    put<quint32>(header, 0x1fe);
    put<quint32>(header, 0);
    put<quint64>(header, fileSize);
    put<quint64>(header, 0);

    QFile file(path);
    // Any failure to open, write or resize returns false, and later steps are skipped.
    return file.open(QIODevice::WriteOnly) && file.write(header + directory + data) >= 0 &&
           file.resize(qint64(fileSize));
}

QByteArray nestedSiteMap(int entries) {
    const QByteArray entry = "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" "
                             "value=\"deeper\"><param name=\"Local\" value=\"start.htm\"></object>";
    // Each level opens a <ul> with one item and all levels close at the end, so the depth equals
    // entries.
    return entry.repeated(entries) + QByteArray("</ul>").repeated(entries);
}
