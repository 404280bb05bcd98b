#pragma once
// Where tiling and cascading put the child windows.
#include <QRect>
#include <vector>

// Horizontally means one above another, each as wide as the area; vertically means side by side,
// each as tall as the area.
std::vector<QRect> tileRects(const QRect& area, int count, bool horizontal);

// Back to front, as a Windows desktop cascades: every window the same size, the area less the
// room the steps need, each one step (a title bar) below and right of the one behind it. The
// steps use at most a third of the area and start again at the top left when they run out.
std::vector<QRect> cascadeRects(const QRect& area, int count, int step);
