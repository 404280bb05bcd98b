#pragma once
// The project file ("*.KEB"): code page 950 text, one token per line, read back as a sequence of
// white-space separated tokens whatever the lines.
#include "app/core/SiteDescription.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A real case is under 2 KB; a file far larger is no case and is not read.
constexpr qint64 kProjectFileLimit = 64 * 1024;
// The longest text a field holds, in bytes.
constexpr qsizetype kLongestToken = 255;

// Tokens that are no case: one missing, one longer than a field holds, a kind that is no
// registered kind's, or a list position outside its list.
class MalformedProjectFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the extension (from the last "." of the file name) is exactly ".KEB", letter case
// included.
bool hasProjectExtension(const QString& path);

// The items of the lists both analysis windows share; a file keeps a choice by its position.
struct ProjectLists {
    static const QStringList levelLetters; // cbo_lev
    static const QStringList levelDigits;  // cbo_lev2
    static const QStringList speedLimits;  // cbo_limit
};

// Removes every ASCII white space and control character so that the text stays one token.
QString StripBlanks(const QString& text);

// The lines of a project file as they are written.
class ProjectWriter {
public:
    // A text as one token, its blanks removed, followed by end; an empty guarded text is written as
    // "???" on a line of its own.
    void text(const QString& value, bool guarded = true, const char* end = "\r\n");
    // A result as the calculation formatted it, a V/C's leading blank kept; guarded like a text.
    void label(const QString& value, bool guarded = true, const char* end = "\r\n");
    // A combo box position: the index and two blanks.
    void index(int value);
    // The position of text in items, -1 when it is none of them.
    void choice(const QString& text, const QStringList& items) { index(int(items.indexOf(text))); }
    QByteArray bytes() const { return bytes_; }
    // Written atomically, so a failed save leaves an older file whole.
    bool save(const QString& path) const;

private:
    QByteArray bytes_;
};

// The tokens of a project file in order. A token past the end or longer than kLongestToken raises
// MalformedProjectFile; one that does not convert, platform::ConversionError.
class TokenReader {
public:
    explicit TokenReader(const QByteArray& bytes);
    bool atEnd() const { return next_ >= tokens_.size(); }
    QString text();
    // A site text: "???" stands for an empty text.
    QString guardedText();
    int integer();
    // A list position as its item; one outside the list raises MalformedProjectFile.
    QString choice(const QStringList& items);
    // Token 0: the number of a registered kind as it writes it; any other raises
    // MalformedProjectFile.
    int kind();

private:
    QList<QByteArray> tokens_;
    qsizetype next_ = 0;
};

// How a window takes the number of an input's text: a whole number, which the calculation also
// reads as a decimal one, or a decimal number; either within a 32-bit float.
enum class NumberForm { Whole, Decimal };

// Raises platform::ConversionError when the text is no number of the form, or when an up-down
// whose position is the decimal value times upDownScale, rounded up, could not take it (0: no such
// up-down).
void checkNumber(const QString& text, NumberForm form, long long upDownScale = 0);

// The date in the edition's short form ("yyyy/M/d" or "M/d/yyyy"), whatever the user's locale, and
// back from either edition's form; a token that is no date raises platform::ConversionError.
QString dateToken(const QDate& date);
QDate dateFromToken(const QString& token);

// The case title, the site description and the date, tokens 1 to 10 of every layout.
constexpr int kSiteTokens = 10;
void writeSite(ProjectWriter& file, const SiteDescription& site);
void readSite(TokenReader& tokens, SiteDescription& site);
