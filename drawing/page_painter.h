#pragma once

#include <QColor>
#include <QPoint>

class QPainter;

namespace veloran {

class Page;
class Element;
class Shape;
class Label;
struct FontSpec;

// Paints a whole page in logical pixels: the background, then the elements in
// list order, each clipped to its box, then the scroll box above everything.
void paintPage(QPainter& painter, const Page& page);

void paintShape(QPainter& painter, const Shape& shape);
void paintLabel(QPainter& painter, const Label& label, const FontSpec& pageFont, const QColor& pageColor);
// Only a laid-out label's text, shifted by `offset`, in one colour and without
// clipping to its box (paintLabel clips).
void paintLabelText(QPainter& painter, const Label& label, const FontSpec& pageFont, QPoint offset, const QColor& colour);

} // namespace veloran
