#pragma once
// Where tiling puts the child windows: horizontally means one above another, each as wide as the
// area; vertically means side by side, each as tall as the area.
#include <QRect>
#include <vector>

std::vector<QRect> tileRects(const QRect& area, int count, bool horizontal);
