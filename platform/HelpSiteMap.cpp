#include "platform/HelpSiteMap.h"

#include <QHash>

#include <algorithm>

namespace platform {
namespace {

// The attributes of a tag's inside ("param name=Name value='a b'"), names in lower case.
QHash<QString, QString> attributesOf(QStringView tag) {
    QHash<QString, QString> attributes;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < tag.size() && tag[i].isSpace())
            ++i;
    };
    while (i < tag.size() && !tag[i].isSpace())
        ++i;
    for (;;) {
        skipBlanks();
        const qsizetype nameStart = i;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != '=')
            ++i;
        if (i == nameStart)
            return attributes;
        const QString name = tag.mid(nameStart, i - nameStart).toString().toLower();
        skipBlanks();
        QString value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            skipBlanks();
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const QChar quote = tag[i++];
                const qsizetype end = tag.indexOf(quote, i);
                const qsizetype stop = end < 0 ? tag.size() : end;
                value = tag.mid(i, stop - i).toString();
                i = stop + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < tag.size() && !tag[i].isSpace())
                    ++i;
                value = tag.mid(valueStart, i - valueStart).toString();
            }
        }
        attributes.insert(name, value);
    }
}

QString decodeReferences(const QString& text) {
    if (!text.contains('&'))
        return text;
    static const QHash<QString, QString> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00a0"}};
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype end = text[i] == '&' ? text.indexOf(';', i) : -1;
        if (end > i && end - i <= 10) {
            const QString name = text.mid(i + 1, end - i - 1);
            QString replacement;
            if (name.startsWith('#')) {
                bool ok = false;
                const uint code = name.startsWith("#x", Qt::CaseInsensitive)
                                      ? name.mid(2).toUInt(&ok, 16)
                                      : name.mid(1).toUInt(&ok, 10);
                if (ok && code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff)) {
                    const char32_t character = code;
                    replacement = QString::fromUcs4(&character, 1);
                }
            } else {
                replacement = named.value(name.toLower());
            }
            if (!replacement.isEmpty()) {
                result += replacement;
                i = end + 1;
                continue;
            }
        }
        result += text[i++];
    }
    return result;
}

} // namespace

QList<HelpEntry> parseSiteMap(const QString& text) {
    QList<HelpEntry> entries;
    int depth = 0;
    bool inEntry = false;
    HelpEntry entry;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf('<', at);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf('>', open);
        if (close < 0)
            break;
        at = close + 1;
        const QStringView tag = QStringView(text).mid(open + 1, close - open - 1);
        qsizetype nameEnd = 0;
        while (nameEnd < tag.size() && !tag[nameEnd].isSpace())
            ++nameEnd;
        const QString kind = tag.left(nameEnd).toString().toLower();
        if (kind == "ul") {
            ++depth;
        } else if (kind == "/ul") {
            depth = std::max(0, depth - 1);
        } else if (kind == "object") {
            inEntry =
                attributesOf(tag).value("type").compare("text/sitemap", Qt::CaseInsensitive) == 0;
            entry = {QString(), QString(), std::clamp(depth - 1, 0, kDeepestHelpLevel)};
        } else if (kind == "/object") {
            if (inEntry && !entry.name.isEmpty())
                entries.append(entry);
            inEntry = false;
        } else if (kind == "param" && inEntry) {
            const QHash<QString, QString> attributes = attributesOf(tag);
            const QString name = attributes.value("name").toLower();
            const QString value = decodeReferences(attributes.value("value"));
            // An index keyword may name several topics; the first is the one it opens.
            if (name == "name" && entry.name.isEmpty())
                entry.name = value;
            else if (name == "local" && entry.local.isEmpty())
                entry.local = value;
        }
    }
    return entries;
}

QString topicPath(const QString& local) {
    QString path = local.trimmed();
    const qsizetype inFile = path.indexOf("::");
    if (inFile >= 0)
        path = path.mid(inFile + 2);
    path.replace('\\', '/');
    while (path.startsWith('/'))
        path.remove(0, 1);
    return path.isEmpty() ? QString() : "/" + path;
}

} // namespace platform
