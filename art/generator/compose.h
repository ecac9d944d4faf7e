#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "registry.h"

namespace veloran::art {

// Draws a kind's design box scaled uniformly into `area`, centred; lets the
// full illustrations reuse the subject drawings of the cards. An unknown name
// stops the generator, so a renamed kind cannot leave a hole in a picture.
void drawKind(QPainter& painter, const QString& name, const QRectF& area);
void drawKind(QPainter& painter, const Kind& kind, const QRectF& area);

} // namespace veloran::art
