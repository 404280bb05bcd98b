/*
 * Collects the distinct code points of texts, then lays them out in each font a short same-script
 * run at a time, so that later layouts find their fonts already loaded. start resets the queue,
 * and continueUntil works through the first font and drops it when it is done.
 */
#include "platform/FontWarmUp.h"

#include <QFontMetrics>

namespace platform {
namespace {

// Enough to share a script's cost among many characters, few enough that a run loads at most
// a script and the fonts it falls back on.
constexpr size_t kLongestRun = 32;

} // namespace

void CharacterSet::add(QStringView text) {
    // Sized at the first add to one flag per code point, so any code point that toUcs4 yields can
    // be marked.
    if (seen_.empty())
        seen_.resize(QChar::LastValidCodePoint + 1);
    for (const uint c : text.toUcs4())
        seen_[c] = true;
}

std::u32string CharacterSet::codePoints() const {
    std::u32string codePoints;
    for (char32_t c = 0; c < seen_.size(); ++c)
        if (seen_[c])
            codePoints += c;
    return codePoints;
}

void FontWarmUp::start(const QList<QFont>& fonts, const CharacterSet& characters) {
    fonts_.clear();
    for (const QFont& font : fonts)
        if (!fonts_.contains(font))
            fonts_.append(font);
    characters_ = characters.codePoints();
    done_ = 0;
}

bool FontWarmUp::continueUntil(QDeadlineTimer deadline) {
    while (!fonts_.isEmpty()) {
        if (done_ == characters_.size()) {
            fonts_.removeFirst();
            done_ = 0;
            continue;
        }
        // Example: with "abc" followed by Greek letters, the first run is "abc". A run stops at a
        // change of script or after 32 characters.
        const QChar::Script script = QChar::script(characters_[done_]);
        size_t end = done_ + 1;
        while (end < characters_.size() && end - done_ < kLongestRun &&
               QChar::script(characters_[end]) == script)
            ++end;
        // The width is discarded; the layout itself does the loading.
        QFontMetrics(fonts_.first())
            .horizontalAdvance(
                QString::fromUcs4(characters_.data() + done_, qsizetype(end - done_)));
        done_ = end;
        // The deadline is checked after a run, so each call lays out at least one run even when
        // the deadline has already passed, as long as a font is left.
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace platform
