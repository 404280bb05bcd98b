/*
 * Shows a PageControl with three tabs, for two sets of titles at three widths, and checks how tab
 * labels break. No scroll arrow may appear, and every tab must lie inside the bar. Each label must
 * be its title with breaks added, each line must fit its tab, and only narrow widths break the
 * second title.
 */
#include "platform/PageControl.h"

#include <QFontMetrics>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::PageControl;

TEST(PageControl, TitlesBreakOnlyWhenTheTabsDoNotFitSideBySide) {
    const QStringList editions[] = {
        {"V/C值之LOS", "速限與平均速率差距之LOS", "流率-速率表"},
        {"V/C LOS", "Speed Limit minus Speed LOS", "Flow-Speed Diagram"}};
    for (const QStringList& titles : editions) {
        for (int width : {900, 270, 230}) {
            SCOPED_TRACE((titles[1] + " at " + QString::number(width)).toStdString());
            PageControl pages;
            for (const QString& title : titles)
                pages.addTab(new QWidget, title);
            pages.resize(width, 260);
            pages.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
            QTabBar* bar = pages.tabBar();
            // A visible scroll arrow would mean the tabs overflowed the bar instead of breaking
            // their labels.
            for (QToolButton* arrow : bar->findChildren<QToolButton*>())
                EXPECT_FALSE(arrow->isVisible());
            // These are the metrics of the bar's font, the one the tab text is drawn in.
            const QFontMetrics metrics(bar->font());
            for (int i = 0; i < titles.size(); ++i) {
                const QString label = pages.tabLabel(i);
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << label.toStdString();
                // A break takes the place of a space, or falls between two characters.
                EXPECT_EQ(QString(label).remove('\n').remove(' '), QString(titles[i]).remove(' '));
                for (const QString& line : label.split('\n'))
                    EXPECT_LT(metrics.horizontalAdvance(line), bar->tabRect(i).width());
            }
            // At 900 pixels every title fits whole. At 270 and 230 the second, longest title must
            // break.
            if (width == 900) {
                EXPECT_EQ(pages.tabLabel(1), titles[1]);
                EXPECT_EQ(pages.tabLabel(2), titles[2]);
            } else {
                EXPECT_TRUE(pages.tabLabel(1).contains('\n'));
            }
        }
    }
}
