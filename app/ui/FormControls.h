#pragma once
// The controls the analysis windows build their forms from, each named after its control.
#include <QRect>
#include <QString>
#include <QStringList>

class QColor;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace platform {
class Edit;
class UpDown;
} // namespace platform

platform::Edit* makeEdit(QWidget* parent, const char* name, const QString& text, int maxLength);
// Numbers are short; their labels get the room.
platform::Edit* makeNumberEdit(QWidget* parent, const char* name, const QString& text,
                               int maxLength);
// An up-down for beside its edit, at its minimum; a bound one writes each later position into the
// edit.
platform::UpDown* makeUpDown(const char* name, int min, int max, bool bound, platform::Edit* edit);
// The edit with its up-down at its right, in one cell.
QWidget* withUpDown(platform::Edit* edit, platform::UpDown* upDown);
// A field between a name before it and a unit after it (either may be empty), in one cell; the
// room left goes after the unit.
QWidget* namedCell(const QString& name, QWidget* field, const QString& unit);
// A result label.
QLabel* makeResult(QWidget* parent, const char* name);
// A result label in another colour than the results' own.
void paintResult(QLabel* label, const QColor& colour);
QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items,
                    const QString& initial);
// Long captions (the English ones) wrap at the width their column leaves them.
QLabel* wrappedCaption(const QString& text);
QGroupBox* makeBox(QWidget* parent, const char* name, const QString& title, QRect geometry);
// The boxes keep their designed sizes; rows and columns sit close, so that the English captions
// take at most two lines and still fit.
QGridLayout* fieldGrid(QGroupBox* box);
// Room a box has beyond its rows goes to every row alike, each field centred in its row.
void spreadRows(QGridLayout* grid);
