// The start page's picture, drawn in code so that the program carries no image files:
// a source installation, the table file that travels and a target installation, with
// the two operations on the arrows between them.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "gui/pages.h"

namespace zep {

namespace {

// A database drum: top ellipse, body, a lighter band on the left for depth.
void drawCylinder(QPainter& p, const QRectF& r, const QColor& base) {
    const qreal eh = r.height() * 0.22;  // height of the top and bottom ellipses
    QLinearGradient body(r.topLeft(), r.topRight());
    body.setColorAt(0.0, base.darker(130));
    body.setColorAt(0.35, base.lighter(135));
    body.setColorAt(1.0, base.darker(160));
    QPainterPath path;
    path.moveTo(r.left(), r.top() + eh / 2);
    path.lineTo(r.left(), r.bottom() - eh / 2);
    // Angles are in degrees, counter-clockwise from three o'clock: starting at 180 and sweeping
    // 180 traces the lower half of the bottom ellipse, from the left side to the right side.
    path.arcTo(QRectF(r.left(), r.bottom() - eh, r.width(), eh), 180, 180);
    path.lineTo(r.right(), r.top() + eh / 2);
    // From 0 sweeping -180 runs clockwise over the upper half of the top ellipse, back to the left
    // edge where the path began.
    path.arcTo(QRectF(r.left(), r.top(), r.width(), eh), 0, -180);
    p.setPen(QPen(base.darker(200), 1.5));
    p.setBrush(body);
    p.drawPath(path);
    // Two rings on the body, as stacked disks.
    p.setBrush(Qt::NoBrush);
    for (qreal f : {0.38, 0.64}) {
        // The rings sit at 38% and 64% of the height left after one ellipse; for a height of 100
        // (eh 22) they start at top + 29.64 and top + 49.92.
        const qreal y = r.top() + (r.height() - eh) * f;
        // drawArc takes sixteenths of a degree, so this draws only the lower half, the visible
        // front of each ring.
        p.drawArc(QRectF(r.left(), y, r.width(), eh), 180 * 16, 180 * 16);
    }
    p.setBrush(base.lighter(160));
    // The lid is drawn last, in a lighter shade, so it covers the body's upper edge.
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), eh));
}

// The table file: a sheet with a folded corner, a header row and record lines.
void drawSheet(QPainter& p, const QRectF& r) {
    // The folded corner is a square, 22% of the sheet's width on each side.
    const qreal fold = r.width() * 0.22;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 1.5));
    p.setBrush(QColor(0xfd, 0xfb, 0xf2));
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xe2, 0xdc, 0xc4));
    p.drawPath(corner);

    const qreal left = r.left() + 10, right = r.right() - 10;
    // The header row starts 8 px below the fold, so the corner triangle never overlaps it.
    const qreal top = r.top() + fold + 8;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xa0, 0x30));
    p.drawRect(QRectF(left, top, right - left, 9));
    p.setPen(QPen(QColor(0xa8, 0xa8, 0xa8), 1));
    const qreal step = 11;
    // Record lines run every 11 px below the 9-px header and stop 8 px above the sheet's bottom
    // edge.
    for (qreal y = top + 9 + step; y < r.bottom() - 8; y += step)
        p.drawLine(QPointF(left, y), QPointF(right, y));
    // Two column dividers sit at 30% and 62% of the inner width, from the header down to 10 px
    // above the bottom.
    for (qreal f : {0.3, 0.62})
        p.drawLine(QPointF(left + (right - left) * f, top + 9),
                   QPointF(left + (right - left) * f, r.bottom() - 10));
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& c) {
    p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 12 px short of `to`, so its round cap ends inside the 18-px-deep head, whose
    // tip lies exactly on `to`.
    p.drawLine(from, QPointF(to.x() - 12, to.y()));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() - 18, to.y() - 10);
    head.lineTo(to.x() - 18, to.y() + 10);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

}  // namespace

// Everything is placed as a fraction of `size`, so the picture scales with the page.
QPixmap startImage(const QSize& size) {
    QPixmap pm(size);
    // A transparent fill leaves the area outside the rounded frame showing the page behind it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(0xe8, 0xf0, 0xfa));
    sky.setColorAt(1.0, QColor(0xc9, 0xda, 0xef));
    p.setPen(QPen(QColor(0x9d, 0xb4, 0xd3), 1));
    p.setBrush(sky);
    // The half-pixel offset puts the 1-px frame pen on whole pixels, so it is not smeared across
    // two.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 14, 14);

    QFont title = p.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.6);
    p.setFont(title);
    p.setPen(QColor(0x24, 0x3c, 0x64));
    p.drawText(QRectF(0, h * 0.05, w, h * 0.14), Qt::AlignCenter,
               QString::fromUtf8("OSVEŽEVANJE TABEL"));

    // For a 600 × 300 picture, each cylinder is 102 × 126 at y 99, with the source at x 36 and the
    // target at x 462; the sheet is 90 × 120 at (255, 102), and the arrows run along y 162.
    const qreal cw = w * 0.17, ch = h * 0.42, cy = h * 0.33;
    const QRectF source(w * 0.06, cy, cw, ch);
    const QRectF target(w - w * 0.06 - cw, cy, cw, ch);
    drawCylinder(p, source, QColor(0x3c, 0x6e, 0xb4));
    drawCylinder(p, target, QColor(0x3c, 0x9a, 0x5a));
    const QRectF sheet(w / 2 - w * 0.075, h * 0.34, w * 0.15, h * 0.4);
    drawSheet(p, sheet);

    const qreal ay = cy + ch / 2;
    drawArrow(p, QPointF(source.right() + 10, ay), QPointF(sheet.left() - 8, ay),
              QColor(0x3c, 0x6e, 0xb4));
    drawArrow(p, QPointF(sheet.right() + 10, ay), QPointF(target.left() - 8, ay),
              QColor(0x3c, 0x9a, 0x5a));

    QFont text = p.font();
    // Dividing by 1.6 undoes the title's enlargement and returns the labels to the base size.
    text.setPointSizeF(text.pointSizeF() / 1.6);
    text.setBold(true);
    p.setFont(text);
    p.setPen(QColor(0x24, 0x3c, 0x64));
    // Each operation label spans the whole gap between two shapes and sits 34 px above the arrow
    // line.
    p.drawText(QRectF(source.right(), ay - 34, sheet.left() - source.right(), 20), Qt::AlignCenter,
               QStringLiteral("Priprava"));
    p.drawText(QRectF(sheet.right(), ay - 34, target.left() - sheet.right(), 20), Qt::AlignCenter,
               QString::fromUtf8("Osveževanje"));
    text.setBold(false);
    p.setFont(text);
    p.drawText(QRectF(source.left() - 20, source.bottom() + 8, source.width() + 40, 20),
               Qt::AlignCenter, QStringLiteral("izvorna baza"));
    p.drawText(QRectF(sheet.left() - 20, sheet.bottom() + 8, sheet.width() + 40, 20),
               Qt::AlignCenter, QStringLiteral(".DBF  .DBT"));
    p.drawText(QRectF(target.left() - 20, target.bottom() + 8, target.width() + 40, 20),
               Qt::AlignCenter, QStringLiteral("ciljna baza"));
    // Painting is ended before the pixmap is returned, so nothing is still drawing on it.
    p.end();
    return pm;
}

}  // namespace zep
