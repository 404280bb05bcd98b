#pragma once
// The on-ramp case in its project file: 43 tokens, the kind first.
#include "onramp/core/OnRampCase.h"

class ProjectWriter;
class TokenReader;

void writeOnRampCase(ProjectWriter& file, const OnRampCase& c, const OnRampResults& results);

// Reads the tokens after the kind, in the layout's order, over what c and results hold. The date
// and the list positions raise platform::ConversionError when they are not one; whatever was read
// before stays read. A list position outside the list gives an empty choice.
void readOnRampCase(TokenReader& tokens, OnRampCase& c, OnRampResults& results);
