/*
 * Holds the current edition in one global, which stays Chinese until setEdition changes it.
 */
#include "app/core/Edition.h"

namespace {
Edition current = Edition::Chinese;
}

Edition edition() {
    return current;
}
void setEdition(Edition value) {
    current = value;
}
