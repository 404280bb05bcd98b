#pragma once
// The frame window's texts and the few layout values that differ between the editions.
#include <QHash>
#include <QString>

struct ControlText {
    QString caption; // empty for a menu item the edition does not have
    QString hint;    // "short|long", or one part
};

struct MainFormTexts {
    QString caption;      // the frame caption, also the application title while running
    QString productTitle; // the application title before the frame exists
    int clientWidth;
    int clientHeight;
    int printButtonLeft;
    bool hasWindowList;       // the Window menu lists the open child windows
    QString displayOfferText; // empty: the edition makes no display offer
    QHash<QString, ControlText> controls;

    QString captionOf(const QString& name) const { return controls.value(name).caption; }
    QString hintOf(const QString& name) const { return controls.value(name).hint; }
};

const MainFormTexts& mainFormTextsZh();
const MainFormTexts& mainFormTextsEn();
// The current edition's texts.
const MainFormTexts& mainFormTexts();
