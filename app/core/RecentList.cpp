/*
 * Keeps the recent-projects slots and moves them to and from the ini file. Reading cuts the file's
 * bytes into words at white space and joins them back into entries at each word that ends in "?".
 * Writing encodes each filled slot followed by "?" and closes the last one with a second "?".
 * Ordering goes by each file's last-write time through sortKey, and AddRecentProject sorts after
 * every insertion.
 */
#include "app/core/RecentList.h"

#include "app/core/PathTable.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

const char* const kFileName = "kebfile.ini";

// The last-write time in whole two-second steps: the date, then the step within the day; none
// for a path without a plain file.
using SortKey = std::optional<std::pair<QDate, int>>;

SortKey sortKey(const QString& path) {
    if (!platform::isExistingFile(path))
        return std::nullopt;
    const QDateTime written = QFileInfo(path).lastModified();
    // Two thousand milliseconds make a step: 10:00:03.500 is 36003500 ms, so step 18001. The pair
    // compares the date first, then the step.
    return std::pair{written.date(), written.time().msecsSinceStartOfDay() / 2000};
}

// These are the six bytes the C locale counts as white space.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Neither byte of a code page 950 character is white space or "?", so the words can be cut out
// of the bytes before decoding.
std::vector<QString> readEntries(const QByteArray& bytes) {
    std::vector<QString> entries;
    QByteArrayList words;
    qsizetype at = 0;
    // At most kSlots entries are taken; any words after the tenth entry are never looked at.
    while (entries.size() < size_t(RecentList::kSlots)) {
        while (at < bytes.size() && isBlank(bytes[at]))
            ++at;
        if (at == bytes.size())
            break;
        const qsizetype start = at;
        while (at < bytes.size() && !isBlank(bytes[at]))
            ++at;
        const QByteArray word = bytes.mid(start, at - start);
        words.append(word);
        // A word without a closing "?" belongs to a path that held blanks. The words are joined
        // with one blank, so "C:/My  Docs/a.KEB?" comes back as "C:/My Docs/a.KEB".
        if (!word.endsWith('?'))
            continue;
        const bool lastEntry = word.endsWith("??");
        QByteArray text = words.join(' ');
        text.chop(lastEntry ? 2 : 1);
        words.clear();
        if (!text.isEmpty())
            entries.push_back(platform::cp950::decode(text));
        if (lastEntry)
            break;
    }
    return entries;
}

bool representable(const QString& path) {
    // A "?" inside a path would end its entry early when the file is read back.
    return !path.contains('?') && platform::cp950::canEncode(path);
}

bool writeRecentFile(const RecentList& list, const QString& iniPath, bool existingOnly) {
    if (!platform::isExistingFile(iniPath))
        return false;
    QByteArray bytes;
    for (int i = 0; i < RecentList::kSlots; ++i) {
        const QString& path = list.slot[i];
        if (path.isEmpty() || !representable(path) ||
            (existingOnly && !platform::isExistingFile(path)))
            continue;
        // The break goes by slot, so a missing slot 1 leaves the file starting with one.
        if (i > 0)
            bytes += "\r\n";
        bytes += platform::cp950::encode(path) + '?';
    }
    if (!bytes.isEmpty())
        bytes += '?';
    return platform::replaceFileAtomically(iniPath, bytes);
}

} // namespace

int RecentList::count() const {
    return int(
        std::count_if(slot.begin(), slot.end(), [](const QString& s) { return !s.isEmpty(); }));
}

void RecentList::SortHistory(int n) {
    // Keeps n within 0..kSlots; a larger n sorts the whole list.
    n = std::clamp(n, 0, kSlots);
    std::vector<std::pair<SortKey, QString>> keyed;
    for (int i = 0; i < n; ++i)
        keyed.emplace_back(sortKey(slot[i]), slot[i]);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // A dated slot goes before an undated one. Two undated slots compare equal, so stable_sort
        // keeps their order. Two dated slots go newest first.
        if (!a.first || !b.first)
            return a.first.has_value() && !b.first.has_value();
        return *a.first > *b.first;
    });
    for (int i = 0; i < n; ++i)
        slot[i] = keyed[i].second;
}

bool RecentList::AddRecentProject(const QString& path) {
    // An empty path matches an empty slot whenever the list is not full, so it is not added.
    if (std::find(slot.begin(), slot.end(), path) != slot.end())
        return false;
    int n = count();
    if (n < kSlots)
        slot[n++] = path;
    else
        slot[kSlots - 1] = path;
    SortHistory(n);
    return true;
}

QString ReadRecentFile(RecentList& list) {
    // The list is cleared first, so a missing or unreadable file leaves no old entries behind.
    list = {};
    if (!platform::existsInWorkingFolder(kFileName))
        return {};
    QByteArray bytes;
    if (platform::readFileStart(kFileName, kDataFileReadLimit, bytes) ==
        platform::SmallFile::Read) {
        const std::vector<QString> entries = readEntries(bytes);
        // readEntries returns at most kSlots entries, so the copy fits into the array.
        std::copy(entries.begin(), entries.end(), list.slot.begin());
    }
    // The path is returned whether or not the read succeeded, so later writes still go to this
    // file.
    return platform::searchPath(kFileName);
}

bool writeRecentFileAtExit(const RecentList& list, const QString& iniPath) {
    return writeRecentFile(list, iniPath, false);
}

bool writeRecentFileAtClose(const RecentList& list, const QString& iniPath) {
    return writeRecentFile(list, iniPath, true);
}
