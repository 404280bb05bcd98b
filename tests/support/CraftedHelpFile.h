#pragma once
// Writes a compiled help file of a test's own making: its objects stored uncompressed, a directory
// of one listing block, and settings that name "/toc.hhc" as the contents, "/index.hhk" as the
// index and "/start.htm" as the first page. A file may also name regions of its data under more
// names, and claim more size than it holds: the rest is a hole, read as zeros, that takes no disk.
#include <QByteArray>
#include <QList>
#include <QString>

struct CraftedHelpFile {
    struct Object {
        QByteArray path;
        QByteArray bytes;
    };
    // A name for bytes of the data wherever they are, the holes included.
    struct Region {
        QByteArray path;
        quint64 offset; // from the start of the data
        quint64 length;
    };

    QByteArray contents = "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" "
                          "value=\"Start\"></object></ul>";
    QByteArray index;
    QList<Object> objects; // besides the settings, the maps and the first page
    QList<Region> regions;
    // The size the file claims; its own size when smaller.
    quint64 size = 0;

    // False when the file cannot be written.
    bool write(const QString& path) const;
};

// A map of entries nested as deep as the count: each in a list inside the last.
QByteArray nestedSiteMap(int entries);
