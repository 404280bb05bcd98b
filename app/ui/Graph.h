#pragma once
// The sketch window: a junction sketch with its title, filled by an analysis window before each
// showing.
#include "app/ui/ScreenCentredDialog.h"
#include <stdexcept>

class QLabel;

// A picture that could not be loaded; the message has the class library's wording.
class PictureLoadError : public std::runtime_error {
public:
    explicit PictureLoadError(const QString& message);
};

class TGraForm : public ScreenCentredDialog {
    Q_OBJECT
public:
    explicit TGraForm(QWidget* parent = nullptr);
    ~TGraForm() override;

    QLabel* lab_title = nullptr;
    QLabel* Img_bmp = nullptr;

    // Sets the title, then loads the picture. A picture that cannot be loaded raises
    // PictureLoadError and leaves the previous picture (the new title stays).
    void loadSketch(const QString& title, const QString& path);
};

extern TGraForm* GraForm;
