// The two kinds' descriptions as the shared code uses them: registered in the order of their
// numbers, and a layout whose writer and reader agree with each other and with the description.
#include "app/core/AnalysisKind.h"
#include "app/core/ProjectFile.h"
#include "offramp/core/OffRampCase.h"
#include "offramp/core/OffRampKind.h"
#include "onramp/core/OnRampCase.h"
#include "onramp/core/OnRampKind.h"

#include <gtest/gtest.h>

namespace {

// A new case with the texts that the window always shows and the layout writes unguarded: without
// them every later token would shift.
template <class Case, class Results> std::any titledNewCase(Edition e) {
    Case c = Case::newCase(e);
    c.panel_title = "T";
    c.DateTimePicker = QDate(2026, 12, 14);
    return HeldCase<Case, Results>{c, Results{}};
}

std::any offRampNewCase(Edition e) {
    std::any held = titledNewCase<OffRampCase, OffRampResults>(e);
    OffRampResults& results = std::any_cast<HeldCase<OffRampCase, OffRampResults>&>(held).second;
    results.label_vfp15 = "3158";
    results.label_vap15 = "942";
    return held;
}

template <class Case, class Results> bool sameCase(const std::any& a, const std::any& b) {
    return std::any_cast<const HeldCase<Case, Results>&>(a).first ==
           std::any_cast<const HeldCase<Case, Results>&>(b).first;
}

} // namespace

TEST(AnalysisKinds, BothKindsAreRegisteredInTheOrderOfTheirNumbers) {
    const std::vector<const AnalysisKind*> kinds = analysisKinds();
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], &onRampKind());
    EXPECT_EQ(kinds[1], &offRampKind());
    EXPECT_EQ(analysisKind(0), &onRampKind());
    EXPECT_EQ(analysisKind(1), &offRampKind());
    EXPECT_EQ(analysisKind(-1), nullptr);
}

TEST(AnalysisKinds, ALayoutWritesItsKindAndTokenCountAndReadsItsOwnFile) {
    const struct {
        const AnalysisKind& kind;
        const char* firstToken;
        int tokens;
        std::any (*newCase)(Edition);
        bool (*same)(const std::any&, const std::any&);
    } cases[] = {
        {onRampKind(), "0", 43, titledNewCase<OnRampCase, OnRampResults>,
         sameCase<OnRampCase, OnRampResults>},
        {offRampKind(), "1", 51, offRampNewCase, sameCase<OffRampCase, OffRampResults>},
    };
    for (const auto& c : cases) {
        for (Edition e : {Edition::Chinese, Edition::English}) {
            SCOPED_TRACE(c.firstToken);
            const std::any held = c.newCase(e);
            ProjectWriter file;
            c.kind.layout.write(file, held);
            const QList<QByteArray> tokens = file.bytes().simplified().split(' ');
            EXPECT_EQ(tokens.size(), c.tokens);
            EXPECT_EQ(c.kind.tokenCount, c.tokens);
            EXPECT_EQ(tokens.first(), c.firstToken);

            TokenReader reader(file.bytes());
            EXPECT_EQ(reader.kind(), c.kind.number);
            const std::any read = c.kind.layout.read(reader);
            EXPECT_TRUE(reader.atEnd());
            EXPECT_TRUE(c.same(read, held));
        }
    }
}
