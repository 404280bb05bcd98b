#pragma once
// Site texts that hold markup, for the report pages that must show them as their characters.
#include "app/core/ReportPieces.h"

// What a page writes for each of them: the four markup characters as references.
inline constexpr char kMarkupShown[] = "&lt;b&gt;A&amp;B &quot;1&quot;&lt;/b&gt;";

// Every site text, the date included, becomes a bold tag around an ampersand and double quotes.
inline void fillWithMarkup(report::SiteTexts& site) {
    for (QString* text : {&site.panel_title, &site.edt_anaman, &site.edt_FD, &site.edt_compan,
                          &site.edt_jurisdict, &site.DateTimePicker, &site.edt_anatime,
                          &site.edt_anayear, &site.edt_prodescript})
        *text = "<b>A&B \"1\"</b>";
}
