/*
 * Reads a help file's site maps by scanning the text from '<' to '>' rather than parsing HTML.
 * "ul" tags count the nesting depth, an "object" of type text/sitemap opens an entry, its "param"
 * tags set the name and local, and "/object" keeps the entry. Attributes are read as views into
 * the text, and only the values kept are copied and have their character references decoded.
 * topicPath then turns an entry's local into the object path the help window loads.
 */
#include "platform/HelpSiteMap.h"

#include <QHash>

#include <algorithm>

namespace platform {
namespace {

// Tag and attribute names in the maps come in any case: "OBJECT" and "object" are one.
bool isNamed(QStringView text, QStringView name) {
    return text.compare(name, Qt::CaseInsensitive) == 0;
}

// Hands each attribute of a tag's inside ("param name=Name value='a b'") to `take`, in order, as
// views into the tag: the panes' maps have hundreds of thousands of tags.
template <typename Take> void forEachAttribute(QStringView tag, Take take) {
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < tag.size() && tag[i].isSpace())
            ++i;
    };
    // The tag's own name ("param") comes first and is not an attribute, so it is skipped.
    while (i < tag.size() && !tag[i].isSpace())
        ++i;
    for (;;) {
        skipBlanks();
        const qsizetype nameStart = i;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != '=')
            ++i;
        // Stops at the end of the tag, and also at a stray '=' where a name should start, which
        // leaves the rest of the tag unread.
        if (i == nameStart)
            return;
        const QStringView name = tag.sliced(nameStart, i - nameStart);
        skipBlanks();
        QStringView value;
        // An attribute without '=' is handed on with an empty value.
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            skipBlanks();
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const QChar quote = tag[i++];
                // A quote that never closes runs to the end of the tag. i then passes the end, and
                // the next round finds no name and returns.
                const qsizetype end = tag.indexOf(quote, i);
                const qsizetype stop = end < 0 ? tag.size() : end;
                value = tag.sliced(i, stop - i);
                i = stop + 1;
            } else {
                const qsizetype valueStart = i;
                // An unquoted value ends at the next blank only, so it may hold '=' or quote
                // marks.
                while (i < tag.size() && !tag[i].isSpace())
                    ++i;
                value = tag.sliced(valueStart, i - valueStart);
            }
        }
        take(name, value);
    }
}

// The value of a tag's attribute; of one given twice, the last.
QStringView attributeOf(QStringView tag, QStringView wanted) {
    // Stays an empty view when the tag lacks the attribute.
    QStringView found;
    forEachAttribute(tag, [&](QStringView name, QStringView value) {
        if (isNamed(name, wanted))
            found = value;
    });
    return found;
}

// A reference's ';' comes at most this far after its '&' ("&#01114111;"): a later one ends none.
constexpr qsizetype kLongestReference = 10;

QString decodeReferences(QStringView text) {
    // Most names carry no reference and are copied as they stand.
    if (!text.contains('&'))
        return text.toString();
    static const QHash<QString, QString> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00a0"}};
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        // The ';' is looked for only in the reference's longest span. For "&amp;x", the window
        // "&amp;x" has ';' at 4, so end is i + 4 and the name is "amp". A '&' without a near ';'
        // gives -1 and stays as text.
        const qsizetype semicolon =
            text[i] == '&' ? text.mid(i, kLongestReference + 1).indexOf(';') : -1;
        const qsizetype end = i + semicolon;
        if (semicolon > 0) {
            const QStringView name = text.sliced(i + 1, end - i - 1);
            QString replacement;
            if (name.startsWith('#')) {
                bool ok = false;
                const uint code = name.startsWith(u"#x", Qt::CaseInsensitive)
                                      ? name.mid(2).toUInt(&ok, 16)
                                      : name.mid(1).toUInt(&ok, 10);
                // Zero, code points past Unicode and surrogate halves are left as written: "&#65;"
                // gives "A", but "&#xd800;" stays "&#xd800;".
                if (ok && code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff)) {
                    const char32_t character = code;
                    replacement = QString::fromUcs4(&character, 1);
                }
            } else {
                // Named references ignore case here: "&AMP;" gives "&".
                replacement = named.value(name.toString().toLower());
            }
            // An unknown or refused reference ("&copy;") falls through, so its '&' is kept and the
            // rest is read character by character.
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
        // A '<' with no later '>' ends the scan, and an entry still open then is dropped.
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
        const QStringView kind = tag.first(nameEnd);
        if (isNamed(kind, u"ul")) {
            ++depth;
        } else if (isNamed(kind, u"/ul")) {
            // A stray "/ul" leaves the depth at zero, so later lists do not come out shallower
            // than they are.
            depth = std::max(0, depth - 1);
        } else if (isNamed(kind, u"object")) {
            // An object of another type switches the entry off, so its params are ignored until
            // the next object.
            inEntry = isNamed(attributeOf(tag, u"type"), u"text/sitemap");
            // An object in the outermost list is at depth 1 and gets level 0, and one outside any
            // list also gets 0. An object in the 20th nested list gets 15.
            entry = {QString(), QString(), std::clamp(depth - 1, 0, kDeepestHelpLevel)};
        } else if (isNamed(kind, u"/object")) {
            // A "/object" with no entry open adds nothing. A second "object" before a "/object"
            // starts over and drops the first.
            if (inEntry && !entry.name.isEmpty())
                entries.append(entry);
            inEntry = false;
        } else if (isNamed(kind, u"param") && inEntry) {
            QStringView name;
            QStringView value;
            // When a param repeats an attribute, the last one counts, as in attributeOf.
            forEachAttribute(tag, [&](QStringView attribute, QStringView text) {
                if (isNamed(attribute, u"name"))
                    name = text;
                else if (isNamed(attribute, u"value"))
                    value = text;
            });
            // An index keyword may name several topics; the first is the one it opens.
            if (isNamed(name, u"name") && entry.name.isEmpty())
                entry.name = decodeReferences(value);
            else if (isNamed(name, u"local") && entry.local.isEmpty())
                entry.local = decodeReferences(value);
        }
    }
    return entries;
}

QString topicPath(const QString& local) {
    QStringView path = QStringView(local).trimmed();
    // Everything up to and including "::" names another file and is dropped:
    // "ms-its:x.chm::/a.htm" gives "/a.htm".
    const qsizetype inFile = path.indexOf(u"::");
    if (inFile >= 0)
        path = path.sliced(inFile + 2);
    qsizetype first = 0;
    // Leading slashes of either kind go, so that exactly one '/' leads: "\\pages\\a.htm" gives
    // "/pages/a.htm".
    while (first < path.size() && (path[first] == '/' || path[first] == '\\'))
        ++first;
    // A name of blanks or slashes alone gives an empty path, as an empty name does.
    if (first == path.size())
        return QString();
    QString result = "/" + path.sliced(first).toString();
    // Backslashes inside the path become slashes too, and a "#part" stays on the end.
    return result.replace('\\', '/');
}

} // namespace platform
