/*
 * Builds NumericField descriptions for a window's input edits and adds its site and list controls
 * to an InputProtocol. describeField sets the edit, reset text, messages and tooltip; setRange
 * adds both bounds, and setUpDown attaches an up-down. The specialised makers combine these with
 * fixed ranges, recommended ranges and an accept callback that moves the up-down to match the
 * accepted text.
 */
#include "app/ui/CommonFields.h"

#include "app/core/Edition.h"
#include "app/ui/AnalysisWindow.h"
#include "forms/FieldTexts.h"
#include "forms/SiteHelpTopics.h"
#include "platform/Edit.h"
#include "platform/Numbers.h"
#include "platform/UpDown.h"

#include <QComboBox>

NumericField describeField(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                           bool decimalPoint) {
    NumericField field;
    field.edit = edit;
    field.resetText = reset;
    field.decimalPoint = decimalPoint;
    field.emptyMessage = texts.empty;
    field.lengthMessage = texts.length;
    // setUpDown copies this tooltip to the up-down, so describeField has to run before setUpDown.
    edit->setToolTip(texts.hint);
    return field;
}

void setRange(NumericField& field, const FieldTexts& texts, double lower, double upper,
              FieldBound::Kind kind) {
    field.lower = FieldBound{lower, kind, texts.lower};
    field.upper = FieldBound{upper, kind, texts.upper};
}

void setUpDown(NumericField& field, platform::UpDown* upDown, bool free, double scale, int digits) {
    field.upDown = upDown;
    // The default is whatever position the up-down holds at this call, so the up-down must be
    // positioned before the field is described.
    field.defaultPosition = upDown->Position();
    field.freeUpDown = free;
    field.scale = scale;
    field.digits = digits;
    upDown->setToolTip(field.edit->toolTip());
}

NumericField wholeNumberField(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                              int lower, int upper, platform::UpDown* upDown) {
    NumericField field = describeField(edit, texts, reset, false);
    setRange(field, texts, lower, upper, FieldBound::Integer);
    // Without an up-down, the field keeps NumericField's own defaults for the up-down members.
    if (upDown)
        setUpDown(field, upDown);
    return field;
}

NumericField peakHourFactorField(platform::Edit* edit, const FieldTexts& texts,
                                 platform::UpDown* upDown, int changedFlag) {
    NumericField field = describeField(edit, texts, "0.9", true);
    setRange(field, texts, 0.25, 1.0, FieldBound::Decimal);
    field.recommended = RecommendedRange{0.75, std::nullopt, texts.question, "0.90"};
    // A scale of 0.01 matches the accept callback below, which multiplies the text by 100.
    setUpDown(field, upDown, true, 0.01, 4);
    field.changedFlag = changedFlag;
    field.accept = [=](bool) {
        // The callback ignores the answer flag, so every accept moves the up-down: "0.87" gives
        // position 87.
        upDown->setPosition(int(platform::decimalCeiling(edit->text(), 100)));
    };
    return field;
}

NumericField heavyShareField(platform::Edit* edit, const FieldTexts& texts,
                             platform::UpDown* upDown, const QString& reset) {
    NumericField field = wholeNumberField(edit, texts, reset, 0, 100, upDown);
    field.recommended = RecommendedRange{15, 30, texts.question, reset};
    field.accept = [=](bool answeredYes) {
        // The up-down moves only when the analyst answered yes; "22.5" rounds up to 23.
        if (answeredYes)
            upDown->setPosition(int(platform::decimalCeiling(edit->text(), 1)));
    };
    return field;
}

NumericField tenthsField(platform::Edit* edit, const FieldTexts& texts, const QString& reset,
                         double lower, double upper, platform::UpDown* upDown, int changedFlag) {
    NumericField field = describeField(edit, texts, reset, true);
    setRange(field, texts, lower, upper, FieldBound::Decimal);
    setUpDown(field, upDown, true, 0.1, 3);
    field.changedFlag = changedFlag;
    field.accept = [=](bool) {
        // The text is multiplied by 10 and rounded up: "3.25" gives 32.5, which becomes position
        // 33.
        upDown->setPosition(int(platform::decimalCeiling(edit->text(), 10)));
    };
    return field;
}

NumericField adjustmentFactorField(platform::Edit* edit, const FieldTexts& texts,
                                   const QString& reset) {
    NumericField field = describeField(edit, texts, reset, true);
    // The range runs from 0.009 to 1.0; this field gets no up-down and no accept callback.
    setRange(field, texts, 0.009, 1.0, FieldBound::Decimal);
    return field;
}

void addSiteDescription(InputProtocol& protocol, const AnalysisWindow& in) {
    const SiteHelpTopics& help = forEdition<SiteHelpTopics>();
    // Each site edit is paired with its help topic, and the protocol receives them in this order.
    const std::pair<platform::Edit*, int> sites[] = {{in.edt_anaman, help.edt_anaman},
                                                     {in.edt_compan, help.edt_compan},
                                                     {in.edt_jurisdict, help.edt_jurisdict},
                                                     {in.edt_anatime, help.edt_anatime},
                                                     {in.edt_FD, help.edt_FD},
                                                     {in.edt_junction, help.edt_junction},
                                                     {in.edt_anayear, help.edt_anayear},
                                                     {in.edt_prodescript, help.edt_prodescript}};
    for (const auto& [edit, topic] : sites)
        protocol.addSiteText(edit, topic);
    // The date picker is added after the eight text fields.
    protocol.addDatePicker(in.DateTimePicker, help.DateTimePicker);
}

void addDesignLists(InputProtocol& protocol, std::initializer_list<QComboBox*> lists,
                    const QString& hint, int help) {
    for (QComboBox* list : lists) {
        // Every list gets the same hint and help topic.
        list->setToolTip(hint);
        protocol.addCombo(list, help);
    }
}
