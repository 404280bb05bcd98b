#include "platform/HelpFile.h"

#include "platform/CodePage.h"
#include "platform/HelpAnswer.h"
#include "platform/HelpReading.h"

#include <QtEndian>

#include <map>

namespace platform {
namespace {

quint32 dword(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

QByteArrayView zeroTerminated(QByteArrayView bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.first(end);
}

constexpr qsizetype kMaxSiteMapSize = 8 * 1024 * 1024;

// No Windows path is longer: a longer name in the strings names no topic.
constexpr qsizetype kLongestName = 32767;
// A map gives an id one topic; of entries that give it more, only the first few are tried.
constexpr int kMaxEntriesTried = 16;

// A name among the strings: up to its zero or the end of the strings.
std::optional<QByteArrayView> nameAt(QByteArrayView strings, qsizetype at) {
    const QByteArrayView rest = strings.sliced(at);
    const QByteArrayView name = zeroTerminated(rest.first(std::min(rest.size(), kLongestName + 1)));
    if (name.size() > kLongestName)
        return std::nullopt;
    return name;
}

bool isSeparator(QChar c) {
    return c == '/' || c == '\\';
}

bool isPlainPath(const QString& path) {
    if (!path.startsWith('/') || path.toUtf8().size() > qsizetype(kMaxHelpPathLength) ||
        path.contains(QChar(0)) || path.contains('\\'))
        return false;
    const QStringList parts = path.split('/');
    return !parts.contains(".") && !parts.contains("..");
}

} // namespace

std::unique_ptr<HelpFile> HelpFile::open(const QString& path, const QString& reader,
                                         HelpReadFailure* failure) {
    std::optional<HelpObjects> objects = readHelpObjects(path, reader, failure);
    if (!objects)
        return nullptr;
    std::unique_ptr<HelpFile> help(new HelpFile(std::move(*objects)));
    help->readSystem();
    return help;
}

HelpFile::HelpFile(HelpObjects objects) : objects_(std::move(objects)) {}

std::optional<QByteArrayView> HelpFile::object(const QString& path) const {
    return isPlainPath(path) ? objects_.find(path.toUtf8()) : std::nullopt;
}

bool HelpFile::exists(const QString& path) const {
    return isPlainPath(path) && objects_.contains(path.toUtf8());
}

// The file's settings: a version, then records of a code, a length and that many bytes. The
// language comes first, as the names are in its code page.
void HelpFile::readSystem() {
    const QByteArrayView system = object("/#SYSTEM").value_or(QByteArrayView());
    std::map<quint16, QByteArrayView> records;
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const quint16 code = qFromLittleEndian<quint16>(system.data() + at);
        const quint16 length = qFromLittleEndian<quint16>(system.data() + at + 2);
        at += 4;
        if (at + length > system.size())
            break;
        records.emplace(code, system.sliced(at, length));
        at += length;
    }
    const QByteArrayView language = records[4];
    if (language.size() >= 4)
        language_ = dword(language, 0);
    contentsPath_ = topicPath(text(zeroTerminated(records[0])));
    indexPath_ = topicPath(text(zeroTerminated(records[1])));
    defaultTopic_ = topicPath(text(zeroTerminated(records[2])));
    title_ = text(zeroTerminated(records[3]));
}

// The map: a length, then pairs of a context id and the offset of its topic's name among the
// file's strings.
QString HelpFile::topicOf(quint32 contextId) const {
    const QByteArrayView map = object("/#IVB").value_or(QByteArrayView());
    if (map.size() < 4)
        return QString();
    const qsizetype end = std::min<qsizetype>(map.size(), 4 + qsizetype(dword(map, 0)));
    std::optional<QByteArrayView> strings;
    int tried = 0;
    for (qsizetype at = 4; at + 8 <= end && tried < kMaxEntriesTried; at += 8) {
        if (dword(map, at) != contextId)
            continue;
        ++tried;
        if (!strings)
            strings = object("/#STRINGS").value_or(QByteArrayView());
        const quint32 offset = dword(map, at + 4);
        if (offset >= quint32(strings->size()))
            continue;
        const std::optional<QByteArrayView> name = nameAt(*strings, offset);
        const QString topic = name ? longestHeldTail(text(*name)) : QString();
        if (!topic.isEmpty())
            return topic;
    }
    return QString();
}

// Some compilers write the topic's full path on the machine that compiled the file; the longest
// tail of its parts that the file holds is the topic. Only tails within the longest object path
// can name one, so no longer tail is put together.
QString HelpFile::longestHeldTail(QStringView name) const {
    QList<QStringView> parts; // of the tail that fits
    qsizetype length = 0;     // of that tail in UTF-8, a '/' before each part
    for (qsizetype end = name.size();;) {
        while (end > 0 && isSeparator(name[end - 1]))
            --end;
        qsizetype begin = end;
        while (begin > 0 && !isSeparator(name[begin - 1]))
            --begin;
        if (begin == end)
            break;
        const QStringView part = name.sliced(begin, end - begin);
        length += 1 + part.toUtf8().size();
        if (length > qsizetype(kMaxHelpPathLength))
            break;
        parts.prepend(part);
        end = begin;
    }
    for (qsizetype first = 0; first < parts.size(); ++first) {
        QString path;
        for (const QStringView part : parts.sliced(first)) {
            path += u'/';
            path += part;
        }
        if (exists(path))
            return path;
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
    const std::optional<QByteArrayView> map = path.isEmpty() ? std::nullopt : object(path);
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

QString HelpFile::text(QByteArrayView bytes) const {
    return isTraditionalChinese(language_) ? cp950::decode(bytes) : QString::fromLatin1(bytes);
}

} // namespace platform
