#include "platform/FittedTextDelegate.h"
#include "platform/FontWarmUp.h"

#include <QImage>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString repeated(const char* text, int times) {
    return QString::fromUtf8(text).repeated(times);
}

// A view of one row, as the help window's panes are, without the scroll bars, which show the
// width the rows claim rather than what they show.
template <class View> QImage rowOf(const QString& text, bool fitted) {
    View view;
    if constexpr (std::is_same_v<View, QListWidget>)
        view.addItem(text);
    else
        view.addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
    if (fitted)
        view.setItemDelegate(new FittedTextDelegate(&view));
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(240, 60);
    return view.grab().toImage();
}

} // namespace

// Whatever the text, the row shows what it would show with the whole text laid out: its beginning,
// elided where the row ends.
TEST(FittedTextDelegate, ARowShowsWhatTheWholeTextWouldShow) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"short", "flow"},
        {"exactly what fits", repeated("n", 38)},
        {"long", repeated("Flow & PHF ", 90)},
        {"Chinese", repeated("車道數量", 250)},
        {"Arabic", repeated("عدد الحارات ", 80)},
        {"mixed scripts", repeated("Lanes 車道 חֲנָיָה लेन ช่องทาง ", 30)},
        {"combining marks", repeated("e\u0301\u0302", 330)},
        {"surrogate pairs", repeated("𠀀𝐀", 250)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowOf<QListWidget>(c.text, true), rowOf<QListWidget>(c.text, false)) << c.name;
        EXPECT_EQ(rowOf<QTreeWidget>(c.text, true), rowOf<QTreeWidget>(c.text, false)) << c.name;
    }
}

// A beginning never ends between the halves of a surrogate pair.
TEST(FittedTextDelegate, TheBeginningKeepsSurrogatePairsWhole) {
    const QString text = QString(31, 'a') + repeated("𠀀", 100);
    const QString beginning = fittedText(text, QFontMetrics(QFont()), 1);
    EXPECT_EQ(beginning, QString(31, 'a') + "𠀀");
}

TEST(CharacterSet, HoldsEachCharacterOnceInCodePointOrder) {
    CharacterSet set;
    EXPECT_EQ(set.codePoints(), U"");
    set.add(u"bca");
    set.add(QString::fromUtf8("ab𠀀車"));
    EXPECT_EQ(set.codePoints(), U"abc車𠀀");
}
