/*
 * Paints the tool-bar icons in code and finds them by button object name. toolGlyph walks kGlyphs
 * for the name, and render hands the found paint function a transparent square pixmap whose
 * painter is scaled so that the 16-unit grid fills it; the icon gets a 16-pixel and a 32-pixel
 * rendering. The helpers set the pen and brush they need, and whatever they leave set carries into
 * the paint function's later drawing.
 */
#include "app/ui/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

// Every glyph is drawn on a 16 x 16 grid; the painter scales it to the pixmap size. Lines of width
// 1 lie on half units so that they fall on whole pixels at 16 and 32 pixels.
namespace {

const QColor ink(60, 60, 64);
const QColor paper(255, 255, 255);
const QColor paperShade(214, 218, 224);
const QColor textLine(150, 160, 175);
const QColor titleBlue(52, 101, 164);
const QColor folderBack(214, 162, 40);
const QColor folderFront(250, 206, 90);
const QColor arrowGreen(60, 160, 60);
const QColor arrowGreenDark(30, 100, 30);

// Widths are in grid units, so a width of 1.0 becomes 2 pixels at 32.
QPen pen(const QColor& c, qreal w = 1.0) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a line every 2 units while y is at most yEnd, so y equal to yEnd gives exactly one line
// and y past yEnd gives none.
void textLines(QPainter& p, qreal x1, qreal x2, qreal y, qreal yEnd) {
    p.setPen(pen(textLine));
    for (; y <= yEnd; y += 2)
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// Leaves the pen at textLine when lines is true and at ink otherwise, so a caller that draws
// afterwards sets its own pen first.
void page(QPainter& p, const QRectF& r, bool lines) {
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawRect(r);
    if (lines)
        textLines(p, r.left() + 2, r.right() - 2, r.top() + 2, r.bottom() - 2);
}

// The title bar starts half a unit inside the outline, where the 1-unit frame line ends, and is
// drawn with no pen, which is still set when this returns.
void window(QPainter& p, const QRectF& r) {
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(titleBlue);
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 2.5));
}

// An arrow pointing left (dir -1) or right (dir 1) across the whole cell.
void flatArrow(QPainter& p, int dir) {
    // The points make the left-pointing arrow, tip at x 1.5 and shaft out to 14.5; for dir 1 each
    // x becomes 16 - x, which puts the tip at 14.5.
    const QPointF left[] = {{1.5, 8},     {7.5, 2.5},  {7.5, 5.5}, {14.5, 5.5},
                            {14.5, 10.5}, {7.5, 10.5}, {7.5, 13.5}};
    QPolygonF a;
    for (const QPointF& pt : left)
        a << (dir < 0 ? pt : QPointF(16 - pt.x(), pt.y()));
    p.setPen(pen(arrowGreenDark));
    p.setBrush(arrowGreen);
    p.drawPolygon(a);
}

// A filled arrow head with its tip at `tip`, pointing in direction `angle` (degrees, 0 = right,
// counted clockwise as on the screen).
void arrowHead(QPainter& p, QPointF tip, qreal angle, qreal size, const QColor& c) {
    // The triangle is built pointing along +x with its tip at the origin, so translate and rotate
    // put the tip at tip; save and restore keep that transform out of later drawing.
    p.save();
    p.translate(tip);
    p.rotate(angle);
    p.setPen(pen(c, 0.6));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{{0, 0}, {-size, -size * 0.8}, {-size, size * 0.8}});
    p.restore();
}

void paintNew(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(13.5, 5.5);
    sheet.lineTo(13.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawPath(sheet);
    // The shaded triangle over the cut corner makes the fold.
    p.setBrush(paperShade);
    p.drawPolygon(QPolygonF{{9.5, 1.5}, {9.5, 5.5}, {13.5, 5.5}});
}

void paintOpen(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(folderBack);
    p.drawPolygon(
        QPolygonF{{1.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {1.5, 13.5}});
    p.setBrush(folderFront);
    // The front flap is drawn after the back so it covers the lower part of the folder.
    p.drawPolygon(QPolygonF{{4, 7.5}, {15, 7.5}, {12.5, 13.5}, {1.5, 13.5}});
}

void paintSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.setPen(pen(ink));
    p.setBrush(titleBlue);
    p.drawPath(body);
    p.setBrush(QColor(205, 210, 218));
    p.drawRect(QRectF(4.5, 1.5, 7, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(8.5, 2.5, 2, 2.5));
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    textLines(p, 5, 11, 10.5, 12.5);
}

// Blade lines are drawn first and the handle rings and pivot dot over them.
void paintCut(QPainter& p) {
    p.setPen(pen(QColor(110, 115, 125), 1.6));
    p.drawLine(QPointF(5.8, 9.8), QPointF(11, 1.5));
    p.drawLine(QPointF(10.2, 9.8), QPointF(5, 1.5));
    p.setPen(pen(QColor(190, 40, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12), 2.3, 2.3);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, 6.8), 0.8, 0.8);
}

void paintCopy(QPainter& p) {
    page(p, QRectF(1.5, 1.5, 8, 10), true);
    // The second page is drawn later, so it lies in front of the first.
    page(p, QRectF(6.5, 4.5, 8, 10), true);
}

void paintPaste(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(QColor(176, 124, 72));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    p.setBrush(QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(4.5, 1, 4, 3), 0.8, 0.8);
    // The clip is drawn after the board so it overlaps the board's top edge, and the page goes in
    // front of both.
    page(p, QRectF(7.5, 6.5, 7, 8.5), true);
}

void paintTile(QPainter& p) {
    // Two windows side by side with a 1-unit gap.
    window(p, QRectF(1.5, 2.5, 6, 11));
    window(p, QRectF(8.5, 2.5, 6, 11));
}

void paintCascade(QPainter& p) {
    // Each window sits 2 units right and 3 down from the last, and each later one covers the one
    // before it.
    window(p, QRectF(1.5, 1.5, 9, 7));
    window(p, QRectF(3.5, 4.5, 9, 7));
    window(p, QRectF(5.5, 7.5, 9, 7));
}

void paintArrange(QPainter& p) {
    p.setPen(pen(QColor(150, 155, 165)));
    p.setBrush(QColor(232, 236, 242));
    // The pale area stands for the desktop; the three small title bars lie along its bottom.
    p.drawRect(QRectF(0.5, 1.5, 15, 13));
    for (qreal x : {1.5, 6.5, 11.5}) {
        p.setPen(pen(ink));
        p.setBrush(titleBlue);
        p.drawRect(QRectF(x, 11.5, 3, 2));
    }
}

void paintPrint(QPainter& p) {
    page(p, QRectF(4.5, 1.5, 7, 6), false);
    p.setPen(pen(ink));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(12.5, 8.5), 0.8, 0.8);
    page(p, QRectF(4.5, 10.5, 7, 4), false);
    // With y equal to yEnd this draws a single printed line on the output sheet.
    textLines(p, 6, 10, 12.5, 12.5);
}

void paintGlobe(QPainter& p) {
    const QPointF c(8, 8);
    // The gradient's centre lies up and left of the globe's, which makes that side the bright one.
    QRadialGradient sea(QPointF(6, 5.5), 8);
    sea.setColorAt(0, QColor(150, 200, 255));
    sea.setColorAt(1, QColor(30, 90, 180));
    p.setPen(pen(QColor(20, 60, 130)));
    p.setBrush(sea);
    p.drawEllipse(c, 6.5, 6.5);
    p.setPen(pen(QColor(230, 240, 255), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 3, 6.5);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    // The two parallels end inside the circle: at 3.2 units from the centre it is about 5.66 units
    // wide each way, out to x 2.34 and 13.66.
    p.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
    p.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
}

void paintUndo(QPainter& p) {
    const QColor c(40, 90, 160);
    QPainterPath hook;
    hook.moveTo(5, 6);
    hook.lineTo(9.5, 6);
    // A circle of radius 3.75 round (9.5, 9.75), from its top at 90 degrees over -180, clockwise
    // on screen, down its right half to (9.5, 13.5).
    hook.arcTo(QRectF(5.75, 6, 7.5, 7.5), 90, -180);
    hook.lineTo(6, 13.5);
    p.setPen(pen(c, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    // Turned 180 degrees with its tip at x 1, the head's base lies at x 5.5 and covers the start
    // of the line at x 5.
    arrowHead(p, QPointF(1, 6), 180, 4.5, c);
}

void paintStop(QPainter& p) {
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Vertices at 22.5 + 45 i degrees on a radius of 7 give horizontal and vertical edges, one
        // of them flat on top.
        const qreal a = (22.5 + 45 * i) * std::numbers::pi / 180;
        octagon << QPointF(8 + 7 * std::cos(a), 8 + 7 * std::sin(a));
    }
    p.setPen(pen(QColor(130, 20, 20)));
    p.setBrush(QColor(215, 40, 40));
    p.drawPolygon(octagon);
    p.setPen(pen(paper, 2));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

// An arc around (8, 8) from `start` over `span` degrees (counter-clockwise as Qt counts them),
// ending in an arrow head that points on along the circle.
void arcArrow(QPainter& p, qreal radius, qreal start, qreal span, const QColor& c) {
    p.setPen(pen(c, 2));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, hence the factor 16.
    p.drawArc(QRectF(8 - radius, 8 - radius, 2 * radius, 2 * radius), int(start * 16),
              int(span * 16));
    const qreal end = (start + span) * std::numbers::pi / 180;
    // Qt angles grow counter-clockwise while screen y grows downward, hence the minus on the sine.
    const QPointF onCircle(8 + radius * std::cos(end), 8 - radius * std::sin(end));
    const qreal sign = span < 0 ? -1 : 1;
    // The derivative of (cos, -sin) points the way the angle grows, and sign turns it the way the
    // arc runs; for span -120 ending at 40 degrees it is (0.64, 0.77), right and down.
    const QPointF tangent(-std::sin(end) * sign, -std::cos(end) * sign); // screen coordinates
    // The tip sits 2.2 units past the arc's end and the head is 3.6 long, so its base overlaps the
    // arc by 1.4.
    arrowHead(p, onCircle + tangent * 2.2,
              std::atan2(tangent.y(), tangent.x()) * 180 / std::numbers::pi, 3.6, c);
}

void paintRefresh(QPainter& p) {
    // Two arcs half a turn apart, each running 120 degrees clockwise: 160 to 40 and 340 to 220.
    arcArrow(p, 5.5, 160, -120, arrowGreen);
    arcArrow(p, 5.5, 340, -120, arrowGreen);
}

void paintHome(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(QColor(120, 120, 128));
    // The chimney is drawn first so the roof, drawn last, covers its foot.
    p.drawRect(QRectF(10.5, 2, 2, 4));
    p.setBrush(QColor(245, 232, 200));
    p.drawRect(QRectF(3.5, 7.5, 9, 7));
    p.setBrush(QColor(150, 95, 50));
    p.drawRect(QRectF(6.5, 10.5, 3, 4));
    p.setBrush(QColor(200, 50, 40));
    p.drawPolygon(QPolygonF{{1, 8.5}, {8, 1.5}, {15, 8.5}});
}

void paintSearch(QPainter& p) {
    p.setPen(pen(QColor(90, 70, 50), 2.6));
    // The handle goes first so the lens covers its inner end.
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    QRadialGradient glass(QPointF(5, 5), 5);
    glass.setColorAt(0, QColor(245, 250, 255));
    glass.setColorAt(1, QColor(160, 200, 235));
    p.setPen(pen(ink, 1.4));
    p.setBrush(glass);
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
}

// name is matched against a button's object name; paint draws on the 16-unit grid.
struct Glyph {
    const char* name;
    void (*paint)(QPainter&);
};

// Searched in this order and the first match wins; the lambdas capture nothing, so they convert to
// the plain function pointer paint holds.
const Glyph kGlyphs[] = {
    {"sbtn_new", paintNew},
    {"sbtn_open", paintOpen},
    {"sbtn_save", paintSave},
    {"sbtn_cut", paintCut},
    {"sbtn_copy", paintCopy},
    {"sbtn_paste", paintPaste},
    {"sbtn_title", paintTile},
    {"sbtn_caste", paintCascade},
    {"sbtn_arrange", paintArrange},
    {"sbtn_print", paintPrint},
    {"sbtn_vbw", paintGlobe},
    {"sbtn_undo", paintUndo},
    {"sbtn_ff", [](QPainter& p) { flatArrow(p, -1); }},
    {"sbtn_bb", [](QPainter& p) { flatArrow(p, 1); }},
    {"sbtn_stop", paintStop},
    {"sbtn_refresh", paintRefresh},
    {"sbtn_uhome", paintHome},
    {"sbtn_search", paintSearch},
};

QPixmap render(void (*paint)(QPainter&), int size) {
    QPixmap pixmap(size, size);
    // The fill leaves the pixmap transparent wherever the glyph paints nothing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 32 one grid unit is 2 pixels, at 16 it is one.
    p.scale(size / 16.0, size / 16.0);
    paint(p);
    return pixmap;
}

} // namespace

// A name not in the table gives a null icon; a found one gets both sizes, so Qt can pick the one
// nearer the size it needs.
QIcon toolGlyph(const QString& buttonName) {
    for (const Glyph& g : kGlyphs) {
        if (buttonName == QLatin1String(g.name)) {
            QIcon icon;
            icon.addPixmap(render(g.paint, 16));
            icon.addPixmap(render(g.paint, 32));
            return icon;
        }
    }
    return QIcon();
}
