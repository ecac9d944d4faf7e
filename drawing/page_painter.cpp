#include "drawing/page_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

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

// The image a painter paints into, where a mask can be ANDed in directly,
// pixel for pixel as Qt's raster op does (alpha kept), without Qt's slow
// general path for raster ops: a 32-bit image under a whole-pixel
// translation and a rectangular clip.
struct AndTarget {
    QImage* image;
    QPoint shift;  // logical to device coordinates
    QRect area;    // the device pixels the painter may change

    // The pixels the painter itself writes: never a detached copy.
    QRgb* line(int y) const { return reinterpret_cast<QRgb*>(const_cast<uchar*>(image->constScanLine(y))); }
};

std::optional<AndTarget> andTarget(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    QImage& image = *static_cast<QImage*>(device);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != int(transform.dx())
        || transform.dy() != int(transform.dy()))
        return std::nullopt;
    const QPoint shift(int(transform.dx()), int(transform.dy()));
    QRect area = image.rect();
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() > 1)
            return std::nullopt;
        area &= clip.boundingRect().translated(shift);
    }
    return AndTarget{&image, shift, area};
}

// ANDs a colour into a rectangle. The highlights behind link words are such
// rectangles, and the outlines of the frames over the photos four of them.
void andInto(const AndTarget& target, const QRect& rect, QRgb colour)
{
    const QRect pixels = rect.translated(target.shift) & target.area;
    const QRgb mask = colour | 0xff000000u;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        QRgb* line = target.line(y);
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            line[x] &= mask;
    }
}

// The pixels Qt's stroke of a figure's outline covers, relative to the top
// left of the rectangle the figure is drawn in: the same wherever the figure
// stands. Kept per figure and size; the pages have a handful.
const std::vector<QPoint>& outlineCoverage(ShapeType type, QSize size, int side, const QPen& pen)
{
    using Key = std::tuple<ShapeType, int, int, int, int>;
    static std::map<Key, std::vector<QPoint>> kept;
    const Key key{type, size.width(), size.height(), side, pen.width()};
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;
    // Room all round: Qt strokes a figure the image's edge cuts a little
    // differently.
    const int margin = pen.width() + 2;
    QImage coverage(size + QSize(2 * margin + 1, 2 * margin + 1), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter stencil(&coverage);
        stencil.setRenderHint(QPainter::Antialiasing, false);
        QPen opaque(pen);
        opaque.setColor(Qt::black);
        stencil.setPen(opaque);
        drawFigure(stencil, type, QRect(QPoint(margin, margin), size), side);
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            if (line[x])
                pixels.emplace_back(x - margin, y - margin);
    }
    return kept.emplace(key, std::move(pixels)).first->second;
}

// ANDs the pen's colour into the pixels the outline of a figure covers. Qt's
// stroke of a large rounded outline under the raster op takes half a
// millisecond.
void andOutlineInto(const AndTarget& target, ShapeType type, const QRect& r, int side, const QPen& pen)
{
    const QPoint origin = r.topLeft() + target.shift;
    const QRgb mask = pen.color().rgb() | 0xff000000u;
    for (const QPoint& p : outlineCoverage(type, r.size(), side, pen)) {
        const QPoint at = origin + p;
        if (target.area.contains(at))
            target.line(at.y())[at.x()] &= mask;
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

// Where an element may put pixels.
QRect reach(const Element& element)
{
    if (element.kind() == Element::Kind::Label)
        return element.box | textClip(static_cast<const Label&>(element));
    return element.box;
}

// Paints the elements over a ground of the page's colour.
void paintElements(QPainter& painter, const Page& page, const ElementList& elements)
{
    PaintedBelow below{colors::ground(page.kind()), {}};
    for (const auto& element : elements) {
        if (!element->visible)
            continue;
        switch (element->kind()) {
        case Element::Kind::Shape:
            paintShape(painter, static_cast<const Shape&>(*element), &below);
            break;
        case Element::Kind::Label:
            paintLabel(painter, static_cast<const Label&>(*element), page.font, below.ground, &below);
            break;
        case Element::Kind::Image:
            paintImage(painter, static_cast<const Image&>(*element));
            break;
        case Element::Kind::ScrollBox:
            continue;  // drawn last, above everything
        }
        below.painted.push_back(reach(*element));
    }
}

// Fills `area` with the ground's colour only where something other than the
// ground lies: elsewhere it is there already.
void fillOverGround(QPainter& painter, const QRect& area, const PaintedBelow& below)
{
    QRegion covered;
    for (const QRect& r : below.painted)
        if (r.intersects(area))
            covered += r & area;
    for (const QRect& r : covered)
        painter.fillRect(r, below.ground);
}

} // namespace

bool PaintedBelow::groundOnlyUnder(const QRect& area) const
{
    return std::none_of(painted.begin(), painted.end(), [&](const QRect& r) { return r.intersects(area); });
}

void paintShape(QPainter& painter, const Shape& shape, const PaintedBelow* below)
{
    const QRect figure = figureRect(shape);
    if (figure.width() <= 0 || figure.height() <= 0)
        return;
    const int side = std::min(figure.width(), figure.height());
    const bool onGround = below && below->groundOnlyUnder(figure);
    // A mask ANDs its colours into what lies below; over the ground alone
    // that gives plain colours, drawn the ordinary way: the raster op has no
    // fast path in Qt. Not where its outline overlaps a coloured fill, which
    // the raster op ANDs twice.
    QColor pen = shape.pen;
    QColor brush = shape.brush;
    const bool plainColours = shape.mask && onGround && (shape.penClear || brush.rgba() == 0xffffffffu);
    const bool anding = shape.mask && !plainColours;
    if (plainColours) {
        pen = QColor::fromRgb(pen.rgb() & below->ground.rgb());
        brush = QColor::fromRgb(brush.rgb() & below->ground.rgb());
    }
    // An interior that leaves what lies below as it was is not drawn (white
    // ANDed in); nor is one of the ground's colour where the ground is. The
    // frames over the photos and the panels under the text are large.
    const bool groundBrush = below && !anding && brush.rgba() == below->ground.rgba();
    const bool interiorChangesNothing = (anding && brush.rgba() == 0xffffffffu) || (groundBrush && onGround);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (anding)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // Where it can, a mask is ANDed straight into the image.
    const std::optional<AndTarget> direct = anding ? andTarget(painter) : std::nullopt;
    const auto fill = [&](const QRect& r, const QColor& colour) {
        if (direct)
            andInto(*direct, r, colour.rgb());
        else
            painter.fillRect(r, colour);
    };
    // Even Qt's stroke of a large outline takes long under the raster op, so
    // a thin one is filled as four strips, one device pixel wide as the
    // stroke would be.
    const auto thinRectangle = [&] {
        return shape.type == ShapeType::Rectangle && shape.penWidth <= 1
            && painter.deviceTransform().type() <= QTransform::TxTranslate;
    };
    // A rectangle of the ground's colour over other things covers them, and
    // only them.
    const bool coverOnly = groundBrush && !onGround && shape.type == ShapeType::Rectangle;
    if (coverOnly)
        fillOverGround(painter, shape.penClear ? figure.adjusted(0, 0, -1, -1) : figure, *below);
    const bool outlineOnly = interiorChangesNothing || coverOnly;
    if (outlineOnly && (shape.penClear || thinRectangle())) {
        if (!shape.penClear) {
            fill(QRect(figure.left(), figure.top(), figure.width(), 1), pen);
            fill(QRect(figure.left(), figure.bottom(), figure.width(), 1), pen);
            fill(QRect(figure.left(), figure.top(), 1, figure.height()), pen);
            fill(QRect(figure.right(), figure.top(), 1, figure.height()), pen);
        }
        painter.restore();
        return;
    }
    painter.setBrush(outlineOnly ? QBrush(Qt::NoBrush) : QBrush(brush));
    if (shape.penClear) {
        // Without a pen only the interior is filled: the last column and row stay undrawn.
        const QRect interior(figure.x(), figure.y(), figure.width() - 1, figure.height() - 1);
        if (direct && shape.type == ShapeType::Rectangle) {
            andInto(*direct, interior, brush.rgb());
            painter.restore();
            return;
        }
        painter.setPen(Qt::NoPen);
        drawFigure(painter, shape.type, interior, side);
    } else {
        QPen outline(pen);
        outline.setWidth(shape.penWidth <= 1 ? 0 : shape.penWidth);
        outline.setJoinStyle(Qt::MiterJoin);
        const QRect r = figure.adjusted(0, 0, -1, -1);
        if (direct && outlineOnly) {
            andOutlineInto(*direct, shape.type, r, side, outline);
            painter.restore();
            return;
        }
        painter.setPen(outline);
        drawFigure(painter, shape.type, r, side);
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

void paintLabel(QPainter& painter, const Label& label, const FontSpec& pageFont, const QColor& pageColor,
                const PaintedBelow* below)
{
    if (label.box.isEmpty())
        return;
    painter.save();
    if (!label.transparent) {
        const QColor fill = label.color.value_or(pageColor);
        if (below && fill == below->ground)
            fillOverGround(painter, label.box, *below);
        else
            painter.fillRect(label.box, fill);
    }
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
