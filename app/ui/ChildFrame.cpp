/*
 * Tracks the most recently built frame as current; current() requires one to exist.
 */
#include "app/ui/ChildFrame.h"

namespace {
ChildFrame* currentFrame = nullptr;
} // namespace

ChildFrame& ChildFrame::current() {
    return *currentFrame;
}

ChildFrame::ChildFrame() {
    currentFrame = this;
}

ChildFrame::~ChildFrame() {
    if (currentFrame == this)
        currentFrame = nullptr;
}
