/*
 * Paints the backgrounds that illustrations lay down before their subjects. Both functions scale
 * with the given size: the gradient fills the whole rectangle and so must come first, while the
 * waveform is a thin line drawn over it. The painter's pen and brush are unchanged after either
 * call.
 */
#include "backdrop.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace veloran::art::backdrop {

void gradient(QPainter& painter, QSize size, const QColor& from, const QColor& to, QPointF glowCentre,
              qreal glowStrength)
{
    QLinearGradient base(QPointF(0, 0), QPointF(size.width(), size.height()));
    base.setColorAt(0, from);
    base.setColorAt(1, to);
    painter.fillRect(QRect(QPoint(0, 0), size), base);
    const QPointF centre(glowCentre.x() * size.width(), glowCentre.y() * size.height());
    QRadialGradient glow(centre, std::max(size.width(), size.height()) * 0.6);
    // The strength becomes the alpha, so it must lie within 0 to 1: 0.6 gives 153.
    glow.setColorAt(0, QColor(255, 255, 255, int(255 * glowStrength)));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(QPoint(0, 0), size), glow);
}

void waveform(QPainter& painter, QSize size, qreal y, qreal amplitude, const QColor& color)
{
    QPainterPath path;
    for (int x = 0; x <= size.width(); x += 2) {
        // Two mixed tones with a slow swell read as sound, not as a plain sine.
        const qreal t = qreal(x) / size.width();
        // Runs from 0.35 at the edges to 1 in the middle. The tone weights sum to 1, so the curve
        // stays within `amplitude` of `y`.
        const qreal envelope = 0.35 + 0.65 * std::sin(t * M_PI);
        const qreal value = std::sin(t * 38) * 0.7 + std::sin(t * 91 + 1.3) * 0.3;
        const QPointF point(x, y - value * amplitude * envelope);
        if (x == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1.6));
    painter.drawPath(path);
    painter.restore();
}

} // namespace veloran::art::backdrop
