#include "drawing/page_painter.h"

#include <QPainter>

#include <algorithm>

#include "app/page.h"
#include "app/scroll_bar.h"
#include "drawing/colors.h"
#include "drawing/label_layout.h"

namespace veloran {

namespace {

// The figure of a shape: the pen is centred on the outline of a box inset by
// half the pen width, so a wide pen stays inside the element's box.
QRect figureRect(const Shape& shape)
{
    const int pw = std::max(1, shape.penWidth);
    int x = shape.box.x() + pw / 2;
    int y = shape.box.y() + pw / 2;
    int w = shape.box.width() - pw + 1;
    int h = shape.box.height() - pw + 1;
    if (shape.type == ShapeType::Circle) {
        const int s = std::min(w, h);
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    return QRect(x, y, w, h);
}

void drawFigure(QPainter& painter, ShapeType type, const QRect& r, int side)
{
    switch (type) {
    case ShapeType::Rectangle:
        painter.drawRect(r);
        break;
    case ShapeType::RoundRect: {
        const qreal radius = side / 4;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case ShapeType::Circle:
        painter.drawEllipse(r);
        break;
    }
}

void drawTextLine(QPainter& painter, const QString& line, int x, int baseline, const QFontMetrics& metrics)
{
    if (!line.contains(QLatin1Char('\t'))) {
        painter.drawText(x, baseline, line);
        return;
    }
    const int stop = std::max(1, 8 * metrics.averageCharWidth());
    int offset = 0;
    const auto parts = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        painter.drawText(x + offset, baseline, parts[i]);
        offset += metrics.horizontalAdvance(parts[i]);
        if (i + 1 < parts.size())
            offset = (offset / stop + 1) * stop;
    }
}

void paintElements(QPainter& painter, const Page& page, const ElementList& elements);

void paintImage(QPainter& painter, const Image& image)
{
    if (!image.picture() || image.picture()->isEmpty())
        return;
    painter.save();
    painter.setClipRect(image.box, Qt::IntersectClip);
    image.picture()->draw(painter, image.box.topLeft());
    painter.restore();
}

void paintArrow(QPainter& painter, const QRect& r, bool up)
{
    painter.fillRect(r, colors::band);
    painter.setPen(colors::border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const QPoint c = r.center();
    const int s = up ? -1 : 1;
    const QPoint tri[3] = {QPoint(c.x() - 4, c.y() - 2 * s), QPoint(c.x() + 4, c.y() - 2 * s), QPoint(c.x(), c.y() + 2 * s)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::black);
    painter.drawPolygon(tri, 3);
}

// The flat bar along a scroll box's right edge, its arrows and its thumb.
void paintScrollBar(QPainter& painter, const ScrollBox& box)
{
    const ScrollBarGeometry g = scrollBarGeometry(box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(g.bar, QColor(0xF4, 0xF3, 0xEE));
    paintArrow(painter, g.upArrow, true);
    paintArrow(painter, g.downArrow, false);
    painter.fillRect(g.thumb, colors::boxFill);
    painter.setPen(colors::border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(g.thumb.adjusted(0, 0, -1, -1));
    painter.restore();
}

void paintScrollBox(QPainter& painter, const Page& page, const ScrollBox& box)
{
    painter.save();
    painter.setClipRect(box.box, Qt::IntersectClip);
    painter.fillRect(box.box, colors::ground(page.kind()));
    painter.translate(box.box.x(), box.box.y() - box.scrollY());
    paintElements(painter, page, box.children);
    painter.restore();
    paintScrollBar(painter, box);
}

void paintElements(QPainter& painter, const Page& page, const ElementList& elements)
{
    const QColor ground = colors::ground(page.kind());
    for (const auto& element : elements) {
        if (!element->visible)
            continue;
        switch (element->kind()) {
        case Element::Kind::Shape:
            paintShape(painter, static_cast<const Shape&>(*element));
            break;
        case Element::Kind::Label:
            paintLabel(painter, static_cast<const Label&>(*element), page.font, ground);
            break;
        case Element::Kind::Image:
            paintImage(painter, static_cast<const Image&>(*element));
            break;
        case Element::Kind::ScrollBox:
            break;  // drawn last, above everything
        }
    }
}

} // namespace

void paintShape(QPainter& painter, const Shape& shape)
{
    const QRect figure = figureRect(shape);
    if (figure.width() <= 0 || figure.height() <= 0)
        return;
    const int side = std::min(figure.width(), figure.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (shape.mask)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // A mask ANDs its colours into what lies below, so a white interior
    // leaves it as it is: only the outline need be drawn. The raster op has
    // no fast path, and the frames over the photos are large; even Qt's
    // stroke of their outline takes long, so a thin one is filled as four
    // strips, one device pixel wide as the stroke would be.
    const bool interiorChangesNothing = shape.mask && shape.brush.rgba() == 0xffffffffu;
    const auto thinRectangle = [&] {
        return shape.type == ShapeType::Rectangle && shape.penWidth <= 1
            && painter.deviceTransform().type() <= QTransform::TxTranslate;
    };
    if (interiorChangesNothing && (shape.penClear || thinRectangle())) {
        if (!shape.penClear) {
            painter.fillRect(QRect(figure.left(), figure.top(), figure.width(), 1), shape.pen);
            painter.fillRect(QRect(figure.left(), figure.bottom(), figure.width(), 1), shape.pen);
            painter.fillRect(QRect(figure.left(), figure.top(), 1, figure.height()), shape.pen);
            painter.fillRect(QRect(figure.right(), figure.top(), 1, figure.height()), shape.pen);
        }
        painter.restore();
        return;
    }
    painter.setBrush(interiorChangesNothing ? QBrush(Qt::NoBrush) : QBrush(shape.brush));
    if (shape.penClear) {
        // Without a pen only the interior is filled: the last column and row stay undrawn.
        painter.setPen(Qt::NoPen);
        drawFigure(painter, shape.type, QRect(figure.x(), figure.y(), figure.width() - 1, figure.height() - 1), side);
    } else {
        QPen pen(shape.pen);
        pen.setWidth(shape.penWidth <= 1 ? 0 : shape.penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        drawFigure(painter, shape.type, figure.adjusted(0, 0, -1, -1), side);
    }
    painter.restore();
}

void paintLabelText(QPainter& painter, const Label& label, const FontSpec& pageFont, QPoint offset, const QColor& colour)
{
    if (label.lines.empty() || label.caption().isEmpty())
        return;
    const QFont font = labelFont(label, pageFont);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
        const QPoint origin = lineOrigin(label, pageFont, metrics, i) + offset;
        drawTextLine(painter, label.lines[i], origin.x(), origin.y(), metrics);
    }
}

void paintLabel(QPainter& painter, const Label& label, const FontSpec& pageFont, const QColor& pageColor)
{
    if (label.box.isEmpty())
        return;
    painter.save();
    if (!label.transparent)
        painter.fillRect(label.box, label.color.value_or(pageColor));
    painter.setClipRect(textClip(label), Qt::IntersectClip);
    if (label.enabled) {
        paintLabelText(painter, label, pageFont, {}, effectiveFont(label, pageFont).color);
    } else {
        // Engraved: a highlight copy one pixel down-right, the shadow copy in place.
        paintLabelText(painter, label, pageFont, {1, 1}, colors::buttonHighlight);
        paintLabelText(painter, label, pageFont, {}, colors::buttonShadow);
    }
    painter.restore();
}

void paintPage(QPainter& painter, const Page& page)
{
    const QRect client(QPoint(0, 0), page.clientSize());
    painter.fillRect(client, colors::ground(page.kind()));
    painter.setClipRect(client);
    paintElements(painter, page, page.elements());
    for (const auto& element : page.elements())
        if (element->kind() == Element::Kind::ScrollBox && element->visible)
            paintScrollBox(painter, page, static_cast<const ScrollBox&>(*element));
}

} // namespace veloran
