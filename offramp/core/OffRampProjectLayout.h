#pragma once
// The off-ramp case in its project file: 51 tokens on 44 lines, the kind first.
#include "offramp/core/OffRampCase.h"

class ProjectWriter;
class TokenReader;

void writeOffRampCase(ProjectWriter& file, const OffRampCase& c, const OffRampResults& results);

// Reads the tokens after the kind, in the layout's order, into c and results. A missing or overlong
// token, or a list position outside its list, raises MalformedProjectFile; a date, list position,
// check mark or number input that does not convert, platform::ConversionError: the caller then
// shows nothing of the file.
void readOffRampCase(TokenReader& tokens, OffRampCase& c, OffRampResults& results);
