/*
 * Defines the English message-box texts, built once on the first call.
 */
#include "forms/MessageTexts.h"

const MessageTexts& MessageTexts::english() {
    // fileMissing, fileUnknownType and recentEntryUnusable share one sentence, and questionCaption
    // equals warningCaption, so the English boxes do not tell these cases apart. The three
    // NotWritten texts end in a newline, so the path appended after them starts on its own line.
    static const MessageTexts texts{
        .errorCaption = "ERROR",
        .warningCaption = "Warning",
        .questionCaption = "Warning",
        .closeCaption = "ZEB RAMP",
        .fileMissing = "Can't find file or File is unknown type!",
        .fileUnknownType = "Can't find file or File is unknown type!",
        .recentEntryUnusable = "Can't find file or File is unknown type!",
        .projectNotWritten = "The project file cannot be written:\n",
        .reportNotWritten =
            "The report file cannot be written, so the report page is not updated:\n",
        .exportNotWritten = "The report cannot be exported to the file:\n",
        .inputValue = "Please input value!",
    };
    return texts;
}
