#pragma once
// What reading a damaged project file must end in, and the check that it does.
#include "app/core/ProjectFile.h"
#include "platform/ConversionError.h"

#include <gtest/gtest.h>

enum class ReadFault { None, Malformed, Conversion };

template <class Read> void expectReadFault(ReadFault fault, Read&& read) {
    switch (fault) {
    case ReadFault::None:
        EXPECT_NO_THROW(read());
        break;
    case ReadFault::Malformed:
        EXPECT_THROW(read(), MalformedProjectFile);
        break;
    case ReadFault::Conversion:
        EXPECT_THROW(read(), platform::ConversionError);
        break;
    }
}
