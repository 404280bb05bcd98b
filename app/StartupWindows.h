#pragma once
// The dialogs that the program creates once at start, after the frame, and how they are tied to
// the analysis windows.
#include "app/AboutForm.h"
#include "app/ChoiceForm.h"
#include "app/Graph.h"
#include "app/SttForm.h"

class TMainForm;

struct StartupWindows {
    explicit StartupWindows(TMainForm& frame);

    TAboutBox about;
    TChoForm choice;
    TStartForm start;
    TGraForm sketch;
};
