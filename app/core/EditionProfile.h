#pragma once
// What an edition has and how it writes dates, where the editions differ in more than texts.
#include <QLocale>

struct EditionProfile {
    bool hasCompareWindow;        // the File menu offers the case comparison
    bool hasNewItem;              // the File menu has its own New item
    bool hasPrintSetupItem;       // the File menu has Print Setup
    bool hasWindowList;           // the Window menu lists the open child windows
    bool offersDisplayMode;       // the frame offers to switch the screen to 1024*768
    bool closePromptNamesTheCase; // the close prompt names the case between its two texts
    bool crossChecksFlows;        // main-line and ramp flows are checked against each other
    bool labelsLevelDigit;        // a caption follows the design level's digit list
    const char* levelTabsName;    // the object names of the level tabs and two File items
    const char* exportItemName;
    const char* previewItemName;
    QLocale::Language language; // of the toolkit's texts and the calendar
    QLocale::Territory territory;
    const char* dateFormat; // the short date of the date picker and the report

    static const EditionProfile& chinese();
    static const EditionProfile& english();
};
