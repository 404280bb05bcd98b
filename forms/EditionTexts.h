#pragma once
// The current edition's instance of a text table. Every table declares its two instances as
// chinese() and english(), each defined with designated initializers in zh/ and en/.
#include "app/core/Edition.h"

template <class Table> const Table& editionTexts() {
    return isEnglish() ? Table::english() : Table::chinese();
}
