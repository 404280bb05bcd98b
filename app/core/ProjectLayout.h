#pragma once
// A kind's project-file layout as one table of tokens after the site description, which both
// writes and reads the case, so the two can never disagree on the order.
#include "app/core/ProjectFile.h"

#include <QString>
#include <QStringList>
#include <span>

// How an empty text is kept: as it is, written as "???", or written as "???" and read back empty.
enum class Guard { None, OnWrite, Both };

template <class Case, class Results> struct LayoutToken {
    QString Case::*input = nullptr;     // written without its blanks
    QString Results::*result = nullptr; // written as the calculation formatted it
    const QStringList* items = nullptr; // with input: kept by its position among the items
    bool Case::*mark = nullptr;         // "1" ticked, "0" not; read as ticked by 1 alone
    Guard guard = Guard::None;
    const char* end = "\r\n";

    static LayoutToken text(QString Case::*input, Guard guard, const char* end = "\r\n") {
        return {.input = input, .guard = guard, .end = end};
    }
    static LayoutToken label(QString Results::*result, Guard guard, const char* end = "\r\n") {
        return {.result = result, .guard = guard, .end = end};
    }
    static LayoutToken choice(QString Case::*input, const QStringList& items) {
        return {.input = input, .items = &items};
    }
    static LayoutToken check(bool Case::*mark) { return {.mark = mark}; }

    void write(ProjectWriter& file, const Case& c, const Results& results) const {
        const bool guarded = guard != Guard::None;
        if (items)
            file.choice(c.*input, *items);
        else if (mark)
            file.text(c.*mark ? "1" : "0", false, end);
        else if (input)
            file.text(c.*input, guarded, end);
        else
            file.label(results.*result, guarded, end);
    }

    void read(TokenReader& tokens, Case& c, Results& results) const {
        if (items)
            c.*input = tokens.choice(*items);
        else if (mark)
            c.*mark = tokens.integer() == 1;
        else
            (input ? c.*input : results.*result) =
                guard == Guard::Both ? tokens.guardedText() : tokens.text();
    }
};

// A number input of a kind's case and how its window takes the number.
template <class Case> struct NumberToken {
    QString Case::*text;
    NumberForm form;
    long long upDownScale = 0;
};

// Each number input converted as its window converts it; raises platform::ConversionError.
template <class Case> void checkNumbers(const Case& c, std::span<const NumberToken<Case>> numbers) {
    for (const NumberToken<Case>& number : numbers)
        checkNumber(c.*number.text, number.form, number.upDownScale);
}

// The kind, the site description, then the layout's tokens.
template <class Case, class Results>
void writeCaseFile(ProjectWriter& file, int kind,
                   std::span<const LayoutToken<Case, Results>> layout, const Case& c,
                   const Results& results) {
    file.text(QString::number(kind));
    writeSite(file, c);
    for (const LayoutToken<Case, Results>& token : layout)
        token.write(file, c, results);
}

// The tokens after the kind, as writeCaseFile wrote them.
template <class Case, class Results>
void readCaseFile(TokenReader& tokens, std::span<const LayoutToken<Case, Results>> layout, Case& c,
                  Results& results) {
    readSite(tokens, c);
    for (const LayoutToken<Case, Results>& token : layout)
        token.read(tokens, c, results);
}

// The tokens of a file of the layout, the kind and the site description included.
template <class Case, class Results>
constexpr int caseFileTokens(std::span<const LayoutToken<Case, Results>> layout) {
    return 1 + kSiteTokens + int(layout.size());
}
