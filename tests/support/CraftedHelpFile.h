#pragma once
// Writes a compiled help file of a test's own making: its objects stored uncompressed, a directory
// of one listing block, and settings that name the contents (stored at "/toc.hhc"), "/index.hhk" as
// the index and "/start.htm" as the first page. A file may also name regions of its data under more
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

    // A context id and the offset of its topic's name among the strings.
    struct Mapping {
        quint32 id;
        quint32 offset;
    };

    // English, so that the names are read as Latin-1; 0x0404 for code page 950.
    quint32 language = 0x0409;
    // The settings' records hold at most 65,534 bytes and their zero.
    QByteArray title = "Crafted";
    QByteArray contentsName = "/toc.hhc";
    QByteArray contents = "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" "
                          "value=\"Start\"></object></ul>";
    QByteArray index;
    QByteArray startPage = "<html><body>start</body></html>";
    // The context ids' map ("/#IVB") and the strings it points into ("/#STRINGS"), when it has any.
    QList<Mapping> map;
    QByteArray strings;
    QList<Object> objects; // besides the settings, the maps and the first page
    QList<Region> regions;
    // The size the file claims; its own size when smaller.
    quint64 size = 0;

    // False when the file cannot be written.
    bool write(const QString& path) const;
};

// A map of entries nested as deep as the count: each in a list inside the last.
QByteArray nestedSiteMap(int entries);
