/*
 * Builds the fixed-size sketch dialog with a bold centred title and a picture label, and records
 * the live dialog in the global GraForm pointer. loadSketch sets the title, then reads the file
 * through QImageReader, raising PictureLoadError for a missing file or an unreadable image.
 */
#include "app/ui/Graph.h"

#include "app/core/Edition.h"
#include "forms/GraFormTexts.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

TGraForm* GraForm = nullptr;

namespace {

QPixmap loadPicture(const QString& path) {
    // An empty path or a directory counts as missing, so only regular files reach the reader.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw PictureLoadError(
            QString("Cannot open file \"%1\". No such file or directory").arg(path));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureLoadError("Bitmap image is not valid");
    return QPixmap::fromImage(image);
}

} // namespace

PictureLoadError::PictureLoadError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

TGraForm::TGraForm(QWidget* parent)
    : ScreenCentredDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint) {
    GraForm = this;
    const GraFormTexts& texts = forEdition<GraFormTexts>();
    setObjectName("GraForm");
    setWindowTitle(texts.caption);
    // The title and picture geometries below are fixed pixel positions within this 688 by 432
    // size.
    setFixedSize(688, 432);

    lab_title = new QLabel(texts.title, this);
    lab_title->setObjectName("lab_title");
    lab_title->setGeometry(232, 32, 249, 33);
    lab_title->setAlignment(Qt::AlignCenter);
    QFont font = lab_title->font();
    font.setBold(true);
    font.setPixelSize(16);
    lab_title->setFont(font);

    Img_bmp = new QLabel(this);
    Img_bmp->setObjectName("Img_bmp");
    Img_bmp->setGeometry(40, 85, 609, 321);
    Img_bmp->setAlignment(Qt::AlignCenter);
}

TGraForm::~TGraForm() {
    // A later dialog may have taken GraForm over; destroying an older one leaves that pointer
    // alone.
    if (GraForm == this)
        GraForm = nullptr;
}

void TGraForm::loadSketch(const QString& title, const QString& path) {
    lab_title->setText(title);
    QPixmap picture = loadPicture(path);
    // Only a picture larger than the control is scaled, and then keeping its proportions.
    if (picture.width() > Img_bmp->width() || picture.height() > Img_bmp->height())
        picture = picture.scaled(Img_bmp->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Img_bmp->setPixmap(picture);
}
