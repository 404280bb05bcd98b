/*
 * Each edition fills one instance, returned by chinese() or english(). The editionTexts template,
 * or mainFormTexts() choosing between mainFormTextsEn() and mainFormTextsZh(), picks one by
 * isEnglish(). Apart from the two titles, the client size, printButtonLeft and displayOfferText,
 * every member is a ControlText, so each of those controls carries both a caption and a hint.
 */
#pragma once
// The frame window's texts and the few layout values that differ between the editions.
#include "forms/ControlText.h"

#include <QString>

struct MainFormTexts {
    QString caption;      // the frame caption, also the application title while running
    QString productTitle; // the application title before the frame exists
    // These three are plain ints, so an edition that leaves one out of its designated initializers
    // gets 0.
    int clientWidth;
    int clientHeight;
    int printButtonLeft;
    QString displayOfferText;
    ControlText FileMenu;
    ControlText FileNewItem;
    ControlText FileOpenItem;
    ControlText FileSaveItem;
    ControlText FileSaveAsItem;
    ControlText FileClose;
    ControlText FileoOutItem;
    ControlText FilePreview;
    ControlText FilePrintItem;
    ControlText FilePrintSetupItem;
    ControlText Compare;
    ControlText FileExitItem;
    ControlText EditMenu;
    ControlText EditUndoItem;
    ControlText EditCutItem;
    ControlText EditCopyItem;
    ControlText EditPasteItem;
    ControlText ViewMenu;
    ControlText ViewToolbar;
    ControlText ViewStatusbar;
    ControlText ViewBrowser;
    ControlText WindowMenu;
    ControlText WindowTileItem;
    ControlText WindowTiltleHor;
    ControlText WindowTitleVer;
    ControlText WindowCascadeItem;
    ControlText WindowArrangeItem;
    ControlText sbtn_new;
    ControlText sbtn_open;
    ControlText sbtn_save;
    ControlText sbtn_cut;
    ControlText sbtn_copy;
    ControlText sbtn_paste;
    ControlText sbtn_title;
    ControlText sbtn_caste;
    ControlText sbtn_arrange;
    ControlText sbtn_print;
    ControlText sbtn_vbw;
    ControlText sbtn_undo;
    ControlText sbtn_ff;
    ControlText sbtn_bb;
    ControlText sbtn_stop;
    ControlText sbtn_refresh;
    ControlText sbtn_uhome;
    ControlText sbtn_search;
    ControlText cbo_url;

    static const MainFormTexts& chinese();
    static const MainFormTexts& english();
};
