#pragma once
// The menus that the right button opens on the pages the program shows, in the edition's words.
// A reader of a report or a help page gets what serves the page; nothing leads a report view
// away from its report or saves it past the export command.
#include "platform/Browser.h"

// An analysis window's report: copy and select all, and the frame's export, preview and print.
platform::PageMenu reportPageMenu();
// The comparison page: copy and select all, and print as the window's own buttons do.
platform::PageMenu comparisonPageMenu();
// A page that is browsed, a help page or the file browser's: back and forward, copy and select
// all.
platform::PageMenu browsingPageMenu();
