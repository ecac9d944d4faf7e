// Main menu, upper picture: the audio branch - microphone, headphones,
// loudspeaker, joined by the waveform of the sound they carry.

#include <QPainterPath>

#include "backdrop.h"
#include "compose.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

void headphones(QPainter& p, const QRectF& box)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 120, box.height() / 110);
    QPainterPath band;
    band.moveTo(16, 70);
    band.cubicTo(12, 4, 108, 4, 104, 70);
    p.setPen(kit::pen(QColor(0x2a, 0x2e, 0x34), 9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    p.setPen(kit::pen(QColor(0x6a, 0x71, 0x7a), 3));
    p.drawPath(band);
    for (const qreal x : {4.0, 88.0}) {
        kit::body(p, QRectF(x, 56, 28, 46), 12, QColor(0x3a, 0x3f, 0x47));
        kit::body(p, QRectF(x + (x < 50 ? 20 : 0), 62, 8, 34), 4, QColor(0xe0, 0x8a, 0x2f));
    }
    p.restore();
}

void draw(QPainter& p, QSize size)
{
    backdrop::gradient(p, size, QColor(0xf6, 0xd3, 0x9a), QColor(0xe8, 0x7a, 0x4a), QPointF(0.45, 0.35), 0.55);
    backdrop::waveform(p, size, 236, 26, QColor(255, 255, 255, 150));
    backdrop::waveform(p, size, 236, 14, QColor(0x8a, 0x3a, 0x1a, 90));
    drawKind(p, QStringLiteral("microphone:studio"), QRectF(22, 16, 120, 250));
    headphones(p, QRectF(170, 40, 160, 146));
    // Its sound waves stand clear of the band the main menu lays over the picture.
    drawKind(p, QStringLiteral("speaker:cabinet"), QRectF(340, 36, 150, 150));
    // The sound the microphone takes in, from the left: the headphones and
    // the loudspeaker give it out on the right.
    kit::soundArriving(p, QPointF(58, 96), 180, 8, 9, QColor(255, 255, 255, 200));
}

const bool registered = registerIllustration(QStringLiteral("uvod003.jpg"), draw);

} // namespace

} // namespace veloran::art
