// Outside views of microphones, as a photograph would show them.

#include <QPainterPath>
#include <QtMath>

#include <cmath>

#include "compose.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void grilleHead(QPainter& p, const QRectF& head)
{
    p.setPen(pen(darkSteel, 1.2));
    p.setBrush(shaded(head, steel));
    p.drawEllipse(head);
    grille(p, head.adjusted(2, 2, -2, -2), 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(head.left() + head.width() * 0.2, head.top() + head.height() * 0.12, head.width() * 0.3,
                         head.height() * 0.2));
}

void handheld(QPainter& p)
{
    QPainterPath handle;
    handle.moveTo(28, 62);
    handle.lineTo(52, 62);
    handle.lineTo(46, 150);
    handle.quadTo(40, 156, 34, 150);
    handle.closeSubpath();
    p.setPen(pen(plastic.darker(150), 1.2));
    p.setBrush(shaded(QRectF(28, 62, 24, 90), plastic));
    p.drawPath(handle);
    body(p, QRectF(25, 56, 30, 10), 3, darkSteel);
    grilleHead(p, QRectF(18, 8, 44, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(37, 95, 6, 12), 2, 2);
}

// A hand microphone lying on its side, the lower half of its head cut away:
// the diaphragm, the coil on it and the magnet behind, as in the section.
void handheldOpen(QPainter& p)
{
    soundWaves(p, QPointF(0, 40), 8, 5, 3, 0, 60);
    QPainterPath handle;
    handle.moveTo(82, 28);
    handle.lineTo(82, 52);
    handle.lineTo(170, 46);
    handle.quadTo(176, 40, 170, 34);
    handle.closeSubpath();
    p.setPen(pen(plastic.darker(150), 1.2));
    p.setBrush(shaded(QRectF(82, 28, 90, 24), plastic, false));
    p.drawPath(handle);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(118, 37, 12, 6), 2, 2);
    body(p, QRectF(76, 25, 10, 30), 3, darkSteel);

    const QRectF head(28, 14, 52, 52);
    grilleHead(p, head);
    p.setPen(pen(darkSteel, 1.2));
    p.setBrush(QColor(0xe8, 0xee, 0xf3));
    p.drawChord(head, 180 * 16, 180 * 16);
    // Inside: the diaphragm, the coil it carries in the magnet's gap, the pot
    // magnet behind.
    QPainterPath cut;
    cut.moveTo(head.center());
    cut.arcTo(head, 180, 180);
    cut.closeSubpath();
    p.save();
    p.setClipPath(cut);
    potMagnet(p, {.pot = QRectF(48, 42, 30, 22), .rim = 3, .back = 12, .magnet = QRectF(52, 48, 14, 10),
                  .pole = QRectF(42, 48, 10, 10), .line = 0.8});
    diaphragm(p, 35, 42, 64, QColor(0x7f, 0x8c, 0x99), 3, 1.6);
    p.setPen(pen(darkSteel, 0.8));
    p.drawLine(QPointF(37, 46.5), QPointF(42, 46.5));
    p.drawLine(QPointF(37, 59.5), QPointF(42, 59.5));
    winding(p, QRectF(42, 45.2, 8, 2.6), 3);
    winding(p, QRectF(42, 58.2, 8, 2.6), 3);
    p.restore();
}

void standMicrophone(QPainter& p)
{
    body(p, QRectF(20, 148, 60, 8), 4, plastic);
    body(p, QRectF(47, 84, 6, 66), 2, darkSteel);
    body(p, QRectF(38, 80, 24, 10), 3, plastic);
    p.save();
    p.translate(50, 70);
    p.rotate(-18);
    body(p, QRectF(-11, -8, 22, 34), 6, plastic);
    grilleHead(p, QRectF(-17, -44, 34, 40));
    p.restore();
    soundArriving(p, QPointF(42, 44), 120, 26, 8);
}

void studio(QPainter& p)
{
    p.setPen(pen(darkSteel, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(14, 58, 72, 30));
    body(p, QRectF(32, 20, 36, 110), 16, QColor(0xb8, 0x9c, 0x5e));
    QRectF head(34, 22, 32, 44);
    p.setPen(pen(darkSteel, 1));
    p.setBrush(shaded(head, steel));
    p.drawRoundedRect(head, 15, 15);
    grille(p, head.adjusted(1, 1, -1, -1), 3);
    body(p, QRectF(46, 130, 8, 16), 2, darkSteel);
    body(p, QRectF(30, 146, 40, 8), 3, plastic);
    p.setPen(pen(darkSteel, 2));
    p.drawArc(QRectF(14, 58, 72, 30), 180 * 16, 180 * 16);
}

void lapel(QPainter& p)
{
    p.setPen(pen(plastic, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(62, 52);
    cable.cubicTo(80, 90, 110, 40, 132, 80);
    p.drawPath(cable);
    body(p, QRectF(52, 30, 18, 26), 5, plastic);
    grilleHead(p, QRectF(50, 12, 22, 22));
    body(p, QRectF(40, 56, 42, 10), 2, steel);
    body(p, QRectF(40, 64, 12, 24), 2, steel);
    soundArriving(p, QPointF(61, 23), 150, 16, 7);
}

// A small round capsule on its two leads, `size` wide, its left edge at `x`.
void capsuleAt(QPainter& p, qreal x, qreal size)
{
    body(p, QRectF(x, 30, size, size * 0.55), 3, steel);
    const QRectF face(x, 18, size, size * 0.5);
    p.setPen(pen(darkSteel, 1));
    p.setBrush(shaded(face, steel));
    p.drawEllipse(face);
    p.setBrush(plastic);
    p.drawEllipse(face.adjusted(size * 0.3, size * 0.14, -size * 0.3, -size * 0.14));
    p.setPen(pen(copper, 1.6));
    p.drawLine(QPointF(x + size * 0.35, 30 + size * 0.55), QPointF(x + size * 0.35, 90));
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(x + size * 0.65, 30 + size * 0.55), QPointF(x + size * 0.65, 86));
}

void capsule(QPainter& p)
{
    capsuleAt(p, 30, 40);
    capsuleAt(p, 94, 30);
}

void oneCapsule(QPainter& p) { capsuleAt(p, 50, 50); }

// Where a caption names a kind of microphone in the plural, the picture shows
// more than one of that kind: another drawing with a capsule beside it.
void withCapsule(QPainter& p, const QString& kind, QSizeF size, QPointF capsule, qreal capsuleSize)
{
    drawKind(p, kind, QRectF(QPointF(0, 0), size));
    p.save();
    p.translate(capsule);
    capsuleAt(p, 0, capsuleSize);
    p.restore();
}

// The overview's microphones: one on a stand and one held in the hand.
void group(QPainter& p)
{
    drawKind(p, QStringLiteral("microphone:stand"), QRectF(0, 0, 96, 154));
    drawKind(p, QStringLiteral("microphone:handheld"), QRectF(72, 58, 56, 112));
}

void lapelAndCapsule(QPainter& p)
{
    withCapsule(p, QStringLiteral("microphone:lapel"), {140, 100}, {144, 44}, 36);
}

void telephoneAndCapsule(QPainter& p)
{
    withCapsule(p, QStringLiteral("microphone:telephone"), {160, 110}, {168, 14}, 40);
}

void telephone(QPainter& p)
{
    QPainterPath handset;
    handset.moveTo(20, 40);
    handset.cubicTo(20, 20, 50, 18, 56, 30);
    handset.lineTo(104, 30);
    handset.cubicTo(110, 18, 140, 20, 140, 40);
    handset.lineTo(140, 58);
    handset.lineTo(112, 58);
    handset.cubicTo(104, 48, 56, 48, 48, 58);
    handset.lineTo(20, 58);
    handset.closeSubpath();
    p.setPen(pen(plastic.darker(160), 1.2));
    p.setBrush(shaded(QRectF(20, 18, 120, 40), plastic, false));
    p.drawPath(handset);
    for (const qreal x : {34.0, 126.0}) {
        const QRectF cup(x - 16, 56, 32, 14);
        body(p, cup, 6, plastic);
        grille(p, cup.adjusted(6, 2, -6, -2), 2.6);
    }
    p.setPen(pen(plastic, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(80, 48);
    for (int i = 0; i < 8; ++i)
        cord.cubicTo(80 + i * 3, 62 + i * 5, 86 + i * 3, 62 + i * 5, 84 + i * 3, 56 + i * 5);
    p.drawPath(cord);
    soundArriving(p, QPointF(34, 72), 270, 12, 7);
}

void vintage(QPainter& p)
{
    p.setPen(pen(darkSteel, 3));
    p.drawLine(QPointF(60, 100), QPointF(60, 128));
    p.drawArc(QRectF(22, 44, 76, 64), 180 * 16, 180 * 16);
    body(p, QRectF(30, 130, 60, 8), 3, darkSteel);
    QRectF head(32, 14, 56, 84);
    p.setPen(pen(darkSteel, 1.2));
    p.setBrush(shaded(head, steel));
    p.drawRoundedRect(head, 26, 26);
    p.setPen(pen(darkSteel, 1.1));
    for (qreal y = 26; y < 90; y += 5)
        p.drawLine(QPointF(38, y), QPointF(82, y));
    body(p, QRectF(30, 52, 60, 8), 3, QColor(0xc9, 0xa2, 0x4c));
}

// A coil spring between two points, drawn as a zigzag along the line.
void spring(QPainter& p, QPointF from, QPointF to, int teeth, qreal amplitude)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF across = QPointF(-along.y(), along.x()) / length * amplitude;
    QPolygonF zigzag{from};
    for (int i = 0; i < 2 * teeth; ++i)
        zigzag << from + along * ((i + 0.5) / (2 * teeth)) + (i % 2 ? -across : across);
    zigzag << to;
    p.drawPolyline(zigzag);
}

// The early broadcast carbon microphone: its round capsule hangs in a hoop
// on springs, so that knocks to the stand do not shake the carbon grains.
void carbonHoop(QPainter& p)
{
    const QPointF centre(60, 56);
    constexpr qreal hoop = 42;
    constexpr qreal capsule = 21;
    p.setPen(pen(darkSteel, 3));
    p.drawLine(QPointF(60, centre.y() + hoop), QPointF(60, 128));
    body(p, QRectF(30, 130, 60, 8), 3, darkSteel);
    body(p, QRectF(52, centre.y() + hoop - 3, 16, 8), 2, darkSteel);
    p.setPen(pen(darkSteel, 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 8; ++i) {
        const qreal angle = qDegreesToRadians(22.5 + 45 * i);
        const QPointF direction(std::cos(angle), std::sin(angle));
        spring(p, centre + direction * (capsule + 1), centre + direction * (hoop - 2), 5, 1.6);
    }
    p.setPen(pen(darkSteel, 4));
    p.drawEllipse(centre, hoop, hoop);
    p.setPen(pen(QColor(0xb4, 0xbe, 0xc8), 1.2));
    p.drawEllipse(centre, hoop - 1, hoop - 1);
    const QRectF face(centre.x() - capsule, centre.y() - capsule, 2 * capsule, 2 * capsule);
    p.setPen(pen(darkSteel, 1.4));
    p.setBrush(shaded(face, steel));
    p.drawEllipse(face);
    grille(p, face.adjusted(4, 4, -4, -4), 2.8);
    body(p, QRectF(centre.x() - 3, centre.y() - capsule - 4, 6, 5), 1, QColor(0xc9, 0xa2, 0x4c));
}

const bool registered = registerKind(QStringLiteral("microphone:handheld"), {80, 160}, handheld)
    && registerKind(QStringLiteral("microphone:stand"), {100, 160}, standMicrophone)
    && registerKind(QStringLiteral("microphone:studio"), {100, 160}, studio)
    && registerKind(QStringLiteral("microphone:lapel"), {140, 100}, lapel)
    && registerKind(QStringLiteral("microphone:capsule"), {150, 100}, capsule)
    && registerKind(QStringLiteral("microphone:oneCapsule"), {150, 100}, oneCapsule)
    && registerKind(QStringLiteral("microphone:group"), {130, 170}, group)
    && registerKind(QStringLiteral("microphone:handheldOpen"), {180, 80}, handheldOpen)
    && registerKind(QStringLiteral("microphone:lapelAndCapsule"), {186, 140}, lapelAndCapsule)
    && registerKind(QStringLiteral("microphone:telephoneAndCapsule"), {220, 110}, telephoneAndCapsule)
    && registerKind(QStringLiteral("microphone:telephone"), {160, 110}, telephone)
    && registerKind(QStringLiteral("microphone:vintage"), {120, 140}, vintage)
    && registerKind(QStringLiteral("microphone:carbonHoop"), {120, 140}, carbonHoop);

} // namespace

} // namespace veloran::art
