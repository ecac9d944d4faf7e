#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>

// Backgrounds shared by the full illustrations.
namespace veloran::art::backdrop {

// A soft two-colour diagonal gradient with a light glow at `glowCentre`
// (fractions of the size).
void gradient(QPainter& painter, QSize size, const QColor& from, const QColor& to, QPointF glowCentre,
              qreal glowStrength);

// Faint horizontal waveform across the width, centred at height `y`.
void waveform(QPainter& painter, QSize size, qreal y, qreal amplitude, const QColor& color);

} // namespace veloran::art::backdrop
