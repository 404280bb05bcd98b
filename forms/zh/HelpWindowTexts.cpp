/*
 * Returns the Chinese texts for the help window's contents tab, index tab and keyword prompt.
 */
#include "forms/HelpWindowTexts.h"

const HelpWindowTexts& HelpWindowTexts::chinese() {
    static const HelpWindowTexts texts{
        .contents = "目錄", .index = "索引", .keyword = "請輸入要尋找的關鍵字："};
    return texts;
}
