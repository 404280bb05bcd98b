#pragma once
// The about box: the program's title, the client institute, the web address, a legal notice and
// the update record.
#include "app/ui/ScreenCentredDialog.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TAboutBox : public ScreenCentredDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // The product's web address, the same in both editions.
    static const QString webAddress;

    QPushButton* OKButton = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Label1 = nullptr; // the legal notice
    QLabel* Img_hide = nullptr;
    QGroupBox* gbox_update = nullptr;
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo_update = nullptr;

    void OKButtonClick();
    void CommentsClick();
    void Memo_updateDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TAboutBox* AboutBox;
