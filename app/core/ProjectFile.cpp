#include "app/core/ProjectFile.h"

#include "app/core/AnalysisKind.h"
#include "app/core/EditionLocale.h"
#include "platform/CodePage.h"
#include "platform/ConversionError.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QLocale>
#include <cmath>

bool hasProjectExtension(const QString& path) {
    const QString name = path.section('/', -1);
    const qsizetype dot = name.lastIndexOf('.');
    return dot >= 0 && name.mid(dot) == ".KEB";
}

QString StripBlanks(const QString& text) {
    QString stripped = text;
    // The reader splits on every white space; other control characters have no place in a token.
    stripped.removeIf([](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7F; });
    return stripped;
}

const QStringList ProjectLists::levelLetters = {"A", "B", "C", "D", "E", "F"};
const QStringList ProjectLists::levelDigits = {"1", "2", "3", "4", "5", "6"};
const QStringList ProjectLists::speedLimits = {"80", "90", "100", "110"};

void ProjectWriter::text(const QString& value, bool guarded, const char* end) {
    // Blanks would split the token and shift every token after it.
    label(StripBlanks(value), guarded, end);
}

void ProjectWriter::label(const QString& value, bool guarded, const char* end) {
    if (value.isEmpty() && guarded) {
        bytes_ += "???\r\n";
        return;
    }
    bytes_ += platform::cp950::encode(value);
    bytes_ += end;
}

void ProjectWriter::index(int value) {
    bytes_ += QByteArray::number(value) + "  \r\n";
}

bool ProjectWriter::save(const QString& path) const {
    return platform::replaceFileAtomically(path, bytes_);
}

TokenReader::TokenReader(const QByteArray& bytes) {
    // Code page 950 trail bytes are never white space, so the bytes split safely.
    for (const QByteArray& token : bytes.simplified().split(' '))
        if (!token.isEmpty())
            tokens_.append(token);
}

QString TokenReader::text() {
    if (atEnd())
        throw MalformedProjectFile("the file ends before its case does");
    const QByteArray& token = tokens_[next_++];
    if (token.size() > kLongestToken)
        throw MalformedProjectFile("a token longer than any field");
    return platform::cp950::decode(token);
}

QString TokenReader::guardedText() {
    const QString token = text();
    return token == "???" ? QString() : token;
}

int TokenReader::integer() {
    return platform::textToInt(text());
}

QString TokenReader::choice(const QStringList& items) {
    const int position = integer();
    // A window always shows one of its items: an empty list would fail every calculation and be
    // saved as -1 again.
    if (position < 0 || position >= items.size())
        throw MalformedProjectFile("a list position outside its list");
    return items[position];
}

int TokenReader::kind() {
    const QString token = text();
    for (const AnalysisKind* kind : analysisKinds())
        if (token == QString::number(kind->number))
            return kind->number;
    throw MalformedProjectFile("no kind of case");
}

void checkNumber(const QString& text, NumberForm form, long long upDownScale) {
    if (form == NumberForm::Whole)
        platform::textToInt(text);
    // A value past the float's range would reach the calculation as infinity.
    if (!std::isfinite(platform::textToFloat(text)))
        throw platform::ConversionError(
            QString("'%1' is not a valid floating point value").arg(text));
    if (upDownScale != 0)
        platform::decimalCeiling(text, upDownScale);
}

QString dateToken(const QDate& date) {
    return QLocale::c().toString(date, editionDateFormat());
}

QDate dateFromToken(const QString& token) {
    // Both editions' forms, told apart by where the four-digit year stands, and the C locale's
    // short form that files of earlier versions may hold; forms with a two-digit year are refused,
    // as their century is unknown.
    for (const char* format : {"yyyy/M/d", "M/d/yyyy", "dMMMyyyy"}) {
        const QDate date = QLocale::c().toDate(token, format);
        if (date.isValid())
            return date;
    }
    throw platform::ConversionError(QString("'%1' is not a valid date").arg(token));
}

void writeSite(ProjectWriter& file, const SiteDescription& c) {
    file.text(c.panel_title, false);
    file.text(c.edt_anaman);
    file.text(c.edt_compan);
    file.text(dateToken(c.DateTimePicker), false);
    for (const QString* site : {&c.edt_anatime, &c.edt_FD, &c.edt_junction, &c.edt_jurisdict,
                                &c.edt_anayear, &c.edt_prodescript})
        file.text(*site);
}

void readSite(TokenReader& tokens, SiteDescription& c) {
    c.panel_title = tokens.text();
    c.edt_anaman = tokens.guardedText();
    c.edt_compan = tokens.guardedText();
    c.DateTimePicker = dateFromToken(tokens.text());
    for (QString* site : {&c.edt_anatime, &c.edt_FD, &c.edt_junction, &c.edt_jurisdict,
                          &c.edt_anayear, &c.edt_prodescript})
        *site = tokens.guardedText();
}
