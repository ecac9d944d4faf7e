// Names set in a card's foot, under the things the card shows: for pictures
// that one page shows whole and another only down to the foot. Each is drawn
// at its foot's own size in pixels, so a name stands under its thing.

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

// audio042: the lapel microphone on its clip at the left, the bare capsule at the right.
void lapelAndCapsule(QPainter& p)
{
    label(p, QPointF(113, 25), QStringLiteral("připínací mikrofon"), 12, ink);
    label(p, QPointF(263, 25), QStringLiteral("mikrofonní vložka"), 12, ink);
}

const bool registered = registerKind(QStringLiteral("legend:lapelAndCapsule"), {324, 52}, lapelAndCapsule);

} // namespace

} // namespace veloran::art
