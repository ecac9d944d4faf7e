// Outside views of microphones, as a photograph would show them.

#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <utility>

#include "compose.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

// A cable, tube or neck: one smooth stroke from `from` to `to`.
void curve(QPainter& p, const QPen& line, QPointF from, QPointF c1, QPointF c2, QPointF to)
{
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(from);
    path.cubicTo(c1, c2, to);
    p.drawPath(path);
}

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

// The gold body of the studio microphone with its rounded grille head.
void studioBody(QPainter& p, const QRectF& shell, qreal radius, const QRectF& head, qreal pitch)
{
    body(p, shell, radius, QColor(0xb8, 0x9c, 0x5e));
    p.setPen(pen(darkSteel, 1));
    p.setBrush(shaded(head, steel));
    p.drawRoundedRect(head, radius - 1, radius - 1);
    grille(p, head.adjusted(1, 1, -1, -1), pitch);
}

void studio(QPainter& p)
{
    studioBody(p, QRectF(32, 20, 36, 110), 16, QRectF(34, 22, 32, 44), 3);
    body(p, QRectF(46, 130, 8, 16), 2, darkSteel);
    body(p, QRectF(30, 146, 40, 8), 3, plastic);
}

// The same studio microphone at work: hung in an elastic spider mount on a
// boom arm, behind a round pop screen that keeps the singer's breath off its
// thin membrane.
void studioInMount(QPainter& p)
{
    // The boom arm, from the right, and the gooseneck that holds the screen.
    p.setPen(pen(plastic, 4));
    p.drawLine(QPointF(198, 20), QPointF(140, 48));
    curve(p, pen(darkSteel, 1.6), QPointF(150, 43), QPointF(120, 96), QPointF(70, 100), QPointF(52, 78));
    // The spider: an outer frame on the arm, two rings round the body, and
    // the elastic cords between them, running slantwise from frame to ring.
    // The back halves go behind the body, the front halves over it.
    const QRectF upperRing(98, 30, 44, 12), lowerRing(98, 66, 44, 12);
    const QRectF upperFrame(90, 26, 60, 20), lowerFrame(90, 62, 60, 20);
    // A point of an ellipse, at an angle from its right end, clockwise.
    const auto at = [](const QRectF& e, qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        return e.center() + QPointF(e.width() / 2 * std::cos(a), e.height() / 2 * std::sin(a));
    };
    const auto frames = [&](int start) {
        p.setPen(pen(plastic, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(upperFrame, start * 16, 180 * 16);
        p.drawArc(lowerFrame, start * 16, 180 * 16);
    };
    const auto cords = [&](std::initializer_list<qreal> angles) {
        p.setPen(pen(QColor(0xc0, 0x3a, 0x3a), 0.9));
        for (const auto& [ring, frame] : {std::pair(upperRing, upperFrame), std::pair(lowerRing, lowerFrame)})
            for (qreal a : angles)
                p.drawLine(at(frame, a), at(ring, a + 40));
    };
    frames(0);
    p.drawLine(QPointF(150, 36), QPointF(150, 72));
    cords({190.0, 250.0, 310.0});
    studioBody(p, QRectF(108, 10, 24, 80), 11, QRectF(109, 11, 22, 30), 2.6);
    frames(180);
    cords({10.0, 70.0, 130.0});
    p.setPen(pen(darkSteel, 1.4));
    p.drawArc(upperRing, 180 * 16, 180 * 16);
    p.drawArc(lowerRing, 180 * 16, 180 * 16);
    // The pop screen: fine gauze stretched in a hoop, seen a little from the side.
    const QRectF hoop(34, 22, 30, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x3f, 0x47, 70));
    p.drawEllipse(hoop);
    p.save();
    QPainterPath gauze;
    gauze.addEllipse(hoop);
    p.setClipPath(gauze);
    p.setPen(pen(QColor(0x3a, 0x3f, 0x47, 60), 0.5));
    for (qreal x = hoop.left() + 3; x < hoop.right(); x += 3)
        p.drawLine(QPointF(x, hoop.top()), QPointF(x, hoop.bottom()));
    p.restore();
    p.setPen(pen(plastic, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hoop);
    soundArriving(p, QPointF(30, 50), 180, 8, 6);
}

void lapel(QPainter& p)
{
    curve(p, pen(plastic, 2), QPointF(62, 52), QPointF(80, 90), QPointF(110, 40), QPointF(132, 80));
    body(p, QRectF(52, 30, 18, 26), 5, plastic);
    grilleHead(p, QRectF(50, 12, 22, 22));
    body(p, QRectF(40, 56, 42, 10), 2, steel);
    body(p, QRectF(40, 64, 12, 24), 2, steel);
    soundArriving(p, QPointF(61, 23), 150, 16, 7);
}

// The can of a small round capsule, `size` wide, its left edge at `x`; its
// upper face, drawn, is returned for what stands on it.
QRectF capsuleCan(QPainter& p, qreal x, qreal size)
{
    body(p, QRectF(x, 30, size, size * 0.55), 3, steel);
    const QRectF face(x, 18, size, size * 0.5);
    p.setPen(pen(darkSteel, 1));
    p.setBrush(shaded(face, steel));
    p.drawEllipse(face);
    return face;
}

// A small round capsule on its two leads, `size` wide, its left edge at `x`.
void capsuleAt(QPainter& p, qreal x, qreal size)
{
    const QRectF face = capsuleCan(p, x, size);
    p.setBrush(plastic);
    p.drawEllipse(face.adjusted(size * 0.3, size * 0.14, -size * 0.3, -size * 0.14));
    p.setPen(pen(copper, 1.6));
    p.drawLine(QPointF(x + size * 0.35, 30 + size * 0.55), QPointF(x + size * 0.35, 90));
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(x + size * 0.65, 30 + size * 0.55), QPointF(x + size * 0.65, 86));
}

// The same capsule turned over: its back is a small circuit board, crimped
// into the can, with two solder pads; one is joined to the can, the common
// lead.
void capsuleBackAt(QPainter& p, qreal x, qreal size)
{
    const QRectF face = capsuleCan(p, x, size);
    const QColor board(0x3d, 0x7a, 0x4a);
    const QRectF inner = face.adjusted(size * 0.08, size * 0.04, -size * 0.08, -size * 0.04);
    p.setPen(pen(board.darker(150), 0.8));
    p.setBrush(shaded(inner, board));
    p.drawEllipse(inner);
    const QPointF centre = face.center();
    const QPointF common = centre + QPointF(-size * 0.2, 0);
    p.setPen(pen(QColor(0xd6, 0xda, 0xde), size * 0.05));
    p.drawLine(common, QPointF(inner.left() + size * 0.02, centre.y()));
    p.setPen(pen(darkSteel, 0.7));
    p.setBrush(QColor(0xe4, 0xe8, 0xec));
    for (const QPointF& pad : {common, centre + QPointF(size * 0.16, 0)})
        p.drawEllipse(pad, size * 0.09, size * 0.06);
}

// An electret capsule from the front, with its leads, and from the back.
void electretCapsule(QPainter& p)
{
    capsuleAt(p, 18, 50);
    capsuleBackAt(p, 84, 50);
}

// How flat a circle looks in the views from a little above.
constexpr qreal squash = 0.42;

// A brass solder tag.
void terminal(QPainter& p, const QRectF& tag)
{
    p.setPen(pen(copper.darker(150), 0.8));
    p.setBrush(shaded(tag, amber));
    p.drawRect(tag);
}

// The round magnetic capsule of a telephone or an intercom seen from outside,
// from a little above: a flat can, the perforated cover on top, two
// terminals at its side. `centre` is the cover's centre. Taken apart, the
// cover alone is a shallow cap without the terminals.
void magneticCapsuleAt(QPainter& p, QPointF centre, qreal radius, bool coverOnly = false)
{
    const qreal depth = radius * (coverOnly ? 0.16 : 0.5);
    const QRectF top(centre.x() - radius, centre.y() - radius * squash, 2 * radius, 2 * radius * squash);
    QPainterPath side;
    side.moveTo(top.left(), centre.y());
    side.lineTo(top.left(), centre.y() + depth);
    side.arcTo(top.translated(0, depth), 180, 180);
    side.lineTo(top.right(), centre.y());
    side.closeSubpath();
    p.setPen(pen(darkSteel.darker(130), 1.1));
    p.setBrush(shaded(QRectF(top.left(), centre.y(), top.width(), depth), steel));
    p.drawPath(side);
    for (const qreal dx : {-0.35, 0.35}) {
        const QRectF tag(centre.x() + dx * radius - radius * 0.07, centre.y() + radius * squash + depth * 0.35,
                         radius * 0.14, depth * 0.75);
        if (!coverOnly)
            terminal(p, tag);
    }
    p.setPen(pen(darkSteel.darker(130), 1.1));
    p.setBrush(shaded(top, steel.lighter(112)));
    p.drawEllipse(top);
    p.setPen(pen(darkSteel, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top.adjusted(radius * 0.1, radius * 0.1 * squash, -radius * 0.1, -radius * 0.1 * squash));
    // The sound holes, in rings round the centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x38, 0x40, 190));
    const qreal hole = radius * 0.055;
    p.drawEllipse(QRectF(centre.x() - hole, centre.y() - hole * squash, 2 * hole, 2 * hole * squash));
    for (const auto& [ring, count] : {std::pair{0.3, 6}, std::pair{0.58, 12}}) {
        for (int i = 0; i < count; ++i) {
            const qreal angle = 2 * M_PI * (i + 0.5 * (count == 12)) / count;
            const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle) * squash) * radius * ring;
            p.drawEllipse(QRectF(at.x() - hole, at.y() - hole * squash, 2 * hole, 2 * hole * squash));
        }
    }
}

// A flat disc seen from a little above, its rim `thickness` deep.
void disc(QPainter& p, QPointF centre, qreal radius, qreal thickness, const QColor& colour)
{
    const QRectF top(centre.x() - radius, centre.y() - radius * squash, 2 * radius, 2 * radius * squash);
    p.setPen(pen(colour.darker(170), 1));
    p.setBrush(shaded(top.translated(0, thickness), colour.darker(115)));
    p.drawEllipse(top.translated(0, thickness));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(top.left() + 0.5, centre.y(), top.width() - 1, thickness));
    p.setPen(pen(colour.darker(170), 1));
    p.setBrush(shaded(top, colour.lighter(108)));
    p.drawEllipse(top);
}

// The magnetic capsule taken apart along its axis: the cover, the diaphragm,
// the iron armature riveted under it, and the can with the magnet whose two
// pole pieces carry the fixed coils. Beside it, the capsule put together.
void magneticParts(QPainter& p)
{
    magneticCapsuleAt(p, QPointF(38, 74), 32);
    const qreal x = 128;
    p.setPen(pen(darkSteel, 0.9, Qt::DashDotLine));
    p.drawLine(QPointF(x, 8), QPointF(x, 150));

    // The can, open at the top, and the magnet system in it.
    const qreal radius = 40;
    const QPointF can(x, 122);
    const QRectF rim(x - radius, can.y() - radius * squash, 2 * radius, 2 * radius * squash);
    QPainterPath side;
    side.moveTo(rim.left(), can.y());
    side.lineTo(rim.left(), can.y() + 16);
    side.arcTo(rim.translated(0, 16), 180, 180);
    side.lineTo(rim.right(), can.y());
    side.closeSubpath();
    p.setPen(pen(darkSteel.darker(130), 1.1));
    p.setBrush(shaded(QRectF(rim.left(), can.y(), rim.width(), 16), steel));
    p.drawPath(side);
    p.setBrush(QColor(0x4a, 0x52, 0x5c));
    p.drawEllipse(rim);
    p.setBrush(shaded(rim, steel));
    p.drawEllipse(rim.adjusted(3, 3 * squash, -3, -3 * squash));
    for (const qreal dx : {-14.0, 14.0})
        terminal(p, QRectF(x + dx - 2.5, can.y() + radius * squash + 4, 5, 10));
    // The magnet lies across the can's floor; a pole piece stands on each end.
    const QRectF magnet(x - 22, can.y() - 2, 44, 8);
    barMagnet(p, magnet, false);
    for (const qreal dx : {-15.0, 15.0}) {
        const QRectF coil(x + dx - 7, can.y() - 14, 14, 14);
        winding(p, coil, 5, true);
        const QRectF face(x + dx - 4, can.y() - 19, 8, 6);
        p.setPen(pen(ink, 0.8));
        p.setBrush(shaded(face, steel));
        p.drawRect(QRectF(face.left(), face.top() + 2, face.width(), 3));
        p.drawEllipse(QRectF(face.left(), face.top(), face.width(), 4));
    }

    // The armature: an iron strip that lies over both poles.
    const QRectF armature(x - 21, 86, 42, 5);
    p.setPen(pen(ink, 0.9));
    p.setBrush(shaded(armature, darkSteel, false));
    p.drawRoundedRect(armature, 1.5, 1.5);
    p.setBrush(steel);
    p.drawRect(QRectF(x - 1.5, 76, 3, 10));

    // The diaphragm and the cover.
    disc(p, QPointF(x, 62), 38, 1.5, QColor(0xc9, 0xcf, 0xd6));
    p.setPen(pen(ink, 0.8));
    p.setBrush(darkSteel);
    p.drawEllipse(QPointF(x, 62), 2.5, 1.2);
    magneticCapsuleAt(p, QPointF(x, 26), 40, true);
}

// A behind-the-ear hearing aid, where the small electromagnetic capsule
// serves: the shell, the ear hook and the tube to the ear piece; beside it
// the capsule, enlarged, led from the sound opening it sits behind. Drawn
// for the left ear, so the sound comes in at the top right, where the
// overview's arrow leaves room.
void hearingAid(QPainter& p)
{
    p.save();
    p.translate(170, 0);
    p.scale(-1, 1);
    const QColor shell(0xd9, 0xc4, 0xa6);
    const QColor clear(0xe6, 0xf0, 0xf5);
    // The thin tube and the ear piece it ends in.
    curve(p, pen(QColor(0x9a, 0xa8, 0xb4), 2.2), QPointF(82, 48), QPointF(86, 64), QPointF(76, 76), QPointF(84, 88));
    const QRectF piece(76, 84, 24, 16);
    p.setPen(pen(QColor(0xb0, 0x7c, 0x68), 1));
    p.setBrush(shaded(piece, QColor(0xee, 0xc2, 0xb0)));
    p.drawRoundedRect(piece, 8, 7);
    // The hook over the ear, clear plastic.
    QPainterPath hook;
    hook.moveTo(52, 20);
    hook.cubicTo(58, 2, 86, 2, 86, 24);
    hook.cubicTo(86, 34, 84, 42, 82, 50);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(0x8f, 0xa6, 0xb5), 6));
    p.drawPath(hook);
    p.setPen(pen(clear, 3.4));
    p.drawPath(hook);
    // The shell, bent to lie behind the ear.
    QPainterPath outline;
    outline.moveTo(52, 14);
    outline.cubicTo(26, 16, 14, 54, 26, 92);
    outline.quadTo(30, 102, 38, 97);
    outline.cubicTo(30, 68, 36, 36, 58, 26);
    outline.quadTo(62, 16, 52, 14);
    p.setPen(pen(shell.darker(160), 1.2));
    p.setBrush(shaded(QRectF(18, 14, 44, 88), shell));
    p.drawPath(outline);
    // The volume wheel on the back and the battery door at the foot.
    const QRectF wheel(20, 44, 8, 14);
    p.setPen(pen(plastic, 0.8));
    p.setBrush(shaded(wheel, QColor(0x8a, 0x7a, 0x66)));
    p.drawEllipse(wheel);
    p.setPen(pen(shell.darker(150), 0.9));
    p.drawLine(QPointF(24, 82), QPointF(36, 80));
    // The sound opening, behind which the capsule sits.
    const QPointF opening(45, 24);
    p.setPen(pen(plastic, 0.8));
    p.setBrush(QColor(0x33, 0x38, 0x40));
    p.drawEllipse(opening, 2.6, 2.2);
    soundArriving(p, opening, 135, 8, 6);

    // The capsule enlarged in a circle, led to from the opening.
    const QPointF lens(136, 62);
    constexpr qreal reach = 30;
    p.setPen(pen(darkSteel, 0.9, Qt::DashLine));
    p.drawLine(opening + QPointF(3, 1), lens + QPointF(-reach + 2, -10));
    p.setPen(pen(darkSteel, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(lens, reach, reach);
    // A small rectangular can with its sound inlet and two solder pads.
    const QRectF can(lens.x() - 15, lens.y() - 8, 30, 20);
    const QRectF inlet(lens.x() - 12, lens.y() - 15, 7, 8);
    p.setPen(pen(darkSteel.darker(130), 1));
    p.setBrush(shaded(inlet, steel));
    p.drawRect(inlet);
    p.setBrush(QColor(0x33, 0x38, 0x40));
    p.drawEllipse(QRectF(inlet.left() + 1.5, inlet.top() - 1.2, 4, 2.4));
    p.setBrush(shaded(can, steel));
    p.drawRoundedRect(can, 2, 2);
    p.setPen(pen(darkSteel, 0.7));
    p.drawLine(QPointF(can.left() + 2, can.top() + 5), QPointF(can.right() - 2, can.top() + 5));
    for (const qreal dx : {4.0, 12.0})
        terminal(p, QRectF(lens.x() + dx - 2.5, can.bottom() - 1, 5, 4));
    p.setPen(pen(copper, 1));
    p.drawLine(QPointF(lens.x() + 4, can.bottom() + 3), QPointF(lens.x() + 4, lens.y() + 24));
    p.setPen(pen(darkSteel, 1));
    p.drawLine(QPointF(lens.x() + 12, can.bottom() + 3), QPointF(lens.x() + 12, lens.y() + 22));
    p.restore();
}

// A slim pencil microphone of the electret kind: the small capsule sits
// behind the mesh at its tip; a clip holds it on a short desk stand.
void pencil(QPainter& p)
{
    body(p, QRectF(12, 146, 56, 9), 4, plastic);
    body(p, QRectF(37.5, 108, 5, 40), 2, darkSteel);
    p.save();
    p.translate(40, 108);
    p.rotate(14);
    const QRectF shaft(-7, -100, 14, 82);
    body(p, shaft, 3, QColor(0xb9, 0xc0, 0xc7));
    // The mesh over the capsule and the ring below it.
    const QRectF mesh(-7, -100, 14, 22);
    p.setPen(pen(darkSteel, 1));
    p.setBrush(shaded(mesh, darkSteel));
    p.drawRoundedRect(mesh, 3, 3);
    p.setPen(pen(QColor(0x33, 0x38, 0x40, 150), 0.8));
    for (qreal y = mesh.top() + 3; y < mesh.bottom() - 1; y += 2.4)
        p.drawLine(QPointF(mesh.left() + 1.5, y), QPointF(mesh.right() - 1.5, y));
    body(p, QRectF(-7.5, -80, 15, 4), 1, steel);
    // The connector end.
    p.setPen(pen(darkSteel, 0.8));
    p.drawLine(QPointF(-7, -25), QPointF(7, -25));
    // The clip round the shaft, on an arm to the stand's joint.
    body(p, QRectF(-2.5, -38, 5, 38), 2, plastic);
    body(p, QRectF(-9, -46, 18, 12), 3, plastic);
    p.restore();
    p.setPen(pen(plastic.darker(150), 1));
    p.setBrush(shaded(QRectF(34, 102, 12, 12), darkSteel));
    p.drawEllipse(QRectF(34, 102, 12, 12));
    soundArriving(p, QPointF(56, 20), 160, 8, 6);
}

// A piezo plate as a crystal insert holds it: a bimorph of crystal between
// foil electrodes, in a small frame, with a lead from each electrode.
void crystalInsert(QPainter& p, const QRectF& plate)
{
    const QRectF frame = plate.adjusted(-3, -3, 3, 3);
    p.setPen(pen(plastic, 1));
    p.setBrush(shaded(frame, QColor(0x8a, 0x6a, 0x48)));
    p.drawRoundedRect(frame, 2, 2);
    p.setPen(pen(ink, 0.8));
    p.setBrush(shaded(plate, QColor(0x9f, 0xc9, 0xd8), false));
    p.drawRect(plate);
    const QRectF foil = plate.adjusted(plate.width() * 0.14, plate.height() * 0.1, -plate.width() * 0.14,
                                       -plate.height() * 0.1);
    p.setBrush(shaded(foil, amber));
    p.drawRect(foil);
    p.setPen(pen(copper, 1.2));
    p.drawLine(QPointF(foil.center().x(), foil.bottom()), QPointF(foil.center().x() - 4, frame.bottom() + 14));
    p.setPen(pen(darkSteel, 1.2));
    p.drawLine(QPointF(plate.right() - 2, plate.bottom()), QPointF(plate.right() + 2, frame.bottom() + 12));
}

// An older crystal desk microphone: a flat round head in a bakelite ring,
// tilting on a knuckle over a heavy foot; beside it the crystal insert that
// sits behind its grille.
void crystalDesk(QPainter& p)
{
    const QColor bakelite(0x6b, 0x47, 0x2e);
    curve(p, pen(plastic, 1.6), QPointF(80, 120), QPointF(96, 124), QPointF(104, 116), QPointF(120, 122));
    const QRectF foot(18, 110, 72, 18);
    p.setPen(pen(bakelite.darker(170), 1.2));
    p.setBrush(shaded(foot, bakelite));
    p.drawEllipse(foot);
    body(p, QRectF(50, 90, 8, 26), 2, steel);
    // The knuckle with its wing screw.
    p.setPen(pen(darkSteel.darker(130), 1));
    p.setBrush(shaded(QRectF(46, 84, 16, 12), steel));
    p.drawEllipse(QRectF(46, 84, 16, 12));
    body(p, QRectF(62, 86, 8, 8), 2, darkSteel);
    // The head: a bakelite ring round a grille of fine slots.
    const QPointF centre(54, 46);
    const QRectF ring(centre.x() - 40, centre.y() - 40, 80, 80);
    p.setPen(pen(bakelite.darker(170), 1.2));
    p.setBrush(shaded(ring, bakelite));
    p.drawEllipse(ring);
    const QRectF face = ring.adjusted(8, 8, -8, -8);
    p.setPen(pen(darkSteel.darker(120), 1));
    p.setBrush(shaded(face, steel));
    p.drawEllipse(face);
    p.save();
    QPainterPath inside;
    inside.addEllipse(face.adjusted(3, 3, -3, -3));
    p.setClipPath(inside);
    p.setPen(pen(QColor(0x33, 0x38, 0x40, 170), 1.6));
    for (qreal y = face.top() + 6; y < face.bottom() - 3; y += 4.4)
        p.drawLine(QPointF(face.left(), y), QPointF(face.right(), y));
    p.restore();
    body(p, QRectF(centre.x() - 8, centre.y() - 8, 16, 16), 8, bakelite);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(ring.left() + 14, ring.top() + 8, 24, 10));
    soundArriving(p, centre + QPointF(-20, -26), 140, 6, 6);

    // The insert, led to from the head.
    p.setPen(pen(darkSteel, 0.9, Qt::DashLine));
    p.drawLine(QPointF(96, 46), QPointF(126, 46));
    crystalInsert(p, QRectF(130, 28, 26, 34));
}

// A piezo disc: a brass plate with a ceramic layer and its silvered top,
// one lead on the brass, one on the silver.
void piezoDisc(QPainter& p, QPointF centre, qreal radius)
{
    const QRectF brass(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(pen(QColor(0x8a, 0x6a, 0x2a), 1));
    p.setBrush(shaded(brass, QColor(0xd4, 0xaa, 0x4e)));
    p.drawEllipse(brass);
    const QRectF ceramic = brass.adjusted(radius * 0.28, radius * 0.28, -radius * 0.28, -radius * 0.28);
    p.setPen(pen(darkSteel, 0.8));
    p.setBrush(QColor(0xf2, 0xf0, 0xea));
    p.drawEllipse(ceramic);
    p.setBrush(shaded(ceramic.adjusted(2, 2, -2, -2), QColor(0xc8, 0xcc, 0xd2)));
    p.drawEllipse(ceramic.adjusted(2, 2, -2, -2));
    p.setPen(pen(north, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre + QPointF(radius * 0.1, 0), centre + QPointF(radius * 0.5, radius * 1.6));
    p.setPen(pen(plastic, 1.4));
    p.drawLine(centre + QPointF(radius * 0.86, radius * 0.4), centre + QPointF(radius * 0.95, radius * 1.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0xbc, 0xc2));
    p.drawEllipse(centre + QPointF(radius * 0.1, 0), 2, 2);
    p.drawEllipse(centre + QPointF(radius * 0.86, radius * 0.4), 2, 2);
}

// Two piezoelectric pick-ups: a crystal insert and a piezo disc.
void piezoElements(QPainter& p)
{
    crystalInsert(p, QRectF(22, 22, 34, 44));
    piezoDisc(p, QPointF(106, 44), 28);
}

// Where a caption names a kind of microphone in the plural, the picture shows
// more than one of that kind: another drawing with a capsule of the same kind
// beside it.
using CapsuleFunction = void (*)(QPainter& p, qreal size);

void withCapsule(QPainter& p, const QString& kind, QSizeF size, QPointF capsule, qreal capsuleSize,
                 CapsuleFunction draw)
{
    drawKind(p, kind, QRectF(QPointF(0, 0), size));
    p.save();
    p.translate(capsule);
    draw(p, capsuleSize);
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
    withCapsule(p, QStringLiteral("microphone:lapel"), {140, 100}, {144, 44}, 36,
                [](QPainter& q, qreal size) { capsuleAt(q, 0, size); });
}

void telephoneAndCapsule(QPainter& p)
{
    withCapsule(p, QStringLiteral("microphone:telephone"), {160, 110}, {164, 20}, 50,
                [](QPainter& q, qreal size) { magneticCapsuleAt(q, QPointF(size / 2, 26), size / 2); });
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
    && registerKind(QStringLiteral("microphone:studioInMount"), {200, 100}, studioInMount)
    && registerKind(QStringLiteral("microphone:lapel"), {140, 100}, lapel)
    && registerKind(QStringLiteral("microphone:piezoElements"), {150, 100}, piezoElements)
    && registerKind(QStringLiteral("microphone:magneticParts"), {180, 156}, magneticParts)
    && registerKind(QStringLiteral("microphone:hearingAid"), {170, 104}, hearingAid)
    && registerKind(QStringLiteral("microphone:pencil"), {80, 160}, pencil)
    && registerKind(QStringLiteral("microphone:crystalDesk"), {170, 132}, crystalDesk)
    && registerKind(QStringLiteral("microphone:electretCapsule"), {150, 100}, electretCapsule)
    && registerKind(QStringLiteral("microphone:group"), {130, 170}, group)
    && registerKind(QStringLiteral("microphone:handheldOpen"), {180, 80}, handheldOpen)
    && registerKind(QStringLiteral("microphone:lapelAndCapsule"), {186, 140}, lapelAndCapsule)
    && registerKind(QStringLiteral("microphone:telephoneAndCapsule"), {220, 110}, telephoneAndCapsule)
    && registerKind(QStringLiteral("microphone:telephone"), {160, 110}, telephone)
    && registerKind(QStringLiteral("microphone:vintage"), {120, 140}, vintage)
    && registerKind(QStringLiteral("microphone:carbonHoop"), {120, 140}, carbonHoop);

} // namespace

} // namespace veloran::art
