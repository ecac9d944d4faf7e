#pragma once

#include <QPoint>
#include <QRect>

namespace veloran {

class Page;

// The pale bands that join content-path entries, topic buttons, pictures and
// panels. They only decorate.
constexpr int connectorWidth = 17;

void connector(Page& page, QRect box);
// A band 17 px wide from `top` down to y = `bottom`, or from `left` across to x = `right`.
void connectorDown(Page& page, QPoint top, int bottom);
void connectorAcross(Page& page, QPoint left, int right);
// A ring drawn with a 17 px pen, used as a bend; `box` is its bounding square.
void connectorRing(Page& page, QRect box);

} // namespace veloran
