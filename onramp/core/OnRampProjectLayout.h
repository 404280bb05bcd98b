#pragma once
// The on-ramp case in its project file: 43 tokens, the kind first.
#include "onramp/core/OnRampCase.h"

class ProjectWriter;
class TokenReader;

void writeOnRampCase(ProjectWriter& file, const OnRampCase& c, const OnRampResults& results);

// Reads the tokens after the kind, in the layout's order, into c and results. A missing or overlong
// token, or a list position outside its list, raises MalformedProjectFile; a date, list position
// or number input that does not convert, platform::ConversionError: the caller then shows nothing
// of the file.
void readOnRampCase(TokenReader& tokens, OnRampCase& c, OnRampResults& results);
