#include "offramp/core/OffRampKind.h"
#include "onramp/core/OnRampKind.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The cores need no display and no widgets; an application object only for Qt's own services.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    registerAnalysisKind(onRampKind());
    registerAnalysisKind(offRampKind());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
