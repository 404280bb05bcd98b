#pragma once
// The frame as its child windows see it: what they tell it and what they ask of it. The frame
// implements it, so that no child knows the frame's class; the frame refreshes its own commands
// from the active child when it activates one.
#include <QString>

class AnalysisWindow;
struct PathTable;

class ChildFrame {
public:
    // The frame that exists now; there is one while any child does.
    static ChildFrame& current();

    // What the children tell the frame.
    // A new child's document commands enabled and shown, the preview with them or not.
    virtual void enableDocumentCommands(bool withPreview) = 0;
    // Save and undo follow whether the active case has unsaved changes.
    virtual void setSaveUndoEnabled(bool on) = 0;
    // Copy and cut follow whether the focused edit has a selection.
    virtual void setCopyCutEnabled(bool on) = 0;
    // Paste follows whether the clipboard holds text.
    virtual void setPasteFromClipboard() = 0;
    virtual void showBrowserControls() = 0;
    virtual void hideBrowserControls() = 0;
    // A child that closes, still counted: the document commands go with the last one.
    virtual void analysisWindowClosing() = 0;
    virtual void browserWindowClosing() = 0;
    // Saves the active analysis window's case; true when it was saved.
    virtual bool FileSave() = 0;
    // Opens a project file in a new analysis window; false when the file could not be read.
    virtual bool OpenProjectFile(const QString& path) = 0;

    // What the children ask of the frame.
    virtual const PathTable& paths() const = 0;
    // True while File > New makes a case of this kind (not while a project file is opened).
    virtual bool makesNewCase(int kind) const = 0;
    // The active child's window when it is an analysis window, else nullptr.
    virtual AnalysisWindow* activeAnalysisWindow() const = 0;

protected:
    // The frame being built becomes the current one until it is taken down.
    ChildFrame();
    ~ChildFrame();
    ChildFrame(const ChildFrame&) = delete;
    ChildFrame& operator=(const ChildFrame&) = delete;
};
