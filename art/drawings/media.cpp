// Sound recording media and the parts that write and read them.

#include <QConicalGradient>
#include <QPainterPath>

#include <cmath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

QRectF around(QPointF centre, qreal radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

// An optical disc with a rainbow sheen; `dye` tints the recording layer.
void disc(QPainter& p, QPointF centre, qreal radius, const QColor& dye)
{
    QConicalGradient sheen(centre, 30);
    sheen.setColorAt(0.00, dye.lighter(150));
    sheen.setColorAt(0.15, QColor(0xf4, 0xd3, 0xe8));
    sheen.setColorAt(0.30, dye);
    sheen.setColorAt(0.50, QColor(0xd6, 0xf0, 0xe4));
    sheen.setColorAt(0.65, dye.lighter(130));
    sheen.setColorAt(0.80, QColor(0xf6, 0xee, 0xc8));
    sheen.setColorAt(1.00, dye.lighter(150));
    p.setPen(pen(darkSteel, 1));
    p.setBrush(sheen);
    p.drawEllipse(around(centre, radius));
    p.setBrush(QColor(0xee, 0xf1, 0xf4));
    p.drawEllipse(around(centre, radius * 0.3));
    p.setBrush(Qt::white);
    p.drawEllipse(around(centre, radius * 0.12));
}

void record(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x17, 0x18, 0x1b));
    p.drawEllipse(around(centre, radius));
    p.setBrush(Qt::NoBrush);
    for (qreal r = radius * 0.95; r > radius * 0.4; r -= radius * 0.045) {
        p.setPen(pen(QColor(0x3a, 0x3c, 0x42), 0.5));
        p.drawEllipse(around(centre, r));
    }
    QConicalGradient shine(centre, 45);
    shine.setColorAt(0.0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.1, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 70));
    shine.setColorAt(0.6, QColor(255, 255, 255, 0));
    shine.setColorAt(1.0, QColor(255, 255, 255, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(around(centre, radius));
    p.setBrush(north);
    p.drawEllipse(around(centre, radius * 0.33));
    p.setBrush(Qt::white);
    p.drawEllipse(around(centre, radius * 0.035));
}

void cassette(QPainter& p, const QRectF& box)
{
    const qreal s = box.width() / 150;
    p.save();
    p.translate(box.topLeft());
    p.scale(s, s);
    body(p, QRectF(0, 0, 150, 96), 6, QColor(0x3c, 0x42, 0x4b));
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf3, 0xe6, 0xc4));
    p.drawRoundedRect(QRectF(10, 8, 130, 56), 4, 4);
    p.setBrush(QColor(0x22, 0x25, 0x2a));
    p.drawRoundedRect(QRectF(36, 24, 78, 28), 10, 10);
    for (const qreal x : {52.0, 98.0}) {
        p.setBrush(QColor(0x5a, 0x3b, 0x25));
        p.drawEllipse(around(QPointF(x, 38), x < 60 ? 13 : 9));
        p.setBrush(Qt::white);
        p.drawEllipse(around(QPointF(x, 38), 5));
    }
    p.setPen(pen(north, 2));
    p.drawLine(QPointF(14, 14), QPointF(136, 14));
    QPainterPath bottom;
    bottom.moveTo(30, 96);
    bottom.lineTo(38, 74);
    bottom.lineTo(112, 74);
    bottom.lineTo(120, 96);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x2e, 0x33, 0x3a));
    p.drawPath(bottom);
    p.restore();
}

void collection(QPainter& p)
{
    record(p, QPointF(58, 58), 54);
    cassette(p, QRectF(84, 64, 86, 55));
    disc(p, QPointF(146, 38), 30, QColor(0xb8, 0xc8, 0xe0));
}

void reel(QPainter& p)
{
    for (const qreal x : {44.0, 116.0}) {
        p.setPen(pen(darkSteel, 1));
        p.setBrush(QColor(0x5a, 0x3b, 0x25));
        p.drawEllipse(around(QPointF(x, 50), x < 80 ? 30 : 18));
        p.setBrush(QColor(0xc6, 0xcc, 0xd2, 150));
        p.drawEllipse(around(QPointF(x, 50), 36));
        p.setBrush(Qt::white);
        p.drawEllipse(around(QPointF(x, 50), 7));
    }
    p.setPen(pen(QColor(0x5a, 0x3b, 0x25), 2));
    p.drawLine(QPointF(44, 80), QPointF(80, 94));
    p.drawLine(QPointF(80, 94), QPointF(116, 68));
    body(p, QRectF(72, 90, 16, 10), 2, darkSteel);
}

void minidisc(QPainter& p)
{
    body(p, QRectF(20, 6, 100, 106), 6, QColor(0x3d, 0x6f, 0xb5));
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(46, 6, 48, 60), steel));
    p.drawRect(QRectF(46, 6, 48, 58));
    p.setBrush(QColor(0x22, 0x25, 0x2a));
    p.drawRoundedRect(QRectF(60, 20, 20, 34), 3, 3);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(30, 76, 80, 26), 3, 3);
    label(p, QPointF(70, 89), QStringLiteral("MD"), 18, QColor(0x3d, 0x6f, 0xb5), true);
}

void recordOnly(QPainter& p)
{
    record(p, QPointF(60, 60), 56);
}

void cutting(QPainter& p)
{
    // The disc cut along a radius. The cutter moves slowly towards the
    // centre, so the earlier turns of the groove lie on its outer side only
    // and ahead of it the lacquer is still smooth. The stylus, moved by the
    // sound, cuts the walls of the groove under it; its tip runs along the
    // groove's bottom.
    constexpr qreal groovePitch = 30;
    constexpr qreal grooveWidth = 20;
    constexpr qreal cutX = 80; // bottom of the groove being cut
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x2b, 0x2d, 0x32));
    QPainterPath lacquer;
    lacquer.moveTo(5, 70);
    for (int i = -2; i <= 0; ++i) {
        const qreal bottom = cutX + i * groovePitch;
        lacquer.lineTo(bottom - grooveWidth / 2, 70);
        lacquer.lineTo(bottom, 90);
        lacquer.lineTo(bottom + grooveWidth / 2, 70);
    }
    lacquer.lineTo(155, 70);
    lacquer.lineTo(155, 110);
    lacquer.lineTo(5, 110);
    lacquer.closeSubpath();
    p.drawPath(lacquer);
    QPainterPath stylus;
    stylus.moveTo(cutX, 89);
    stylus.lineTo(cutX - 8, 40);
    stylus.lineTo(cutX + 8, 40);
    stylus.closeSubpath();
    p.setBrush(shaded(QRectF(cutX - 8, 40, 16, 49), QColor(0xe3, 0xc5, 0x6a)));
    p.drawPath(stylus);
    body(p, QRectF(cutX - 14, 14, 28, 26), 3, darkSteel);
    winding(p, QRectF(cutX - 12, 20, 24, 14), 6);
    doubleArrow(p, QPointF(cutX - 24, 60), QPointF(cutX + 24, 60), north, 1.2);
    sine(p, QRectF(104, 10, 44, 22), 2, amber);
    label(p, QPointF(126, 40), QStringLiteral("signál"), 7, darkSteel);
    // The disc turns under the cutter, through the plane of the section.
    towardsViewer(p, QPointF(48, 118), 4.5);
    label(p, QPointF(56, 118), QStringLiteral("pohyb desky k nám"), 7, accent.darker(120), false, Qt::AlignLeft);
}

void tonearm(QPainter& p)
{
    record(p, QPointF(56, 70), 48);
    p.setPen(pen(darkSteel, 3));
    p.drawLine(QPointF(140, 22), QPointF(88, 84));
    body(p, QRectF(130, 12, 22, 22), 11, darkSteel);
    body(p, QRectF(140, 20, 22, 10), 4, plastic);
    p.save();
    p.translate(88, 84);
    p.rotate(-30);
    body(p, QRectF(-8, -6, 18, 12), 2, plastic);
    p.restore();
}

void cassetteOnly(QPainter& p)
{
    cassette(p, QRectF(5, 5, 150, 96));
}

void tapeHead(QPainter& p)
{
    // Ring head with its gap against the moving tape; the field magnetises the tape.
    // The gap holds a thin non-magnetic shim: with no iron to carry it across,
    // the field spreads out of the gap into the tape. The shim, from the
    // window's floor to the head's face, is drawn first, so the head's
    // outline keeps the gap's edges.
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xe6, 0xcc, 0x8f));
    p.drawRect(QRectF(73, 68, 4, 14));
    p.setBrush(shaded(QRectF(40, 20, 70, 60), darkSteel, false));
    QPainterPath outline, window, gap;
    outline.addRoundedRect(QRectF(40, 20, 70, 62), 20, 20);
    window.addRoundedRect(QRectF(54, 34, 42, 34), 10, 10);
    // The gap is cut out of the lower leg alone: it opens the window to the tape.
    gap.addRect(QRectF(73, 60, 4, 30));
    p.drawPath(outline.subtracted(window).subtracted(gap));
    winding(p, QRectF(40, 36, 14, 30), 6, true);
    // The tape runs in contact with the head's face.
    p.setBrush(QColor(0x5a, 0x3b, 0x25));
    p.drawRect(QRectF(8, 82, 144, 10));
    // The track is made at the gap: the tape comes to the head blank and
    // leaves it magnetised.
    for (int i = 0; i < 4; ++i) {
        const QRectF domain(78 + i * 18, 83, 16, 8);
        arrow(p, QPointF(domain.left() + (i % 2 ? 14 : 2), domain.center().y()),
              QPointF(domain.left() + (i % 2 ? 2 : 14), domain.center().y()), QColor(0xf0, 0xc0, 0x80), 1);
    }
    arrow(p, QPointF(110, 106), QPointF(150, 106), accent);
    label(p, QPointF(130, 114), QStringLiteral("v"), 7, accent, true);
    wire(p, {QPointF(40, 44), QPointF(20, 44), QPointF(20, 26)});
    wire(p, {QPointF(40, 60), QPointF(14, 60), QPointF(14, 26)});
    sine(p, QRectF(6, 6, 24, 16), 1.5, amber);
}

void pickup(QPainter& p)
{
    // Laser, beam splitter, lens, disc surface and the photodiode beside.
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x90, 0x98, 0xa2));
    p.drawRect(QRectF(10, 6, 130, 10));
    p.setBrush(QColor(0x2b, 0x2d, 0x32));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(20 + i * 20, 16, 10, 4));
    label(p, QPointF(75, 2), QStringLiteral("disk"), 6, darkSteel);
    QPolygonF cone{QPointF(75, 20), QPointF(60, 44), QPointF(90, 44)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x3a, 0x3a, 110));
    p.drawPolygon(cone);
    p.drawRect(QRectF(66, 48, 18, 70));
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xcf, 0xe6, 0xf2));
    p.drawEllipse(QRectF(56, 40, 38, 10));
    label(p, QPointF(112, 45), QStringLiteral("čočka"), 6, darkSteel);
    // The half-silvered mirror, a thin plate at 45°: the laser light goes
    // through it, the light coming back from the disc is turned aside by it.
    p.save();
    p.translate(75, 80);
    p.rotate(45);
    p.setBrush(QColor(0xcf, 0xe6, 0xf2, 220));
    p.drawRect(QRectF(-17, -1.5, 34, 3));
    p.restore();
    label(p, QPointF(36, 76), QStringLiteral("polopropustné"), 6, darkSteel);
    label(p, QPointF(36, 84), QStringLiteral("zrcadlo"), 6, darkSteel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x3a, 0x3a, 110));
    p.drawRect(QRectF(84, 72, 30, 16));
    body(p, QRectF(114, 70, 12, 20), 2, plastic);
    label(p, QPointF(120, 98), QStringLiteral("fotodioda"), 6, darkSteel);
    body(p, QRectF(62, 118, 26, 14), 3, plastic);
    label(p, QPointF(75, 140), QStringLiteral("laser"), 6, darkSteel);
    // Which way the light goes, drawn inside the beams: up from the laser
    // through the lens to the spot on the disc, and back down from it to the
    // mirror, which turns it aside to the photodiode where it meets it.
    const QColor way = north.darker(115);
    const auto along = [&](const QPolygonF& path) {
        p.setPen(pen(way, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path.mid(0, path.size() - 1));
        arrow(p, path[path.size() - 2], path.last(), way, 1.2);
    };
    const QPointF spot(75, 20);
    const auto towardSpot = [&](qreal x, qreal y) { return spot + (QPointF(x, 45) - spot) * ((y - spot.y()) / 25); };
    along({QPointF(70, 114), QPointF(70, 45), towardSpot(70, 32)});
    along({towardSpot(80, 32), QPointF(80, 45), QPointF(80, 85), QPointF(112, 85)});
}

void cd(QPainter& p) { disc(p, QPointF(60, 60), 56, QColor(0xc4, 0xd0, 0xe2)); }
void cdR(QPainter& p) { disc(p, QPointF(60, 60), 56, QColor(0x7c, 0xb4, 0xc8)); }
void cdRw(QPainter& p) { disc(p, QPointF(60, 60), 56, QColor(0xa0, 0xa4, 0xb6)); }

void cdSmall(QPainter& p)
{
    disc(p, QPointF(50, 62), 32, QColor(0x7c, 0xb4, 0xc8));
    p.setPen(pen(darkSteel, 1));
    p.drawLine(QPointF(18, 104), QPointF(82, 104));
    p.drawLine(QPointF(18, 100), QPointF(18, 108));
    p.drawLine(QPointF(82, 100), QPointF(82, 108));
    label(p, QPointF(50, 112), QStringLiteral("8 cm"), 7, darkSteel, true);
    disc(p, QPointF(130, 62), 48, QColor(0xc4, 0xd0, 0xe2));
    label(p, QPointF(130, 118), QStringLiteral("12 cm"), 7, darkSteel, true);
}

// A computer's CD-ROM drive seen from the front and a little above, its tray
// out with a disc in it.
void cdDrive(QPainter& p)
{
    const QColor shell(0xd9, 0xdc, 0xe0);
    p.setPen(pen(QColor(0x80, 0x88, 0x92), 1));
    p.setBrush(shell.darker(108));
    p.drawPolygon(QPolygonF{QPointF(10, 34), QPointF(150, 34), QPointF(138, 14), QPointF(22, 14)});
    body(p, QRectF(10, 34, 140, 26), 2, shell);
    // The tray comes out of the front towards the viewer.
    p.setPen(pen(QColor(0x30, 0x34, 0x3a), 1));
    p.setBrush(QColor(0x44, 0x4a, 0x52));
    p.drawPolygon(QPolygonF{QPointF(28, 44), QPointF(132, 44), QPointF(142, 92), QPointF(18, 92)});
    p.setBrush(QColor(0x2a, 0x2e, 0x34));
    p.drawRect(QRectF(18, 92, 124, 5));
    p.save();
    p.translate(80, 70);
    p.scale(1, 0.42);
    disc(p, QPointF(0, 0), 48, QColor(0xc4, 0xd0, 0xe2));
    p.restore();
    body(p, QRectF(124, 38, 14, 4), 1.5, steel);
    p.setPen(Qt::NoPen);
    p.setBrush(phosphorGreen);
    p.drawEllipse(QPointF(116, 40), 1.6, 1.6);
}

void player(QPainter& p)
{
    body(p, QRectF(6, 40, 148, 50), 4, QColor(0x44, 0x4a, 0x52));
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x22, 0x25, 0x2a));
    p.drawRect(QRectF(14, 48, 70, 8));
    p.setBrush(QColor(0x1d, 0x3a, 0x30));
    p.drawRoundedRect(QRectF(96, 50, 48, 14), 2, 2);
    label(p, QPointF(120, 57), QStringLiteral("01  3:27"), 6.5, QColor(0x7c, 0xf0, 0xb0), true);
    for (int i = 0; i < 5; ++i)
        body(p, QRectF(96 + i * 10, 70, 8, 6), 2, steel);
    body(p, QRectF(10, 80, 6, 6), 3, steel);
    disc(p, QPointF(48, 30), 24, QColor(0xc4, 0xd0, 0xe2));
}

const bool registered = registerKind(QStringLiteral("media:collection"), {180, 124}, collection)
    && registerKind(QStringLiteral("media:reel"), {160, 102}, reel)
    && registerKind(QStringLiteral("media:minidisc"), {140, 118}, minidisc)
    && registerKind(QStringLiteral("media:record"), {120, 120}, recordOnly)
    && registerKind(QStringLiteral("media:cutting"), {160, 124}, cutting)
    && registerKind(QStringLiteral("media:tonearm"), {166, 122}, tonearm)
    && registerKind(QStringLiteral("media:cassette"), {160, 106}, cassetteOnly)
    && registerKind(QStringLiteral("media:tapeHead"), {160, 120}, tapeHead)
    && registerKind(QStringLiteral("media:pickup"), {150, 146}, pickup)
    && registerKind(QStringLiteral("media:cd"), {120, 120}, cd)
    && registerKind(QStringLiteral("media:cdR"), {120, 120}, cdR)
    && registerKind(QStringLiteral("media:cdRw"), {120, 120}, cdRw)
    && registerKind(QStringLiteral("media:cdSmall"), {180, 120}, cdSmall)
    && registerKind(QStringLiteral("media:cdDrive"), {160, 100}, cdDrive)
    && registerKind(QStringLiteral("media:player"), {160, 96}, player);

} // namespace

} // namespace veloran::art
