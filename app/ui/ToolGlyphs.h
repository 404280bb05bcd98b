#pragma once
// Tool-bar pictures painted in code, one per tool button of the frame.

#include <QIcon>
#include <QString>

// The icon of the tool button with this object name (16x16 and 32x32, antialiased); an empty icon
// for a name that has none.
QIcon toolGlyph(const QString& buttonName);
