/*
 * Tests the sketch window TGraForm. loadSketch sets the title label and loads a BMP file into
 * Img_bmp, scaling it down only when it is too large. A failed load throws PictureLoadError, which
 * platform::guarded turns into one Stop message box. The pictures are single-colour BMP files
 * written to a temporary directory, and the recorded boxes come from ScopedRecordingMessages.
 */
#include "app/ui/Graph.h"
#include "platform/Errors.h"
#include "support/RecordingMessages.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GraphTest : public testing::Test {
protected:
    // A picture file of the given size, filled with one colour.
    QString picture(const QString& name, QSize size, QColor colour = Qt::darkGreen) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir_.filePath(name);
        image.save(path, "BMP");
        return path;
    }
    QTemporaryDir dir_;
    platform::ScopedRecordingMessages messages_;
};

TEST_F(GraphTest, ShowsEachSketchWithItsTitleScaledDownOnlyWhenTooLarge) {
    struct Case {
        const char* title;
        QSize file;
        QSize shown;
    } cases[] = {
        {"進口匝道路段圖示", {600, 320}, {600, 320}},
        {"出口匝道路段圖示", {100, 50}, {100, 50}},
        {"On-Ramp Roadway Sketch", {1218, 400}, {609, 200}},
        {"Off-Ramp Roadway Sketch", {300, 642}, {150, 321}},
    };
    TGraForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Naming the file by its width gives each case its own file.
        form.loadSketch(c.title, picture(QString("%1.bmp").arg(c.file.width()), c.file));
        EXPECT_EQ(form.lab_title->text(), c.title);
        EXPECT_LE(form.lab_title->sizeHint().width(), form.lab_title->width());
        EXPECT_EQ(form.Img_bmp->pixmap().size(), c.shown);
        EXPECT_EQ(form.Img_bmp->alignment(), Qt::AlignCenter);
    }
}

TEST_F(GraphTest, APictureThatCannotBeLoadedIsReportedAndTheWindowStaysHidden) {
    const QString notAPicture = dir_.filePath("Merge.bmp");
    {
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM not really a bitmap");
    }
    const QString missing = dir_.filePath("Diverge.bmp");
    struct Case {
        QString path;
        QString message;
    } cases[] = {
        {"", "Cannot open file \"\". No such file or directory."},
        {missing, "Cannot open file \"" + missing + "\". No such file or directory."},
        {notAPicture, "Bitmap image is not valid."},
    };
    TGraForm form;
    // Loads a 40 by 30 picture first, so each failure can be seen to keep it.
    form.loadSketch("earlier", picture("earlier.bmp", {40, 30}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        messages_.boxes.clear();
        // As an analysis window's handler does it: title, picture, then the modal showing.
        platform::guarded([&] {
            form.loadSketch("出口匝道路段圖示", c.path);
            form.show();
        });
        EXPECT_FALSE(form.isVisible());
        ASSERT_EQ(messages_.boxes.size(), 1u);
        EXPECT_EQ(messages_.boxes[0].text, c.message);
        EXPECT_EQ(messages_.boxes[0].icon, platform::Icon::Stop);
        // The title is set before the picture fails to load, so the new title stays.
        EXPECT_EQ(form.lab_title->text(), "出口匝道路段圖示");
        EXPECT_EQ(form.Img_bmp->pixmap().size(), QSize(40, 30));
    }
    // Outside guarded the error reaches the caller, even for an empty path.
    EXPECT_THROW(form.loadSketch("x", ""), PictureLoadError);
}

} // namespace
