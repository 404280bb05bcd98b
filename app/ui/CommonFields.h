#pragma once
// The kinds of numeric field that both analysis windows have, described for the input protocol,
// and the inputs they share beside them: the site description and the design-level lists.
#include "app/ui/InputProtocol.h"

#include <QString>
#include <initializer_list>

class AnalysisWindow;
struct FieldTexts;
class QComboBox;

// A field with its messages and reset text; the edit takes the hint.
NumericField describeField(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                           bool decimalPoint);
void setRange(NumericField& field, const FieldTexts& texts, double lower, double upper,
              FieldBound::Kind kind);
// The fields are described while the window shows a new case, so the up-down's position then is
// the one a refusal goes back to. The up-down takes its edit's hint.
void setUpDown(NumericField& field, platform::UpDown* upDown, bool free = false, double scale = 1,
               int digits = 0);

// Whole numbers within a range, with a bound up-down when one is given.
NumericField wholeNumberField(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                              int lower, int upper, platform::UpDown* upDown);
// A peak hour factor, 0.25 to 1.0, asking below 0.75, with its free up-down in hundredths.
NumericField peakHourFactorField(platform::Edit* edit, const FieldTexts& texts,
                                 platform::UpDown* upDown, int changedFlag);
// A heavy-vehicle share, 0 to 100 %, asking outside 15 to 30; a declined value goes back to the
// reset text.
NumericField heavyShareField(platform::Edit* edit, const FieldTexts& texts,
                             platform::UpDown* upDown, const QString& reset);
// A decimal value with its free up-down in tenths (the heavy-vehicle equivalent, the lengths).
NumericField tenthsField(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                         double lower, double upper, platform::UpDown* upDown, int changedFlag);
// An adjustment factor such as fw: up to 1.0, refused only below 0.009 although its messages say
// 0.01.
NumericField adjustmentFactorField(platform::Edit* edit, const FieldTexts& texts,
                                   const QString& reset);

// The site texts and the date, which both windows have alike.
void addSiteDescription(InputProtocol& protocol, const AnalysisWindow& window);

// The design level's letter and digit and the speed limit, with their hint.
void addDesignLists(InputProtocol& protocol, std::initializer_list<QComboBox*> lists,
                    const QString& hint, int help);
