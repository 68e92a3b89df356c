/*
 * Draws the menu pictures. kPictures pairs each key with a lambda that builds one picture from
 * small drawing helpers working in fixed coordinates of roughly 0 to 16. keys() lists the keys in
 * table order, and positions() maps each key to its table index. picture() draws a picture on its
 * first request through draw() and keeps it in m_drawn, so each MenuPictures object paints each
 * key at most once.
 */
#include "shell/MenuPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>
#include <utility>

namespace {

// The palette of the pictures.
const QColor kRed(211, 47, 47);
const QColor kOrange(239, 138, 23);
const QColor kGreen(46, 155, 58);
const QColor kBlue(31, 95, 168);
const QColor kLightBlue(120, 170, 225);
const QColor kGold(232, 178, 24);
const QColor kPurple(123, 77, 170);
const QColor kTeal(22, 140, 140);
const QColor kOutline(96, 108, 124);
const QColor kPaper(255, 255, 255);
const QColor kManila(240, 196, 96);
const QColor kSkin(246, 206, 160);

// Round caps and joins keep the ends and corners of short strokes soft at this small size.
QPen pen(const QColor &color, qreal width = 1.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A stroke with a darker edge, so marks stand out on light and dark backgrounds.
void edgedStroke(QPainter &p, const QPainterPath &path, const QColor &color, qreal width)
{
    // The darker stroke is 1.2 wider and is drawn first, so the colour drawn over it leaves a dark
    // rim of 0.6 on each side.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(color.darker(150), width + 1.2));
    p.drawPath(path);
    p.setPen(pen(color, width));
    p.drawPath(path);
}

void check(QPainter &p, const QColor &color)
{
    QPainterPath path;
    // One open stroke: down to the bottom of the tick at (6.3, 12.2), then up to the top right.
    path.moveTo(2.8, 8.6);
    path.lineTo(6.3, 12.2);
    path.lineTo(13.2, 3.8);
    edgedStroke(p, path, color, 2.4);
}

void cross(QPainter &p, const QColor &color)
{
    QPainterPath path;
    // Two separate strokes, one per diagonal, joined in one path so edgedStroke outlines both
    // alike.
    path.moveTo(3.8, 3.8);
    path.lineTo(12.2, 12.2);
    path.moveTo(12.2, 3.8);
    path.lineTo(3.8, 12.2);
    edgedStroke(p, path, color, 2.4);
}

// A round button face.
void disc(QPainter &p, const QRectF &r, const QColor &color)
{
    // The gradient centre sits up and to the left by a fifth of the width and height, so the disc
    // shows a light spot there; a radius of three quarters of the width reaches the far edge.
    QRadialGradient fill(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.75);
    fill.setColorAt(0, color.lighter(140));
    fill.setColorAt(1, color);
    p.setPen(pen(color.darker(150), 0.9));
    p.setBrush(fill);
    p.drawEllipse(r);
}

void arrow(QPainter &p, bool up)
{
    // The shape is built pointing up: the head spans y 1.5 to 8.5 and the shaft reaches 14.5.
    QPainterPath path;
    path.moveTo(8, 1.5);
    path.lineTo(14.5, 8.5);
    path.lineTo(10.5, 8.5);
    path.lineTo(10.5, 14.5);
    path.lineTo(5.5, 14.5);
    path.lineTo(5.5, 8.5);
    path.lineTo(1.5, 8.5);
    path.closeSubpath();
    if (!up)
        path = QTransform(1, 0, 0, -1, 0, 16).map(path);
    QLinearGradient fill(0, 0, 16, 16);
    fill.setColorAt(0, kLightBlue);
    fill.setColorAt(1, kBlue);
    p.setPen(pen(kBlue.darker(150), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
}

// A person: head and shoulders, `size` pixels tall, its top centre at (cx, top).
void person(QPainter &p, qreal cx, qreal top, qreal size, const QColor &shirt)
{
    // The head's diameter is 0.42 of the size; the body starts 0.46 of the size below the top.
    const qreal head = size * 0.42;
    const QRectF body(cx - size * 0.45, top + size * 0.46, size * 0.9, size * 0.8);
    QPainterPath shoulders;
    shoulders.addRoundedRect(body, size * 0.38, size * 0.38);
    QPainterPath clip;
    // The body runs 0.8 of the size down from its start and so reaches 1.26 of the size; clipping
    // to `size` cuts the shoulders flat. For size 13 and top 1, the body spans y 6.98 to 17.38 and
    // is cut at 14.
    clip.addRect(QRectF(cx - size, top, size * 2, size));
    p.setPen(pen(shirt.darker(150), 0.9));
    p.setBrush(shirt);
    p.drawPath(shoulders.intersected(clip));
    p.setPen(pen(QColor(170, 120, 80), 0.8));
    p.setBrush(kSkin);
    // The head is drawn after the shoulders, so it covers their top.
    p.drawEllipse(QRectF(cx - head / 2, top, head, head));
}

void page(QPainter &p, const QRectF &r, bool lines = true)
{
    // The size of the folded top-right corner, used for the sheet outline, the corner triangle and
    // the text lines.
    const qreal fold = 3.5;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(pen(kOutline, 1.0));
    p.setBrush(kPaper);
    p.drawPath(sheet);
    QPainterPath corner;
    // The triangle's two edges inside the sheet are stroked; the fold's diagonal is already part
    // of the sheet's outline.
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(220, 226, 234));
    p.drawPath(corner);
    if (!lines)
        return;
    p.setPen(pen(QColor(150, 170, 200), 1.0));
    // Lines start 4 below the top, are 2.5 apart and stop 1.5 before the bottom. A line within
    // fold + 1 of the top ends fold + 1 from the right edge to clear the fold; the others end 2
    // from it. For a top of 0.5, the first line (y 4.5) is short and the next (y 7.0) is full.
    for (qreal y = r.top() + 4; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - (y < r.top() + fold + 1 ? fold + 1 : 2), y));
}

// A small round mark at the lower right: plus, minus or check on a coloured disc.
enum class Mark { Plus, Minus, Check };
void badge(QPainter &p, Mark mark, const QColor &color, const QPointF &centre = QPointF(11.5, 11.5))
{
    // With the default centre, the disc spans 7.3 to 15.7 on both axes and fills the lower right
    // corner.
    const qreal r = 4.2;
    disc(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), color);
    p.setPen(pen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    // Half the length of each plus and minus bar.
    const qreal a = 2.2;
    switch (mark) {
    case Mark::Plus:
        p.drawLine(QPointF(centre.x() - a, centre.y()), QPointF(centre.x() + a, centre.y()));
        p.drawLine(QPointF(centre.x(), centre.y() - a), QPointF(centre.x(), centre.y() + a));
        break;
    case Mark::Minus:
        p.drawLine(QPointF(centre.x() - a, centre.y()), QPointF(centre.x() + a, centre.y()));
        break;
    case Mark::Check: {
        QPainterPath path;
        path.moveTo(centre.x() - 2.2, centre.y() + 0.1);
        path.lineTo(centre.x() - 0.6, centre.y() + 1.8);
        path.lineTo(centre.x() + 2.3, centre.y() - 1.7);
        p.drawPath(path);
        break;
    }
    }
}

void text(QPainter &p, const QRectF &r, const QString &value, const QColor &color, qreal pixelSize, bool bold = true)
{
    // When this family is not installed, the SansSerif style hint guides Qt's choice of
    // replacement.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt takes whole-pixel sizes, so the size is rounded.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, value);
}

void grid(QPainter &p, const QRectF &r, const QColor &header)
{
    p.setPen(pen(kOutline, 1.0));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(header);
    // The header band is inset by half a pixel so that the outline stays visible around it.
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3));
    p.setPen(pen(QColor(170, 180, 195), 1.0));
    // Row lines start 6.5 below the top, are 3 apart and stop half a pixel before the bottom.
    for (qreal y = r.top() + 6.5; y < r.bottom() - 0.5; y += 3)
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    // Two column lines split the grid into thirds; they start below the header band.
    const qreal third = r.width() / 3;
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(r.left() + third * i, r.top() + 4), QPointF(r.left() + third * i, r.bottom() - 1));
}

void calendar(QPainter &p, const QRectF &r, bool dots = true)
{
    p.setPen(pen(kOutline, 1.0));
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // The red band across the top is 3.5 high, inset by half a pixel like the grid header.
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3.5));
    p.setPen(pen(QColor(80, 80, 80), 1.2));
    // The two rings run from 1 above the top edge to 2 below it, so they stick out of the
    // calendar.
    p.drawLine(QPointF(r.left() + 3.5, r.top() - 1), QPointF(r.left() + 3.5, r.top() + 2));
    p.drawLine(QPointF(r.right() - 3.5, r.top() - 1), QPointF(r.right() - 3.5, r.top() + 2));
    if (!dots)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 145));
    // Day dots are 1.2 squares on a 2.5 pitch, starting below the red band.
    for (qreal y = r.top() + 6; y < r.bottom() - 1; y += 2.5)
        for (qreal x = r.left() + 2; x < r.right() - 1; x += 2.5)
            p.drawRect(QRectF(x, y, 1.2, 1.2));
}

void coin(QPainter &p, const QRectF &r)
{
    disc(p, r, kGold);
    p.setPen(pen(kGold.darker(160), 0.8));
    p.setBrush(Qt::NoBrush);
    // An inner ring 1.6 inside the edge forms the coin's rim.
    p.drawEllipse(r.adjusted(1.6, 1.6, -1.6, -1.6));
}

void coinStack(QPainter &p)
{
    // The coin with i = 0 is lowest (top at y 10) and each next one sits 3 higher; drawing from
    // the bottom up lets each coin cover the one below it.
    for (int i = 0; i < 3; ++i) {
        const QRectF r(2.5, 10 - i * 3, 11, 5);
        p.setPen(pen(kGold.darker(170), 0.9));
        p.setBrush(kGold.darker(112));
        // Each coin has a side band from its vertical centre, a darker lower face 1.5 lower, and a
        // lighter top face drawn last.
        p.drawRect(QRectF(r.left(), r.center().y(), r.width(), 2));
        p.setBrush(kGold);
        p.drawEllipse(r.translated(0, 1.5));
        p.setBrush(kGold.lighter(120));
        p.drawEllipse(r);
    }
}

void banknote(QPainter &p)
{
    const QRectF r(1, 4, 14, 8.5);
    p.setPen(pen(kGreen.darker(160), 1.0));
    p.setBrush(QColor(170, 215, 150));
    p.drawRoundedRect(r, 1, 1);
    p.setPen(pen(kGreen.darker(130), 0.8));
    p.setBrush(Qt::NoBrush);
    // The inner frame is inset 1.5 on each side; the oval in the middle is drawn without an
    // outline.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(6, 6, 4, 4.5));
}

void gear(QPainter &p)
{
    QPainterPath teeth;
    const QPointF c(8, 8);
    const int count = 8;
    for (int i = 0; i < count * 2; ++i) {
        // The 16 points alternate between the outer radius 7.2 and the inner radius 5.4, so there
        // are 8 teeth. Each point covers an arc of pi/8 centred on its own angle.
        const qreal radius = i % 2 == 0 ? 7.2 : 5.4;
        const qreal a0 = (i - 0.5) * M_PI / count;
        const qreal a1 = (i + 0.5) * M_PI / count;
        const QPointF p0 = c + QPointF(qCos(a0), qSin(a0)) * radius;
        const QPointF p1 = c + QPointF(qCos(a1), qSin(a1)) * radius;
        if (i == 0)
            teeth.moveTo(p0);
        else
            teeth.lineTo(p0);
        // Each step draws a chord at one radius; the lineTo at the next step joins it to the other
        // radius and forms a tooth's flank.
        teeth.lineTo(p1);
    }
    teeth.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 2.2, 2.2);
    QLinearGradient fill(0, 0, 16, 16);
    fill.setColorAt(0, QColor(176, 186, 200));
    fill.setColorAt(1, QColor(100, 112, 130));
    p.setPen(pen(QColor(60, 70, 85), 0.9));
    p.setBrush(fill);
    // Subtracting the hole leaves it transparent instead of painting over it.
    p.drawPath(teeth.subtracted(hole));
}

void clockFace(QPainter &p)
{
    p.setPen(pen(kBlue.darker(130), 1.4));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(pen(QColor(140, 150, 165), 1.0));
    // i is 0, 3, 6 and 9, giving angles 0, pi/2, pi and 3pi/2: four dots at radius 5 around the
    // centre (8, 8).
    for (int i = 0; i < 12; i += 3) {
        const qreal a = i * M_PI / 6;
        p.drawPoint(QPointF(8 + qCos(a) * 5, 8 + qSin(a) * 5));
    }
    p.setPen(pen(QColor(40, 40, 40), 1.4));
    // The long hand points straight up to (8, 4); the short hand points to the lower right at (11,
    // 9.5).
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    p.setPen(pen(kRed, 1.0));
    // A red dot over the hands covers the point where they meet.
    p.drawPoint(QPointF(8, 8));
}

void shield(QPainter &p)
{
    QPainterPath path;
    // Four cubic curves run from the top point (8, 1) through the right shoulder, the bottom point
    // (8, 15) and the left shoulder, and back to the top.
    path.moveTo(8, 1);
    path.cubicTo(10.5, 2.5, 12.5, 3, 14.5, 3);
    path.cubicTo(14.5, 9, 12.5, 12.5, 8, 15);
    path.cubicTo(3.5, 12.5, 1.5, 9, 1.5, 3);
    path.cubicTo(3.5, 3, 5.5, 2.5, 8, 1);
    QLinearGradient fill(0, 0, 16, 16);
    fill.setColorAt(0, kLightBlue);
    fill.setColorAt(1, kBlue);
    p.setPen(pen(kBlue.darker(160), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(pen(Qt::white, 2.0));
    // A white cross on the face of the shield.
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11));
    p.drawLine(QPointF(5, 7.5), QPointF(11, 7.5));
}

void pencil(QPainter &p, const QPointF &tip = QPointF(2, 14), qreal length = 13.5)
{
    // save and restore confine the translation and the rotation to the pencil, so later drawing
    // uses the picture's own coordinates.
    p.save();
    p.translate(tip);
    // After the rotation, x runs from the tip towards the upper right. The parts follow along x:
    // the point from 0 to 3.2, the body to length - 3, the metal band to length - 1.8 and the
    // eraser to length.
    p.rotate(-45);
    const qreal w = 3.6;
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(3.2, -w / 2);
    point.lineTo(3.2, w / 2);
    point.closeSubpath();
    p.setPen(pen(QColor(120, 90, 50), 0.8));
    p.setBrush(kSkin);
    p.drawPath(point);
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    // The lead is a small dark dot right at the tip.
    p.drawEllipse(QRectF(0, -0.7, 1.4, 1.4));
    p.setPen(pen(QColor(150, 100, 10), 0.8));
    p.setBrush(kGold);
    // The body's width is length - 6.2, so it ends at length - 3, where the metal band begins.
    p.drawRect(QRectF(3.2, -w / 2, length - 6.2, w));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(length - 3, -w / 2, 1.2, w));
    p.setBrush(QColor(235, 120, 130));
    p.drawRoundedRect(QRectF(length - 1.8, -w / 2, 1.8, w), 0.6, 0.6);
    p.restore();
}

void trash(QPainter &p)
{
    QPainterPath can;
    can.moveTo(3.5, 4.5);
    can.lineTo(12.5, 4.5);
    can.lineTo(11.5, 15);
    can.lineTo(4.5, 15);
    can.closeSubpath();
    // The gradient runs left to right across the can, so its left side is lighter.
    QLinearGradient fill(3, 0, 13, 0);
    fill.setColorAt(0, QColor(200, 206, 214));
    fill.setColorAt(1, QColor(130, 138, 150));
    p.setPen(pen(QColor(70, 78, 90), 1.0));
    p.setBrush(fill);
    p.drawPath(can);
    // Two grooves in the can are drawn with the can's outline pen.
    p.drawLine(QPointF(6.5, 6.5), QPointF(6.8, 13));
    p.drawLine(QPointF(9.5, 6.5), QPointF(9.2, 13));
    p.setBrush(QColor(150, 158, 170));
    // The lid and then the handle are drawn after the can, so they cover its top edge.
    p.drawRoundedRect(QRectF(2, 2.5, 12, 2), 0.8, 0.8);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 1, 4, 1.5));
}

void questionMark(QPainter &p)
{
    disc(p, QRectF(1, 1, 14, 14), kBlue);
    // The text box is half a pixel lower than the disc, so the glyph moves down a little inside
    // the disc.
    text(p, QRectF(1, 1.5, 14, 14), QStringLiteral("?"), Qt::white, 12);
}

void cancelMark(QPainter &p)
{
    disc(p, QRectF(1, 1, 14, 14), kRed);
    p.setPen(pen(Qt::white, 2.0));
    p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
    p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
}

void book(QPainter &p)
{
    p.setPen(pen(QColor(90, 40, 30), 1.0));
    p.setBrush(QColor(250, 246, 230));
    // The pages are drawn first and the cover is drawn over them 2 to the left and 1.5 higher, so
    // the pages show only at the right and the bottom.
    p.drawRect(QRectF(4, 2.5, 10, 12.5));
    QLinearGradient cover(2, 0, 13, 0);
    cover.setColorAt(0, QColor(170, 50, 40));
    cover.setColorAt(1, QColor(200, 75, 60));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2, 1, 10.5, 12.5), 1, 1);
    p.setPen(pen(QColor(120, 30, 25), 1.0));
    // A dark line near the left edge of the cover marks the spine; the two gold lines are the
    // title.
    p.drawLine(QPointF(4, 1.5), QPointF(4, 13));
    p.setPen(pen(kGold, 1.0));
    p.drawLine(QPointF(6, 4.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(6, 6.5), QPointF(10.5, 6.5));
}

void building(QPainter &p)
{
    QLinearGradient wall(0, 0, 16, 0);
    wall.setColorAt(0, QColor(210, 218, 230));
    wall.setColorAt(1, QColor(160, 172, 190));
    p.setPen(pen(QColor(70, 80, 100), 1.0));
    p.setBrush(wall);
    // The wall first, then a blue roof band that is 1 wider on each side.
    p.drawRect(QRectF(2.5, 3.5, 11, 11.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 1.5, 13, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue.lighter(130));
    // A 3 by 3 block of windows on a 3 by 2.6 pitch; the door at the bottom is drawn after them.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(4 + col * 3, 5 + row * 2.6, 1.8, 1.6));
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(6.8, 12.3, 2.4, 2.7));
}

void magnifier(QPainter &p, const QPointF &c, qreal r)
{
    p.setPen(pen(QColor(60, 60, 60), 2.2));
    // The handle runs out along the diagonal from 0.7 to 1.7 of the lens radius, so it starts
    // inside the lens and the lens, drawn next, covers its inner end.
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.7, r * 1.7));
    p.setPen(pen(kBlue.darker(140), 1.2));
    // The lens fill is partly transparent, so what it covers shows through.
    p.setBrush(QColor(200, 225, 250, 210));
    p.drawEllipse(c, r, r);
}

void lock(QPainter &p, const QRectF &body)
{
    p.setPen(pen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    // The shackle is 0.55 of the body's width. Its rect is 1.5 times as tall as it is wide and
    // starts 0.75 of the width above the body, so its centre is on the body's top edge.
    const qreal w = body.width() * 0.55;
    // Qt gives arc angles in sixteenths of a degree: from 0 to 180 * 16 is the upper half. The
    // body, drawn next, covers the shackle's ends.
    p.drawArc(QRectF(body.center().x() - w / 2, body.top() - w * 0.75, w, w * 1.5), 0, 180 * 16);
    p.setPen(pen(kGold.darker(170), 0.9));
    p.setBrush(kGold);
    p.drawRoundedRect(body, 0.8, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 10));
    p.drawEllipse(QRectF(body.center().x() - 0.8, body.center().y() - 1, 1.6, 1.6));
}

void folder(QPainter &p)
{
    p.setPen(pen(kManila.darker(160), 1.0));
    p.setBrush(kManila.darker(110));
    QPainterPath back;
    // The back sheet has a tab at the upper left: it rises to y 3 up to x 6, then slopes down to y
    // 4.5.
    back.moveTo(1, 3);
    back.lineTo(6, 3);
    back.lineTo(7.5, 4.5);
    back.lineTo(15, 4.5);
    back.lineTo(15, 14);
    back.lineTo(1, 14);
    back.closeSubpath();
    p.drawPath(back);
    QLinearGradient front(0, 6, 0, 14);
    front.setColorAt(0, kManila.lighter(115));
    front.setColorAt(1, kManila);
    p.setBrush(front);
    // The lighter front panel covers the lower part of the back sheet, leaving the tab and a strip
    // of the back visible.
    p.drawRect(QRectF(1, 6.5, 14, 7.5));
}

void database(QPainter &p)
{
    const QColor body(70, 130, 190);
    // The discs are drawn from the lowest (i = 2) up, so each higher disc covers the one below it.
    for (int i = 2; i >= 0; --i) {
        const qreal top = 2 + i * 3.6;
        p.setPen(pen(body.darker(160), 0.9));
        p.setBrush(body);
        p.drawRect(QRectF(2, top + 1.6, 10, 3.6));
        p.drawEllipse(QRectF(2, top + 3.5, 10, 3.2));
        p.setPen(Qt::NoPen);
        // This rect has no pen and covers the outlines of the side rect and of the bottom ellipse
        // inside the disc, so only the outer edges stay visible.
        p.drawRect(QRectF(2.5, top + 2, 9, 3.2));
        p.setPen(pen(body.darker(160), 0.9));
        p.setBrush(body.lighter(140));
        // The lighter top face is drawn last, over the side.
        p.drawEllipse(QRectF(2, top, 10, 3.2));
    }
}

void star(QPainter &p, const QPointF &c, qreal r)
{
    QPainterPath path;
    // Ten points alternate between the full radius and 0.45 of it, 36 degrees apart, starting
    // straight up: a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? r : r * 0.45;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = c + QPointF(qCos(a), qSin(a)) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    p.setPen(pen(kGold.darker(170), 0.8));
    p.setBrush(kGold);
    p.drawPath(path);
}

void medicalCross(QPainter &p, const QPointF &c, qreal arm)
{
    // A white disc 1.2 larger than the arm on each side forms the background of the cross.
    disc(p, QRectF(c.x() - arm - 1.2, c.y() - arm - 1.2, 2 * arm + 2.4, 2 * arm + 2.4), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // Each bar is 2 * arm long and arm / 1.3 thick, centred on c.
    p.drawRect(QRectF(c.x() - arm, c.y() - arm / 2.6, 2 * arm, arm / 1.3));
    p.drawRect(QRectF(c.x() - arm / 2.6, c.y() - arm, arm / 1.3, 2 * arm));
}

// A percent sign in the lower right corner.
void percent(QPainter &p)
{
    const QColor ink = kOrange.darker(125);
    QPainterPath sign;
    sign.moveTo(8.2, 15);
    sign.lineTo(15, 7.2);
    // The slash and the two circles are separate subpaths of one path and are stroked together.
    sign.addEllipse(QPointF(9.4, 8.8), 1.6, 1.6);
    sign.addEllipse(QPointF(13.8, 13.4), 1.6, 1.6);
    p.setBrush(Qt::NoBrush);
    // A wide white stroke goes down first and the thinner ink goes on top, so the sign keeps a
    // light rim over the grid beneath it.
    p.setPen(pen(Qt::white, 3.6));
    p.drawPath(sign);
    p.setPen(pen(ink, 1.7));
    p.drawPath(sign);
}

using Painter = std::function<void(QPainter &)>;

// The pictures, in the order of the list.
const std::pair<const char *, Painter> kPictures[] = {
    {"ico_RedCheck", [](QPainter &p) { check(p, kRed); }},
    {"keyAddEmployee",
        [](QPainter &p) {
            // The person fills most of the picture; the plus badge at the lower right covers the
            // corner.
            person(p, 6.5, 1, 13, kBlue);
            badge(p, Mark::Plus, kGreen);
        }},
    {"keyCancelButton", [](QPainter &p) { cancelMark(p); }},
    {"ico_Down", [](QPainter &p) { arrow(p, false); }},
    {"ico_Up", [](QPainter &p) { arrow(p, true); }},
    {"keyEmployeeRecords",
        [](QPainter &p) {
            folder(p);
            // A small person in front of the folder, over its front panel.
            person(p, 8, 6.8, 7.5, kBlue);
        }},
    {"keyViewProcessedIndividual",
        [](QPainter &p) {
            page(p, QRectF(1.5, 0.5, 10, 13));
            magnifier(p, QPointF(9.5, 9), 3.2);
        }},
    {"keyProjected13thMonth",
        [](QPainter &p) {
            calendar(p, QRectF(1, 2, 14, 13), false);
            // The calendar is drawn without dots; the number goes in the space below its red band.
            text(p, QRectF(1, 5.5, 14, 9.5), QStringLiteral("13"), kBlue.darker(120), 8);
        }},
    {"keyJournalSummary",
        [](QPainter &p) {
            page(p, QRectF(2.5, 0.5, 11, 15), false);
            text(p, QRectF(2.5, 3, 10, 12), QString(QChar(0x03A3)), kBlue, 11);
        }},
    {"keyJournal", [](QPainter &p) { book(p); }},
    {"keyCloseYear",
        [](QPainter &p) {
            calendar(p, QRectF(0.5, 1.5, 12, 12));
            // The lock sits at the lower right, over the calendar's corner.
            lock(p, QRectF(9, 10, 6.5, 5.5));
        }},
    {"keyPayslip",
        [](QPainter &p) {
            page(p, QRectF(1.5, 0.5, 10, 13));
            coin(p, QRectF(8, 8, 7.5, 7.5));
        }},
    {"keyEmployeesServiceRecordIndividual",
        [](QPainter &p) {
            page(p, QRectF(1.5, 0.5, 10.5, 14));
            // The star is centred where a badge would be, at (11.5, 11.5).
            star(p, QPointF(11.5, 11.5), 4.4);
        }},
    {"keyBindoraFile", [](QPainter &p) { grid(p, QRectF(1.5, 2.5, 13, 11), kBlue); }},
    {"keyCompanyProfile", [](QPainter &p) { building(p); }},
    {"keyTaxTable",
        [](QPainter &p) {
            grid(p, QRectF(0.5, 1.5, 12, 10), kOrange);
            // percent() always draws at the lower right, past the grid's corner.
            percent(p);
        }},
    {"keyViewNegativeNetPays",
        [](QPainter &p) {
            page(p, QRectF(1.5, 0.5, 10, 13));
            badge(p, Mark::Minus, kRed);
        }},
    {"keyEmployeeSelection",
        [](QPainter &p) {
            // The person at the back is drawn first and smaller, so the one in front covers it.
            person(p, 10.5, 0.5, 10, kTeal);
            person(p, 5.5, 2.5, 11, kBlue);
            badge(p, Mark::Check, kGreen);
        }},
    {"keySetPayrollDate",
        [](QPainter &p) {
            calendar(p, QRectF(0.5, 1.5, 12, 12));
            coin(p, QRectF(8.5, 8.5, 7, 7));
        }},
    {"keyTimeForm", [](QPainter &p) { clockFace(p); }},
    {"keyEmployeesOtherDeductionsIndividual",
        [](QPainter &p) {
            coin(p, QRectF(0.5, 0.5, 12, 12));
            badge(p, Mark::Minus, kRed);
        }},
    {"keyEmployeesOtherEarningsIndividual",
        [](QPainter &p) {
            coin(p, QRectF(0.5, 0.5, 12, 12));
            badge(p, Mark::Plus, kGreen);
        }},
    {"keyEmployeesInsurancesIndividual", [](QPainter &p) { shield(p); }},
    {"keyEmployeesLoansIndividual", [](QPainter &p) { coinStack(p); }},
    {"keyAnnualTaxTable",
        [](QPainter &p) {
            grid(p, QRectF(0.5, 0.5, 12, 10), kGreen);
            // A small calendar without dots at the lower right, over the grid.
            calendar(p, QRectF(8, 8.5, 7.5, 7), false);
        }},
    {"keySSSTable",
        [](QPainter &p) {
            grid(p, QRectF(0.5, 0.5, 12, 10), kPurple);
            person(p, 12, 7.5, 8.5, kPurple);
        }},
    {"keyMedicareTable",
        [](QPainter &p) {
            grid(p, QRectF(0.5, 0.5, 12, 10), kTeal);
            medicalCross(p, QPointF(11.5, 11.5), 3.2);
        }},
    {"keyAccumulateData",
        [](QPainter &p) {
            database(p);
            badge(p, Mark::Plus, kGreen);
        }},
    {"keyEmployeesAllowanceIndividual", [](QPainter &p) { banknote(p); }},
    {"keyProcessPayroll", [](QPainter &p) { gear(p); }},
    {"keyDataEntryIndividual",
        [](QPainter &p) {
            page(p, QRectF(1.5, 0.5, 11, 14));
            // A shorter pencil with its tip lower and further right than the default one.
            pencil(p, QPointF(6, 15), 12);
        }},
    {"ico_OrangeCheck", [](QPainter &p) { check(p, kOrange); }},
    {"ico_GreenCheck", [](QPainter &p) { check(p, kGreen); }},
    {"keyAddNew",
        [](QPainter &p) {
            page(p, QRectF(1.5, 0.5, 10.5, 14));
            badge(p, Mark::Plus, kGreen);
        }},
    {"keyEmployees",
        [](QPainter &p) {
            // The person at the back first, as for keyEmployeeSelection.
            person(p, 11, 1, 10, kTeal);
            person(p, 5.5, 3, 12.5, kBlue);
        }},
    {"keyDelete", [](QPainter &p) { trash(p); }},
    {"keyHelp", [](QPainter &p) { questionMark(p); }},
    {"keyEdit", [](QPainter &p) { pencil(p); }},
    {"ico_RedCross", [](QPainter &p) { cross(p, kRed); }},
    {"ico_OrangeCross", [](QPainter &p) { cross(p, kOrange); }},
    {"ico_GreenCross", [](QPainter &p) { cross(p, kGreen); }},
};

QPixmap draw(const Painter &paint)
{
    // The pixmap is cleared to transparent first, so only the drawn shapes show on the menu.
    QPixmap picture(MenuPictures::PictureSize, MenuPictures::PictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter is set up before the lambda runs, so the helpers only draw.
    paint(p);
    return picture;
}

} // namespace

const QStringList &MenuPictures::keys()
{
    // Built once, on the first call, from kPictures, so the list follows the table's order.
    static const QStringList order = [] {
        QStringList list;
        for (const auto &entry : kPictures)
            list.append(QString::fromLatin1(entry.first));
        return list;
    }();
    return order;
}

namespace {

// The position of each key in the list.
const QHash<QString, qsizetype> &positions()
{
    // Built once from keys(). For a key that appears more than once in the table, insert keeps the
    // last position.
    static const QHash<QString, qsizetype> byKey = [] {
        QHash<QString, qsizetype> map;
        const QStringList &keys = MenuPictures::keys();
        for (qsizetype i = 0; i < keys.size(); ++i)
            map.insert(keys.at(i), i);
        return map;
    }();
    return byKey;
}

} // namespace

bool MenuPictures::contains(const QString &key) const
{
    return positions().contains(key);
}

QPixmap MenuPictures::picture(const QString &key) const
{
    // A picture already drawn is taken from m_drawn.
    if (const auto drawn = m_drawn.constFind(key); drawn != m_drawn.cend())
        return drawn.value();
    const auto at = positions().constFind(key);
    // An unknown key gives a null QPixmap and leaves m_drawn unchanged.
    if (at == positions().cend())
        return QPixmap();
    // The first request draws the picture, stores it under its key and returns it.
    return m_drawn.insert(key, draw(kPictures[at.value()].second)).value();
}
