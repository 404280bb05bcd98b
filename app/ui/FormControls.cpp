/*
 * Makes the controls that the analysis windows lay out: edits and up-downs, cells joining a field
 * to its up-down or to its name and unit, result labels, lists, group boxes and their grids. Each
 * maker gives its control the object name passed in.
 */
#include "app/ui/FormControls.h"

#include "platform/Edit.h"
#include "platform/UpDown.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

platform::Edit* makeEdit(QWidget* parent, const char* name, const QString& text, int maxLength) {
    auto* edit = new platform::Edit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setText(text);
    return edit;
}

platform::Edit* makeNumberEdit(QWidget* parent, const char* name, const QString& text,
                               int maxLength) {
    platform::Edit* edit = makeEdit(parent, name, text, maxLength);
    edit->setFixedWidth(52);
    return edit;
}

platform::UpDown* makeUpDown(const char* name, int min, int max, bool bound, platform::Edit* edit) {
    auto* upDown = new platform::UpDown;
    upDown->setObjectName(name);
    upDown->setMin(min);
    upDown->setMax(max);
    upDown->setPosition(min);
    // The association comes after the position is set, so the edit keeps its own initial text
    // rather than showing the minimum.
    if (bound)
        upDown->setAssociate(edit);
    return upDown;
}

QWidget* withUpDown(platform::Edit* edit, platform::UpDown* upDown) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    // No margins or spacing, so the up-down sits against its edit; the stretch keeps both at the
    // left of a wider cell.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(upDown);
    row->addStretch(1);
    return cell;
}

QWidget* namedCell(const QString& name, QWidget* field, const QString& unit) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    // Empty names and units add no label, so they take no spacing either.
    if (!name.isEmpty())
        row->addWidget(new QLabel(name));
    row->addWidget(field);
    if (!unit.isEmpty())
        row->addWidget(new QLabel(unit));
    row->addStretch(1);
    return cell;
}

QLabel* makeResult(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(40);
    label->setStyleSheet("color: navy; font-weight: bold;");
    return label;
}

// Every calculation paints its results again; setting an unchanged sheet would still restyle the
// label, a cost paid before the report can load.
void paintResult(QLabel* label, const QColor& colour) {
    // QColor::name() gives the #rrggbb form: navy becomes "color: #000080; font-weight: bold;",
    // which differs from makeResult's "color: navy" sheet, so a first paint in navy still sets it
    // once.
    const QString sheet = QString("color: %1; font-weight: bold;").arg(colour.name());
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items,
                    const QString& initial) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    // An initial text not among the items leaves the first item current, as the list is not
    // editable.
    combo->setCurrentText(initial);
    return combo;
}

QLabel* wrappedCaption(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QGroupBox* makeBox(QWidget* parent, const char* name, const QString& title, QRect geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QGridLayout* fieldGrid(QGroupBox* box) {
    auto* grid = new QGridLayout(box);
    // setSpacing sets both directions, so the vertical spacing must follow it to stay at 2.
    grid->setSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 2, 6, 2);
    return grid;
}

void spreadRows(QGridLayout* grid) {
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 1);
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        // Items with their own vertical alignment keep it; the rest are centred, their horizontal
        // alignment kept.
        if (!(item->alignment() & Qt::AlignVertical_Mask))
            item->setAlignment(item->alignment() | Qt::AlignVCenter);
    }
}
