#include "compare/core/CaseValues.h"

#include "app/core/AnalysisKind.h"
#include "app/core/ProjectFile.h"
#include "offramp/core/OffRampKind.h"
#include "onramp/core/OnRampKind.h"

#include <span>
#include <vector>

namespace {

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

// The rows the comparison takes from a file of the kind; a kind the comparison does not show is
// refused as no case, so that its tokens land in no other kind's rows.
std::span<const KeptToken> keptTokens(int kind) {
    if (kind == kOnRampKind)
        return kOnRampTokens;
    if (kind == kOffRampKind)
        return kOffRampTokens;
    throw MalformedProjectFile("a kind the comparison does not show");
}

} // namespace

void readCaseValues(const QByteArray& bytes, CaseColumn& column) {
    TokenReader tokens(bytes);
    const int kind = tokens.kind();
    const std::span<const KeptToken> kept = keptTokens(kind);
    // The frame's reader of the kind's layout, run for its checks alone.
    const AnalysisKind& described = *analysisKind(kind);
    TokenReader checked = tokens;
    described.layout.read(checked);

    // The tokens are read where the frame found them.
    std::vector<QString> text(described.tokenCount);
    for (int token = 1; !tokens.atEnd() && token < described.tokenCount; ++token)
        text[token] = tokens.text();
    column.kind = kind;
    for (const KeptToken& row : kept)
        column.values[row.row] = text[row.token];
}
