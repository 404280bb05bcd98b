#pragma once
// A compiled HTML help file, read-only: the objects it holds (pages, pictures), its contents and
// index, and the topics its map gives to context ids. The help reader reads the whole file at
// opening; nothing of chmlib runs in the program.
#include "platform/HelpReading.h"
#include "platform/HelpSiteMap.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

class HelpFile {
public:
    // nullptr when the file is missing, unreadable, no help file, one that the reader cannot read
    // safely, or not read in time (see readHelpObjects()).
    static std::unique_ptr<HelpFile> open(const QString& path,
                                          const QString& reader = helpReaderBesideProgram(),
                                          HelpReadFailure* failure = nullptr);

    // The bytes of the object at an absolute path inside the file ("/pages/a.htm"), where the file
    // holds them: valid while it is open. Nothing for a name the file does not hold, a path with
    // "." or ".." parts, or an object that cannot be read in full.
    std::optional<QByteArrayView> object(const QString& path) const;

    QString title() const { return title_; }
    // The object path of the page the file opens at; empty when it names none.
    QString defaultTopic() const { return defaultTopic_; }
    // The object path of a context id's topic; empty when the file maps no topic to it.
    QString topicOf(quint32 contextId) const;
    // Nothing for a map larger than any real one (8 MB), whose entries and their panes' items would
    // take several times its size.
    QList<HelpEntry> contents() const;
    QList<HelpEntry> index() const;
    // The encoding of pages that name none, from the language of the file.
    QByteArray pageEncoding() const;

private:
    explicit HelpFile(HelpObjects objects);
    bool exists(const QString& path) const;
    QString longestHeldTail(QStringView name) const;
    QString text(QByteArrayView bytes) const;
    QList<HelpEntry> siteMap(const QString& path) const;
    void readSystem();

    HelpObjects objects_;
    QString title_;
    QString defaultTopic_;
    QString contentsPath_;
    QString indexPath_;
    quint32 language_ = 0;
};

} // namespace platform
