#pragma once
// The cases of a comparison: for each, the kind token of its file and the texts that the file
// holds at fixed token positions, kept in rows that both layouts share where they hold the same
// quantity.
#include <QByteArray>
#include <QString>
#include <array>

constexpr int kComparedCases = 3;
constexpr int kCaseValueRows = 51;

struct CaseColumn {
    int kind = 0;
    std::array<QString, kCaseValueRows> values;
};

// Reads a project file into the column: its kind, and each row that the file's layout names, as
// the token stands. Rows that only the other layout names keep their texts. A file that the frame
// refuses to open (a first token that is no kind, fewer tokens than its layout, a value that does
// not convert, a list position outside its list) raises MalformedProjectFile or
// platform::ConversionError and leaves the column as it was.
void readCaseValues(const QByteArray& bytes, CaseColumn& column);
