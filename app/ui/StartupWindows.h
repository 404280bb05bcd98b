#pragma once
// The dialogs that the program creates once at start, after the frame, and how they are tied to
// the analysis windows.
#include "app/ui/AboutForm.h"
#include "app/ui/ChoiceForm.h"
#include "app/ui/Graph.h"
#include "app/ui/SttForm.h"

class TMainForm;

struct StartupWindows {
    explicit StartupWindows(TMainForm& frame);

    TAboutBox about;
    TChoForm choice;
    TStartForm start;
    TGraForm sketch;
};
