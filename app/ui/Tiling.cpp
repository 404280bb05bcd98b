/*
 * Turns an area and a window count into one rectangle per window for tiling and cascading; a count
 * of zero gives an empty list.
 */
#include "app/ui/Tiling.h"

#include <algorithm>

std::vector<QRect> tileRects(const QRect& area, int count, bool horizontal) {
    std::vector<QRect> rects;
    const int total = horizontal ? area.height() : area.width();
    // For a total of 100 and 3 windows the bounds come out 0, 33, 66 and 100, so the sizes are 33,
    // 33 and 34.
    for (int i = 0; i < count; ++i) {
        // Integer shares that add up to the whole area, the remainder spread over the first ones.
        const int start = total * i / count;
        const int end = total * (i + 1) / count;
        rects.push_back(horizontal
                            ? QRect(area.left(), area.top() + start, area.width(), end - start)
                            : QRect(area.left() + start, area.top(), end - start, area.height()));
    }
    return rects;
}

std::vector<QRect> cascadeRects(const QRect& area, int count, int step) {
    step = std::max(step, 1);
    // A 300 x 200 area with step 20 gives 200 / 60 = 3 steps: every window is 240 x 140 and the
    // offsets run 0, 20, 40, 60, then 0 again.
    const int steps = std::min(area.width(), area.height()) / (3 * step);
    const QSize size(area.width() - steps * step, area.height() - steps * step);
    std::vector<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int offset = step * (i % (steps + 1));
        rects.emplace_back(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}
