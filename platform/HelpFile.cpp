#include "platform/HelpFile.h"

#include "platform/CodePage.h"
#include "platform/HelpAnswer.h"
#include "platform/HelpReading.h"

#include <QtEndian>

#include <map>

namespace platform {
namespace {

quint32 dword(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QByteArray zeroTerminated(const QByteArray& bytes, qsizetype at) {
    const qsizetype end = bytes.indexOf('\0', at);
    return bytes.mid(at, (end < 0 ? bytes.size() : end) - at);
}

constexpr qsizetype kMaxSiteMapSize = 8 * 1024 * 1024;

bool isPlainPath(const QString& path) {
    if (!path.startsWith('/') || path.toUtf8().size() > qsizetype(kMaxHelpPathLength) ||
        path.contains(QChar(0)) || path.contains('\\'))
        return false;
    const QStringList parts = path.split('/');
    return !parts.contains(".") && !parts.contains("..");
}

} // namespace

std::unique_ptr<HelpFile> HelpFile::open(const QString& path) {
    std::optional<HelpObjects> objects = readHelpObjects(path);
    if (!objects)
        return nullptr;
    std::unique_ptr<HelpFile> help(new HelpFile(std::move(*objects)));
    help->readSystem();
    return help;
}

HelpFile::HelpFile(HelpObjects objects) : objects_(std::move(objects)) {}

std::optional<QByteArray> HelpFile::object(const QString& path) const {
    return isPlainPath(path) ? objects_.find(path.toUtf8()) : std::nullopt;
}

bool HelpFile::exists(const QString& path) const {
    return isPlainPath(path) && objects_.contains(path.toUtf8());
}

// The file's settings: a version, then records of a code, a length and that many bytes. The
// language comes first, as the names are in its code page.
void HelpFile::readSystem() {
    const QByteArray system = object("/#SYSTEM").value_or(QByteArray());
    std::map<quint16, QByteArray> records;
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const quint16 code = qFromLittleEndian<quint16>(system.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(system.constData() + at + 2);
        at += 4;
        if (at + length > system.size())
            break;
        records.emplace(code, system.mid(at, length));
        at += length;
    }
    const QByteArray language = records[4];
    if (language.size() >= 4)
        language_ = dword(language, 0);
    contentsPath_ = topicPath(text(zeroTerminated(records[0], 0)));
    indexPath_ = topicPath(text(zeroTerminated(records[1], 0)));
    defaultTopic_ = topicPath(text(zeroTerminated(records[2], 0)));
    title_ = text(zeroTerminated(records[3], 0));
}

// The map: a length, then pairs of a context id and the offset of its topic's name among the
// file's strings. Some compilers write the topic's full path on the machine that compiled the
// file; the longest tail of it that the file holds is the topic.
QString HelpFile::topicOf(quint32 contextId) const {
    const QByteArray map = object("/#IVB").value_or(QByteArray());
    if (map.size() < 4)
        return QString();
    const qsizetype end = std::min<qsizetype>(map.size(), 4 + qsizetype(dword(map, 0)));
    std::optional<QByteArray> strings;
    for (qsizetype at = 4; at + 8 <= end; at += 8) {
        if (dword(map, at) != contextId)
            continue;
        if (!strings)
            strings = object("/#STRINGS").value_or(QByteArray());
        const quint32 offset = dword(map, at + 4);
        if (offset >= quint32(strings->size()))
            continue;
        QString name = text(zeroTerminated(*strings, offset));
        name.replace('\\', '/');
        const QStringList parts = name.split('/', Qt::SkipEmptyParts);
        for (qsizetype first = 0; first < parts.size(); ++first) {
            const QString path = "/" + parts.mid(first).join('/');
            if (exists(path))
                return path;
        }
    }
    return QString();
}

QList<HelpEntry> HelpFile::contents() const {
    return siteMap(contentsPath_);
}

QList<HelpEntry> HelpFile::index() const {
    return siteMap(indexPath_);
}

QList<HelpEntry> HelpFile::siteMap(const QString& path) const {
    const std::optional<QByteArray> map = path.isEmpty() ? std::nullopt : object(path);
    if (!map || map->size() > kMaxSiteMapSize)
        return {};
    return parseSiteMap(text(*map));
}

namespace {
// Traditional Chinese: Taiwan, Hong Kong, Macau.
bool isTraditionalChinese(quint32 language) {
    const quint32 id = language & 0xffff;
    return id == 0x0404 || id == 0x0c04 || id == 0x1404;
}
} // namespace

QByteArray HelpFile::pageEncoding() const {
    return isTraditionalChinese(language_) ? "Big5" : "windows-1252";
}

QString HelpFile::text(const QByteArray& bytes) const {
    return isTraditionalChinese(language_) ? cp950::decode(bytes) : QString::fromLatin1(bytes);
}

} // namespace platform
