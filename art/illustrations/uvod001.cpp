// Title picture of the intro page. The page draws its emblem, subtitle and
// title over the middle, so the subjects stay at the two ends and the centre
// is left light and calm.

#include <QPainterPath>

#include "backdrop.h"
#include "compose.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

void draw(QPainter& p, QSize size)
{
    backdrop::gradient(p, size, QColor(0xd7, 0xe8, 0xf2), QColor(0xe8, 0xe2, 0xf2), QPointF(0.5, 0.45), 0.95);
    // Thin horizontal light lines give the banner depth without busying the centre.
    for (int i = 0; i < 5; ++i) {
        QColor line(0x2a, 0x9d, 0x8f, 26 - i * 4);
        p.setPen(QPen(line, 1));
        p.drawLine(QPointF(0, 186 + i * 5), QPointF(size.width(), 186 + i * 5));
    }
    backdrop::waveform(p, size, 196, 9, QColor(0x2a, 0x9d, 0x8f, 110));
    backdrop::waveform(p, size, 196, 5, QColor(0x45, 0x6f, 0xd8, 70));

    // A few soft discs of light in the corners, like stage lights out of focus.
    p.setPen(Qt::NoPen);
    const QPointF lights[] = {{150, 40}, {122, 150}, {470, 36}, {492, 160}, {176, 176}};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(0x45, 0x6f, 0xd8, 18 + 6 * (i % 3)));
        p.drawEllipse(lights[i], 14 + 6 * (i % 2), 14 + 6 * (i % 2));
    }
    // Left: the microphone and the sound it takes in.
    drawKind(p, QStringLiteral("microphone:studio"), QRectF(8, 8, 100, 184));
    kit::soundArriving(p, QPointF(58, 52), 0, 40, 12, QColor(0x2a, 0x9d, 0x8f));
    // Right: the screen and a loudspeaker in front of it.
    drawKind(p, QStringLiteral("screen:lcd"), QRectF(500, 22, 130, 104));
    drawKind(p, QStringLiteral("speaker:cabinet"), QRectF(566, 104, 70, 84));
}

const bool registered = registerIllustration(QStringLiteral("uvod001.jpg"), draw);

} // namespace

} // namespace veloran::art
