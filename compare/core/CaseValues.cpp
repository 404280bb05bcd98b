#include "compare/core/CaseValues.h"

#include "app/core/ProjectFile.h"
#include "offramp/core/OffRampProjectLayout.h"
#include "onramp/core/OnRampProjectLayout.h"

#include <span>

namespace {

constexpr int kOffRampTokenCount = 51;

struct KeptToken {
    int row;
    int token;
};

// Qac stands at tokens 22 and 30 of an on-ramp file, fp at 23 and 25: row 11 keeps the later Qac,
// row 12 the first fp.
constexpr KeptToken kOnRampTokens[] = {
    {0, 11},  {1, 12},  {2, 13},  {3, 14},  {4, 15},  {5, 16},  {6, 17},  {7, 18},  {8, 19},
    {9, 20},  {10, 21}, {11, 30}, {12, 23}, {13, 24}, {14, 26}, {15, 27}, {16, 28}, {17, 29},
    {18, 31}, {19, 32}, {20, 33}, {21, 34}, {22, 35}, {23, 36}, {24, 37}, {48, 38}, {49, 39}};

constexpr KeptToken kOffRampTokens[] = {{0, 11},  {3, 15},  {5, 17},  {7, 19},  {9, 21},  {13, 22},
                                        {25, 13}, {26, 14}, {27, 16}, {28, 18}, {29, 20}, {30, 23},
                                        {31, 24}, {32, 25}, {33, 26}, {34, 27}, {35, 28}, {36, 29},
                                        {37, 30}, {38, 31}, {39, 32}, {40, 33}, {41, 34}, {42, 35},
                                        {43, 36}, {44, 37}, {45, 38}, {46, 39}, {47, 40}, {50, 12}};

// The frame's reader of the kind's layout, run for its checks alone.
void readAsTheFrameDoes(TokenReader& tokens, int kind) {
    if (kind == 0) {
        OnRampCase c;
        OnRampResults results;
        readOnRampCase(tokens, c, results);
    } else {
        OffRampCase c;
        OffRampResults results;
        readOffRampCase(tokens, c, results);
    }
}

} // namespace

void readCaseValues(const QByteArray& bytes, CaseColumn& column) {
    TokenReader tokens(bytes);
    const int kind = tokens.kind();
    TokenReader checked = tokens;
    readAsTheFrameDoes(checked, kind);

    // Both layouts' tokens are read where the frame found them; the off-ramp layout is the longer.
    std::array<QString, kOffRampTokenCount> text;
    for (int token = 1; !tokens.atEnd() && token < kOffRampTokenCount; ++token)
        text[token] = tokens.text();
    column.kind = kind;
    const std::span<const KeptToken> kept =
        kind == 0 ? std::span<const KeptToken>(kOnRampTokens) : kOffRampTokens;
    for (const KeptToken& row : kept)
        column.values[row.row] = text[row.token];
}
