/*
 * Fits a drawing made in its own design coordinates into a rectangle of the target; the overload
 * that takes a name looks the kind up and hands it to the one that draws.
 */
#include "compose.h"

#include <QtGlobal>

#include <algorithm>

namespace veloran::art {

void drawKind(QPainter& painter, const Kind& kind, const QRectF& area)
{
    // The smaller ratio wins, so nothing is stretched: a 100 by 50 design in a 200 by 200 area
    // gets scale 2 and leaves 50 free above and below.
    const qreal scale = std::min(area.width() / kind.designSize.width(), area.height() / kind.designSize.height());
    painter.save();
    painter.translate(area.center().x() - kind.designSize.width() * scale / 2,
                      area.center().y() - kind.designSize.height() * scale / 2);
    painter.scale(scale, scale);
    kind.draw(painter);
    painter.restore();
}

void drawKind(QPainter& painter, const QString& name, const QRectF& area)
{
    const Kind* kind = findKind(name);
    if (!kind)
        qFatal("no drawing kind named %s", qPrintable(name));
    drawKind(painter, *kind, area);
}

} // namespace veloran::art
