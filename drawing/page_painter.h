#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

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

// What lies below an element being painted: the ground, of one colour,
// except where other elements have been painted.
struct PaintedBelow {
    QColor ground;
    std::vector<QRect> painted;  // each element's reach, in the order painted

    bool groundOnlyUnder(const QRect& area) const;
};

// With `below` known, what would only paint the ground again is left out.
void paintShape(QPainter& painter, const Shape& shape, const PaintedBelow* below = nullptr);
void paintLabel(QPainter& painter, const Label& label, const FontSpec& pageFont, const QColor& pageColor,
                const PaintedBelow* below = nullptr);
// Only a laid-out label's text, shifted by `offset`, in one colour and without
// clipping to its box (paintLabel clips).
void paintLabelText(QPainter& painter, const Label& label, const FontSpec& pageFont, QPoint offset, const QColor& colour);

} // namespace veloran
