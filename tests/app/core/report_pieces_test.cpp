/*
 * Tests the stand-alone pieces of a report page: the file name made from a time, escaping of
 * values written into a ReportText, picture sources as file URLs, the page head and the copy made
 * for export. ReportText collects the page and yields code page 950 bytes, and pageText decodes
 * them back so the head can be searched as text.
 */
#include "app/core/ReportPieces.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

QString pageText(const ReportText& page) {
    return platform::cp950::decode(page.bytes());
}

} // namespace

// Seconds, minutes and hours are joined without leading zeros: 9:05:07 gives 7, 5 and 9, hence
// 759.htm, and midnight gives 000.htm; 01:11:01 and 01:01:11 collide as 1111.htm.
TEST(ReportPieces, FileNameIsSecondsMinutesHoursWithoutLeadingZeros) {
    const struct {
        QTime time;
        const char* name;
    } cases[] = {
        {QTime(9, 5, 7), "759.htm"},   {QTime(23, 59, 59), "595923.htm"},
        {QTime(0, 0, 0), "000.htm"},   {QTime(1, 11, 1), "1111.htm"},
        {QTime(1, 1, 11), "1111.htm"}, {QTime(10, 0, 30), "30010.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportFileName(c.time), c.name) << c.time.toString().toStdString();
}

// Only <, >, & and the double quote become references; apostrophes, percent signs and full-width
// punctuation pass unchanged, and an existing reference is escaped again.
TEST(ReportPieces, ValuesHaveTheFourMarkupCharactersAsReferencesAndNothingElseChanged) {
    const struct {
        QString value;
        const char* written;
    } cases[] = {
        {"<b>粗體</b>", "&lt;b&gt;粗體&lt;/b&gt;"},
        {"A&B \"x\"", "A&amp;B &quot;x&quot;"},
        {"&amp;", "&amp;amp;"},
        {"it's 100% ：-", "it's 100% ：-"},
        {"", ""},
    };
    for (const auto& c : cases) {
        ReportText page;
        page << "<td>" << c.value << "</td>";
        EXPECT_EQ(page.bytes(), platform::cp950::encode(QString("<td>") + c.written + "</td>"))
            << c.written;
    }
}

// An empty path gives an empty source; blanks, UTF-8 bytes of non-ASCII letters, the quote, #, ?
// and % are percent-encoded.
TEST(ReportPieces, PicturesAreNamedByPercentEncodedFileUrls) {
    const struct {
        QString path;
        const char* source;
    } cases[] = {
        {"", ""},
        {"/home/ana lyst/.local/share/PELQ/Img/ZEB.gif",
         "file:///home/ana%20lyst/.local/share/PELQ/Img/ZEB.gif"},
        {"/home/王/PELQ/Img/zeb_logo_s.gif", "file:///home/%E7%8E%8B/PELQ/Img/zeb_logo_s.gif"},
        {"/a\"b/#1?/x%.gif", "file:///a%22b/%231%3F/x%25.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureSource(c.path), c.source) << c.source;
}

TEST(ReportPieces, HeadNamesBothPicturesAndLeavesAMissingOneEmpty) {
    ReportText page;
    writeHead(page, "/d/我 的/ZEB.gif", "");
    const QString head = pageText(page);
    EXPECT_TRUE(head.contains("<img id=\"layer\" src=\"file:///d/%E6%88%91%20%E7%9A%84/ZEB.gif\" "
                              "style=\"position:absolute;"));
    // The second picture path is empty, so its img gets src="" and the head ends with the closing
    // table and a blank line.
    EXPECT_TRUE(head.endsWith("<img height=\"25\" width=\"29\" src=\"\"></td></tr></table>\n\n"));

    // An ampersand survives percent-encoding, so the attribute needs its reference.
    ReportText amp;
    writeHead(amp, "", "/d/a&b.gif");
    EXPECT_TRUE(pageText(amp).contains("src=\"file:///d/a&amp;b.gif\""));
    EXPECT_TRUE(pageText(amp).contains("<img id=\"layer\" src=\"\" style="));
}

// The charset meta goes right after the first <html> tag; a later <html> gets nothing.
TEST(ReportPieces, AnExportedCopyNamesItsCodePageWhereItsHeadStarts) {
    const char meta[] = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">";
    const struct {
        QByteArray page;
        QByteArray copy;
    } cases[] = {
        {"<html><style>t</style>\n<html>",
         QByteArray("<html>") + meta + "<style>t</style>\n<html>"},
        // A file that is not one of our pages still gets the name, ahead of everything.
        {"<p>x</p>", meta + QByteArray("<p>x</p>")},
        {"", meta},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportedCopy(c.page), c.copy) << c.page.toStdString();
}
