#pragma once
// The first character of a script that a font lays out loads and checks the fonts that could show
// it: about a millisecond a script, some fifteen for a script that needs shaping and that no font
// here has. Names in every script cost a view's first paint a second that way. Laid out beforehand
// a run at a time, in turns of the event loop of their own, they leave the paint nothing to load.
#include <QDeadlineTimer>
#include <QFont>
#include <QList>
#include <QStringView>

#include <string>
#include <vector>

namespace platform {

// Each character once, in code point order, so that runs of one script lie together.
class CharacterSet {
public:
    void add(QStringView text);
    std::u32string codePoints() const;

private:
    std::vector<bool> seen_;
};

class FontWarmUp {
public:
    // In each of the fonts (the views' own, which may differ).
    void start(const QList<QFont>& fonts, const CharacterSet& characters);
    // Lays out runs of the characters until the deadline; true when none is left, at once after.
    bool continueUntil(QDeadlineTimer deadline);

private:
    QList<QFont> fonts_;
    std::u32string characters_;
    size_t done_ = 0; // in the first font still to do
};

} // namespace platform
