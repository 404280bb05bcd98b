/*
 * Gathers the basic-data panel and each group box in the data area, takes the visible widgets each
 * one's layout holds directly, and checks every such widget against its container and the others;
 * describeField builds the text that each failure carries.
 */
#pragma once
// The check that every field of a window's case area has its room: within its box, as high as
// its text needs, a one-line text as wide as it needs, and clear of the others.
#include "app/ui/AnalysisWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <gtest/gtest.h>

// A label with no object name is named by its text, any other widget by its object name, then its
// geometry in its parent, e.g. "edt_lanes (10,20 80x24)".
inline std::string describeField(QWidget* item) {
    const auto* label = qobject_cast<QLabel*>(item);
    const QRect r = item->geometry();
    return QString("%1 (%2,%3 %4x%5)")
        .arg(label && item->objectName().isEmpty() ? label->text() : item->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

inline void expectFieldsFit(AnalysisWindow& w) {
    std::vector<QWidget*> containers{w.panel_basdata};
    for (QGroupBox* box : w.dataArea->findChildren<QGroupBox*>())
        containers.push_back(box);
    for (QWidget* container : containers) {
        SCOPED_TRACE(container->objectName().toStdString());
        std::vector<QWidget*> items;
        // Widgets inside a nested layout are not taken, since itemAt(i)->widget() is null for a
        // layout item.
        for (int i = 0; i < container->layout()->count(); ++i)
            if (QWidget* item = container->layout()->itemAt(i)->widget(); item && item->isVisible())
                items.push_back(item);
        for (QWidget* item : items) {
            auto* label = qobject_cast<QLabel*>(item);
            // A word-wrapping label needs the height its text takes at its present width; any
            // other widget needs its minimum size hint's height.
            const int needed = label && label->wordWrap() ? label->heightForWidth(label->width())
                                                          : item->minimumSizeHint().height();
            EXPECT_GE(item->height(), needed) << describeField(item);
            if (label && !label->wordWrap()) {
                EXPECT_GE(item->width(), item->minimumSizeHint().width()) << describeField(item);
            }
            // Geometry is in the container's coordinates, so it must lie inside the container's
            // contents rectangle, margins excluded.
            EXPECT_TRUE(container->contentsRect().contains(item->geometry()))
                << describeField(item);
            // Comparing only with widgets at lower addresses skips the widget itself and reports
            // each overlapping pair once.
            for (QWidget* other : items)
                if (other < item && item->geometry().intersects(other->geometry()))
                    ADD_FAILURE() << describeField(item) << " overlaps " << describeField(other);
        }
    }
}
