/*
 * Paints each toolbar picture with QPainter in a 24-by-24 unit square, built from small shape
 * helpers (paper page, ruled lines, magnifier, figure, clock face, calendar, bin, corner badge,
 * pencil, grid). draw picks the shapes for one ToolIcon, render paints them into a transparent
 * pixmap at a given scale, and toolIcon puts the 1x and 2x pixmaps into one QIcon. The helpers set
 * the painter's pen and brush and leave them set, so each caller sets pen and brush again before
 * shapes that need other ones.
 */
#include "shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorva {

namespace {

// The palette for every picture. These are fixed values, not taken from the application's style,
// so the icons look the same under any theme.
const QColor Ink(40, 48, 60);
const QColor Blue(38, 110, 200);
const QColor Green(46, 150, 80);
const QColor Red(200, 60, 50);
const QColor Orange(225, 130, 30);
const QColor Purple(130, 80, 180);
const QColor Paper(250, 250, 245);

// A paper rectangle with slightly rounded corners, outlined in edge. The pen and brush it sets
// stay in effect for whatever the caller draws next.
void page(QPainter& p, QRectF r, const QColor& edge)
{
    p.setPen(QPen(edge, 1.4));
    p.setBrush(Paper);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Draws count evenly spaced horizontal rules across r, inset 3 units from each side. The height is
// split into count + 1 gaps so no rule touches the top or bottom edge: with a height of 19 and
// count 4, step is 3.8 and the rules fall 3.8, 7.6, 11.4 and 15.2 below the top.
void lines(QPainter& p, QRectF r, int count, const QColor& c)
{
    p.setPen(QPen(c, 1.4));
    const double step = r.height() / (count + 1);
    for (int i = 1; i <= count; ++i)
        p.drawLine(QPointF(r.left() + 3, r.top() + i * step), QPointF(r.right() - 3, r.top() + i * step));
}

// The lens is filled with white at alpha 170 so the shapes under it still show. The handle runs
// from 0.7 to 1.8 radii along the down-right diagonal: with radius 4 it goes from offset (2.8,
// 2.8) to (7.2, 7.2).
void magnifier(QPainter& p, QPointF centre, double radius)
{
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre, radius, radius);
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), centre + QPointF(radius * 1.8, radius * 1.8));
}

// A head and a rounded body, every size given as a fraction of size around the point at. The head
// has radius 0.22 * size and sits 0.35 * size above at. The body is 0.8 * size wide, with its
// shoulders 0.05 * size above at and its base 0.45 * size below. With size 15 at (9, 11): head
// radius 3.3 at (9, 5.75), shoulders at y 10.25, base at y 17.75.
void person(QPainter& p, QPointF at, double size, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(at.x(), at.y() - size * 0.35), size * 0.22, size * 0.22);
    QPainterPath body;
    body.moveTo(at.x() - size * 0.4, at.y() + size * 0.45);
    body.quadTo(at.x() - size * 0.4, at.y() - size * 0.05, at.x(), at.y() - size * 0.05);
    body.quadTo(at.x() + size * 0.4, at.y() - size * 0.05, at.x() + size * 0.4, at.y() + size * 0.45);
    body.closeSubpath();
    p.drawPath(body);
}

// Both hands start at the centre: one points up for 0.65 of the radius and the other points right
// for 0.5 of it.
void clockFace(QPainter& p, QPointF c, double r, const QColor& rim)
{
    p.setPen(QPen(rim, 2));
    p.setBrush(Paper);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -r * 0.65));
    p.drawLine(c, c + QPointF(r * 0.5, 0));
}

// A page with a red header band over its top 28% and a two-by-three grid of 2.2-unit day marks.
// The marks start at 42% of the height, their rows are 25% of the height apart, and their columns
// are a third of the width less 6 apart.
void calendar(QPainter& p, QRectF r)
{
    page(p, r, Ink);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.28));
    p.setBrush(Ink);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(r.left() + 3 + col * (r.width() - 6) / 3, r.top() + r.height() * 0.42 + row * r.height() * 0.25,
                              2.2, 2.2));
}

// The bin uses fixed coordinates and cannot be placed anywhere else: a tapered can from y 8 to y
// 21, a lid bar above it and two stripes. Only the fill colour can change.
void trash(QPainter& p, const QColor& c)
{
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(c);
    QPainterPath can;
    can.moveTo(6, 8);
    can.lineTo(18, 8);
    can.lineTo(16.5, 21);
    can.lineTo(7.5, 21);
    can.closeSubpath();
    p.drawPath(can);
    p.drawRect(QRectF(4.5, 5.5, 15, 2.5));
    p.drawLine(QPointF(10, 11), QPointF(10, 18));
    p.drawLine(QPointF(14, 11), QPointF(14, 18));
}

// A filled circle in the lower-right corner (13 to 24 on both axes) holding one bold white 9-pixel
// letter. Callers draw it last so it covers the picture beneath.
void badge(QPainter& p, const QString& letter, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(13, 13, 11, 11));
    QFont f;
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(13, 13, 11, 11), Qt::AlignCenter, letter);
}

// A thick flat-ended shaft in darker orange from from to to, then a round ink dot at to as the
// tip.
void pencil(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(Orange.darker(130), 4.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(to);
}

// A page with a 4-unit header band, three row rules that split the remaining height into four, and
// one column rule down the centre. For a height of 15 the rows are 2.75 apart, so the rules fall
// 6.75, 9.5 and 12.25 below the top.
void grid(QPainter& p, QRectF r, const QColor& head)
{
    page(p, r, Ink);
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    p.drawRect(QRectF(r.left() + 0.7, r.top() + 0.7, r.width() - 1.4, 4));
    p.setPen(QPen(Ink.lighter(180), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left(), r.top() + 4 + i * (r.height() - 4) / 4), QPointF(r.right(), r.top() + 4 + i * (r.height() - 4) / 4));
    p.drawLine(QPointF(r.center().x(), r.top() + 4), QPointF(r.center().x(), r.bottom()));
}

// Every coordinate here is in 24-unit icon space; render scales the painter, so the same calls
// serve each resolution. Cases that declare a QPainterPath or QFont need their own braces.
void draw(QPainter& p, ToolIcon icon)
{
    switch (icon) {
    case ToolIcon::App:
        clockFace(p, QPointF(12, 12), 9.5, Blue);
        break;
    case ToolIcon::Exit: {
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(150, 110, 70));
        p.drawRect(QRectF(4, 3, 10, 18));
        p.setPen(QPen(Red, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(11, 12), QPointF(21, 12));
        p.drawLine(QPointF(17, 8), QPointF(21, 12));
        p.drawLine(QPointF(17, 16), QPointF(21, 12));
        break;
    }
    case ToolIcon::Hints: {
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(255, 236, 140));
        QPainterPath bubble;
        // simplified() joins the rectangle and the open tail into one outline, so no edge is drawn
        // where they overlap.
        bubble.addRoundedRect(QRectF(2.5, 3.5, 19, 13), 3, 3);
        bubble.moveTo(7, 16.5);
        bubble.lineTo(6, 21);
        bubble.lineTo(11, 16.5);
        p.drawPath(bubble.simplified());
        QFont f;
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        // The letter takes the Ink pen that is still set from the outline.
        p.drawText(QRectF(2.5, 3.5, 19, 13), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    case ToolIcon::AutoDelete:
        // Both delete commands share this bin; only the letter and colour of the badge tell them
        // apart.
        trash(p, QColor(200, 210, 225));
        badge(p, QStringLiteral("A"), Red);
        break;
    case ToolIcon::ManualDelete:
        trash(p, QColor(200, 210, 225));
        badge(p, QStringLiteral("1"), Ink);
        break;
    case ToolIcon::ShowIndex:
        page(p, QRectF(3.5, 2.5, 17, 19), Blue);
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(Blue);
            p.drawEllipse(QPointF(7, 6.5 + i * 4), 1.3, 1.3);
            p.setPen(QPen(Ink, 1.3));
            p.drawLine(QPointF(10, 6.5 + i * 4), QPointF(18, 6.5 + i * 4));
        }
        break;
    case ToolIcon::FindEmployee:
        person(p, QPointF(9, 11), 15, Blue);
        magnifier(p, QPointF(15, 14), 4);
        break;
    case ToolIcon::FormEntry:
        page(p, QRectF(3.5, 2.5, 17, 19), Green);
        p.setPen(QPen(Green, 1.3));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(9, 5.5 + i * 5, 9, 3));
        lines(p, QRectF(3.5, 2.5, 8, 19), 3, Ink);
        break;
    case ToolIcon::ManualEntry:
        grid(p, QRectF(2.5, 3.5, 15, 15), Green);
        pencil(p, QPointF(21, 7), QPointF(11, 18));
        break;
    case ToolIcon::ShowIncidents:
        grid(p, QRectF(2.5, 3.5, 19, 17), Orange);
        break;
    case ToolIcon::FindDate:
        calendar(p, QRectF(2.5, 3, 15, 15));
        magnifier(p, QPointF(15, 14), 4);
        break;
    case ToolIcon::ShowPersonal:
        page(p, QRectF(2, 5, 20, 14), Purple);
        person(p, QPointF(7.5, 12), 10, Purple);
        lines(p, QRectF(11, 6, 11, 12), 3, Ink);
        break;
    case ToolIcon::FileClearing: {
        page(p, QRectF(3.5, 2.5, 13, 17), Ink);
        lines(p, QRectF(3.5, 2.5, 13, 17), 4, Ink.lighter(200));
        // save and restore keep the translate and rotate away from any later drawing. The eraser
        // is centred on the origin, so the -35 degree turn pivots it about (16, 16).
        p.save();
        p.translate(16, 16);
        p.rotate(-35);
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(240, 140, 160));
        p.drawRoundedRect(QRectF(-6, -3, 12, 6), 1.5, 1.5);
        p.restore();
        break;
    }
    case ToolIcon::Import: {
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(QColor(200, 210, 225));
        QPainterPath tray;
        tray.moveTo(3, 14);
        tray.lineTo(3, 21);
        tray.lineTo(21, 21);
        tray.lineTo(21, 14);
        p.drawPath(tray);
        p.setPen(QPen(Blue, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(12, 2.5), QPointF(12, 16));
        p.drawLine(QPointF(7.5, 11.5), QPointF(12, 16));
        p.drawLine(QPointF(16.5, 11.5), QPointF(12, 16));
        break;
    }
    case ToolIcon::MassUpdates:
        // The three pages are drawn back to front, each 2.5 units further left and 2 units lower,
        // so each covers part of the one before it.
        page(p, QRectF(7.5, 2.5, 13, 15), Ink);
        page(p, QRectF(5, 4.5, 13, 15), Ink);
        page(p, QRectF(2.5, 6.5, 13, 15), Ink);
        badge(p, QStringLiteral("+"), Green);
        break;
    case ToolIcon::QueryChart:
        p.setPen(QPen(Ink, 1.4));
        p.drawLine(QPointF(3, 3), QPointF(3, 21));
        p.drawLine(QPointF(3, 21), QPointF(21, 21));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(QRectF(6, 12, 3.5, 8));
        p.setBrush(Orange);
        p.drawRect(QRectF(11, 6, 3.5, 14));
        p.setBrush(Green);
        p.drawRect(QRectF(16, 9, 3.5, 11));
        break;
    case ToolIcon::Timeclock:
        clockFace(p, QPointF(12, 12), 9.5, Green);
        break;
    case ToolIcon::LatestRecords:
        page(p, QRectF(3.5, 2.5, 15, 19), Ink);
        lines(p, QRectF(3.5, 2.5, 15, 19), 4, Ink.lighter(200));
        p.setPen(Qt::NoPen);
        p.setBrush(Orange);
        p.drawRect(QRectF(5.5, 16, 11, 3));
        break;
    case ToolIcon::Calendar:
        calendar(p, QRectF(2.5, 3, 19, 18));
        break;
    case ToolIcon::Anniversary: {
        QPainterPath star;
        // Ten points, 36 degrees apart, starting straight up at -90 degrees, alternate between
        // radius 9.5 (even i, the tips) and 4.2 (odd i, the notches) around (12, 12.5). For
        // example, i = 0 gives the top tip at (12, 3).
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 4.2 : 9.5;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(Orange.darker(140), 1.2));
        p.setBrush(QColor(250, 200, 50));
        p.drawPath(star);
        break;
    }
    case ToolIcon::RawData:
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(200, 210, 225));
        p.drawRect(QRectF(4, 6, 14, 13));
        p.drawEllipse(QRectF(4, 3, 14, 6));
        // drawArc measures angles in sixteenths of a degree. A start of 180 * 16 with a span of
        // 180 * 16 draws the lower half of each ellipse, which gives the drum its band lines.
        p.drawArc(QRectF(4, 9, 14, 6), 180 * 16, 180 * 16);
        p.drawArc(QRectF(4, 16, 14, 6), 180 * 16, 180 * 16);
        pencil(p, QPointF(22, 10), QPointF(15, 20));
        break;
    case ToolIcon::Punches:
        grid(p, QRectF(2.5, 2.5, 15, 15), Green);
        // The small clock overlaps the lower-right corner of the grid.
        clockFace(p, QPointF(16.5, 16.5), 5.5, Green);
        break;
    case ToolIcon::Help: {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        QFont f;
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

// A new QPixmap has undefined contents, so it is filled transparent before painting. The painter
// is scaled so draw can keep working in 24 units, and it is ended before the pixmap is touched
// again. With a device pixel ratio of scale, a 48-pixel pixmap lays out as 24 logical pixels.
QPixmap render(ToolIcon icon, int scale)
{
    QPixmap pm(24 * scale, 24 * scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p, icon);
    p.end();
    pm.setDevicePixelRatio(scale);
    return pm;
}

}  // namespace

// Both pixmaps have the same logical size, so QIcon can pick the 2x one on high-density screens.
// The pictures are painted again on every call; nothing is cached.
QIcon toolIcon(ToolIcon icon)
{
    QIcon result;
    result.addPixmap(render(icon, 1));
    result.addPixmap(render(icon, 2));
    return result;
}

}  // namespace quorva
