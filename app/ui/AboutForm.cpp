/*
 * Builds the about dialog from widgets placed at fixed positions and paints its two pictures in
 * code, so the form needs no image files. The constructor registers the dialog in the global
 * AboutBox pointer, and the destructor clears that pointer only while it still points here. The
 * dialog watches two of its own widgets through eventFilter. A left-button release over the web
 * address label opens the address with the default application. A double click in the update
 * record's viewport toggles the hidden sign picture. Each handler runs inside platform::guarded.
 */
#include "app/ui/AboutForm.h"

#include "app/core/Edition.h"
#include "forms/AboutBoxTexts.h"
#include "platform/Errors.h"
#include "platform/Shell.h"

#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

// Set by the constructor and cleared by the matching destructor; other code reaches the dialog
// through it, as the analysis window's About command does.
TAboutBox* AboutBox = nullptr;

// Serves as both the label's text and what CommentsClick opens, so the shown address and the
// opened one cannot differ.
const QString TAboutBox::webAddress = "https://www.example.org/tessaro";

namespace {

// Shared by both pictures: the ends of the badge gradient, the road surface, the lane markings,
// and the fill of the arrow and the sign.
const QColor badgeTop(42, 98, 168);
const QColor badgeBottom(22, 61, 112);
const QColor asphalt(93, 97, 102);
const QColor marking(255, 255, 255);
const QColor signYellow(242, 194, 48);

// The program's mark on a 100 x 100 grid: a ramp joining a freeway, in a rounded square.
void paintRampMark(QPainter& p) {
    // The rounded square is filled with a top-to-bottom gradient and then made the clip. Later
    // strokes that run past it, such as the ramp starting below the grid at y 104, therefore end
    // at its curved edge.
    QPainterPath badge;
    badge.addRoundedRect(QRectF(2, 2, 96, 96), 18, 18);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, badgeTop);
    sky.setColorAt(1, badgeBottom);
    p.fillPath(badge, sky);
    p.setClipPath(badge);

    // The ramp first, so that the freeway covers the end of it where the two meet.
    QPainterPath ramp(QPointF(6, 104));
    ramp.cubicTo(QPointF(30, 76), QPointF(46, 60), QPointF(86, 52));
    // The ramp is stroked twice along one path, first 17 units of white and then 13 units of
    // asphalt, which leaves a 2-unit white edge on each side. NoBrush keeps the open curve from
    // being filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(marking, 17, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ramp);
    p.setPen(QPen(asphalt, 13, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ramp);

    // The freeway band covers y 24 to 56, and its edge lines sit at 27 and 53, 3 units inside it.
    p.fillRect(QRectF(0, 24, 100, 32), asphalt);
    p.setPen(QPen(marking, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 27), QPointF(100, 27));
    // The outer edge line opens where the ramp merges.
    p.drawLine(QPointF(0, 53), QPointF(38, 53));
    p.drawLine(QPointF(88, 53), QPointF(100, 53));
    // Qt measures a dash pattern in pen widths, so {4, 3} at width 2 draws 8-unit dashes with
    // 6-unit gaps along the centre line at y 40.
    p.setPen(QPen(marking, 2, Qt::CustomDashLine, Qt::FlatCap));
    QPen dashes = p.pen();
    dashes.setDashPattern({4, 3});
    p.setPen(dashes);
    p.drawLine(QPointF(2, 40), QPointF(100, 40));

    // Direction of travel.
    p.setPen(Qt::NoPen);
    p.setBrush(signYellow);
    // The arrow's points span x 28 to 56 and y 64 to 86. After the shift by (20, 6) it lies at x
    // 48 to 76 and y 70 to 92, below the freeway.
    p.drawPolygon(
        QPolygonF{{28, 70}, {44, 70}, {44, 64}, {56, 75}, {44, 86}, {44, 80}, {28, 80}}.translated(
            20, 6));
}

// Draws the mark at any size by scaling the 100-unit grid to it. Each axis scales on its own, so
// the 60 x 57 program icon uses 0.6 by 0.57 pixels per unit. The transparent fill keeps the
// corners outside the rounded square see-through.
QPixmap rampMark(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 100.0, size.height() / 100.0);
    paintRampMark(p);
    return pixmap;
}

// The hidden picture: the institute's letters on a yellow sign with a lane stripe.
QPixmap instituteSign(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1 pixel so the 2-pixel border around the sign is not half cut off at the pixmap's
    // edge.
    const QRectF sign = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    p.setPen(QPen(badgeBottom, 2));
    p.setBrush(signYellow);
    p.drawRoundedRect(sign, 8, 8);
    QFont font("DejaVu Sans", 1, QFont::Black);
    // The letters are 42% of the height, which for the 73 x 65 label is int(27.3) = 27 pixels. The
    // text box loses its bottom 30%, so the letters sit in the upper part.
    font.setPixelSize(int(size.height() * 0.42));
    p.setFont(font);
    p.setPen(badgeBottom);
    p.drawText(sign.adjusted(0, 0, 0, -size.height() * 0.3), Qt::AlignCenter, "ZEB");
    // The solid stripe lies at 74% of the height (48.1 for 65 pixels) and the dashed one 6 pixels
    // lower, both 10 pixels in from each side.
    const qreal y = size.height() * 0.74;
    p.setPen(QPen(badgeBottom, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, y), QPointF(size.width() - 10, y));
    QPen dashes(badgeBottom, 2, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({3, 2});
    p.setPen(dashes);
    p.drawLine(QPointF(10, y + 6), QPointF(size.width() - 10, y + 6));
    return pixmap;
}

// A label of the form's kind sizes itself to its text's height for the given width.
void place(QLabel* label, int left, int top, int width) {
    // A wrapping label gets the height its text needs at that width. A single-line label keeps the
    // height of its size hint and takes the given width.
    const int height =
        label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
    label->setGeometry(left, top, width, height);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text) {
    // The label becomes a child of parent, which then owns and deletes it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : ScreenCentredDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint) {
    AboutBox = this;
    const AboutBoxTexts& texts = forEdition<AboutBoxTexts>();
    setObjectName("AboutBox");
    setWindowTitle("About");
    // The size is fixed, and every child below is placed at absolute coordinates inside it.
    setFixedSize(499, 275);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(415, 244, 75, 25);
    // As the default button, OK is the one pressed by Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { OKButtonClick(); }); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outer, raised inner bevel
    Panel1->setGeometry(8, 12, 481, 113);

    ProgramIcon = addLabel(Panel1, "ProgramIcon", QString());
    ProgramIcon->setGeometry(16, 16, 60, 57);
    // The pixmap is drawn at the label's own size and the label scales its contents to fit, so the
    // mark fills the label exactly.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(rampMark(ProgramIcon->size()));

    ProductName = addLabel(Panel1, "ProductName", texts.productName);
    place(ProductName, 88, 16, 177);
    Version = addLabel(Panel1, "Version", texts.version);
    place(Version, 88, 40, 257);

    // The address is made to look and act like a link: it is underlined, shows a hand cursor, and
    // is handled in eventFilter.
    Comments = addLabel(Panel1, "Comments", webAddress);
    QFont underlined = Comments->font();
    underlined.setUnderline(true);
    Comments->setFont(underlined);
    Comments->setCursor(Qt::PointingHandCursor);
    // The class library breaks lines only at blanks, so an address stays whole: where it is
    // longer than the label in this font, the label widens instead.
    const int wholeWidth = Comments->sizeHint().width();
    Comments->setWordWrap(true);
    // Takes the edition's width unless the whole address needs more.
    place(Comments, 88, 64, std::max(texts.commentsWidth, wholeWidth));
    Comments->installEventFilter(this);

    Label1 = addLabel(Panel1, "Label1", texts.legalNotice);
    place(Label1, 8, 88, 457);

    // Kept hidden until Memo_updateDblClick shows it.
    Img_hide = addLabel(Panel1, "Img_hide", QString());
    Img_hide->setGeometry(408, 24, 73, 65);
    Img_hide->setPixmap(instituteSign(Img_hide->size()));
    Img_hide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Img_hide->hide();

    gbox_update = new QGroupBox(texts.updateCaption, this);
    gbox_update->setObjectName("gbox_update");
    gbox_update->setGeometry(8, 128, 481, 113);

    Image1 = addLabel(gbox_update, "Image1", QString());
    Image1->setGeometry(8, 24, 73, 73);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn at 48 x 48 and not scaled; the top-left alignment pins it in the corner of the 73 x 73
    // label.
    Image1->setPixmap(rampMark({48, 48}));

    Memo_update = new QPlainTextEdit(texts.updateRecord, gbox_update);
    Memo_update->setObjectName("Memo_update");
    Memo_update->setGeometry(88, 16, 377, 89);
    Memo_update->setReadOnly(true);
    Memo_update->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_update->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = Memo_update->palette();
    colours.setColor(QPalette::Base, QColor(234, 234, 234));
    colours.setColor(QPalette::Text, QColor(0, 128, 192));
    Memo_update->setPalette(colours);
    QFont bold = Memo_update->font();
    bold.setBold(true);
    Memo_update->setFont(bold);
    // A plain text edit receives its mouse events on its viewport, not on the edit itself, so the
    // double click is watched there.
    Memo_update->viewport()->installEventFilter(this);
}

TAboutBox::~TAboutBox() {
    // Another dialog may have taken the global since; only this dialog's own entry is cleared.
    if (AboutBox == this)
        AboutBox = nullptr;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    // A link click counts on release, and only for the left button with the pointer still inside
    // the label. Pressing and then dragging off the label therefore cancels it.
    if (watched == Comments && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Comments->rect().contains(mouse->position().toPoint()))
            platform::guarded([this] { CommentsClick(); });
    } else if (watched == Memo_update->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        platform::guarded([this] { Memo_updateDblClick(); });
    }
    // Events are always passed on, so the label and the memo still handle them as usual.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::OKButtonClick() {
    accept();
}

void TAboutBox::CommentsClick() {
    platform::openWithDefaultApp(webAddress);
}

void TAboutBox::Memo_updateDblClick() {
    // Each double click moves the picture to (368, 8) and flips its visibility, so a second double
    // click hides it again.
    Img_hide->move(368, 8);
    Img_hide->setVisible(Img_hide->isHidden());
}
