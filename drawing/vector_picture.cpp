/*
 * Records drawing steps as data and replays them on a QPainter. The adding methods append at most
 * one record each and return the picture, so that calls chain; text is shaped at that point, and
 * drawing only places the finished glyphs. drawRecords() replays a range of records through
 * Drawer. inkBox() finds what a range really paints: Reach estimates the area, drawRecords()
 * paints it into a scratch image, and inkBounds() scans that for pixels.
 */
#include "drawing/vector_picture.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace veloran {

namespace {

// Shapes `text` once, with glyph positions relative to the origin of its
// baseline, and gives its advance width.
QList<QGlyphRun> shape(const QString& text, const QFont& font, qreal* advance)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        // Raises the line by its ascent, so that y = 0 is the baseline and drawing can pass the
        // baseline point as the origin.
        line.setPosition(QPointF(0, -line.ascent()));
    }
    layout.endLayout();
    if (advance)
        *advance = line.isValid() ? line.horizontalAdvance() : 0;
    return line.isValid() ? line.glyphRuns() : QList<QGlyphRun>{};
}

void setPen(QPainter& painter, const std::optional<Stroke>& stroke)
{
    if (!stroke) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(stroke->color, stroke->width);
    pen.setCapStyle(stroke->cap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

void setPaint(QPainter& painter, const Paint& paint)
{
    setPen(painter, paint.pen);
    // A missing brush must be set too, or the fill of the record before would stay in force.
    painter.setBrush(paint.brush ? QBrush(*paint.brush) : QBrush(Qt::NoBrush));
}

// std::visit picks the overload by record type, so a new type needs one here and one in Reach. The
// overloads that write or stroke set their own pen, since the painter still holds that of the
// record before.
struct Drawer {
    QPainter& painter;

    void operator()(const VectorPicture::Text& text) const
    {
        painter.setPen(text.color);
        for (const QGlyphRun& run : text.glyphs)
            painter.drawGlyphRun(text.baseline, run);
    }
    void operator()(const VectorPicture::Line& line) const
    {
        setPen(painter, line.pen);
        painter.drawLine(line.from, line.to);
    }
    void operator()(const VectorPicture::Polyline& line) const
    {
        setPen(painter, line.pen);
        painter.drawPolyline(line.points);
    }
    void operator()(const VectorPicture::Shape& shape) const
    {
        setPaint(painter, shape.paint);
        switch (shape.kind) {
        case VectorPicture::Shape::Kind::Polygon: painter.drawPolygon(shape.points); break;
        case VectorPicture::Shape::Kind::Rectangle: painter.drawRect(shape.rect); break;
        case VectorPicture::Shape::Kind::Ellipse: painter.drawEllipse(shape.rect); break;
        case VectorPicture::Shape::Kind::Path: painter.drawPath(shape.path); break;
        }
    }
    void operator()(const VectorPicture::Arc& arc) const
    {
        setPen(painter, arc.pen);
        // QPainter counts angles in sixteenths of a degree: 90 degrees become 1440.
        painter.drawArc(arc.rect, qRound(arc.startDegrees * 16), qRound(arc.spanDegrees * 16));
    }
    void operator()(const VectorPicture::Bitmap& bitmap) const
    {
        painter.drawImage(bitmap.topLeft, bitmap.image);
    }
};

// A generous box around what a record may paint, for the ink search.
struct Reach {
    // inkBox() paints only inside the joined boxes, so a box that is too small would cut ink off,
    // while one too large only costs time.
    static QRectF grown(const QRectF& r, qreal by) { return r.adjusted(-by, -by, by, by); }

    QRectF operator()(const VectorPicture::Text& text) const
    {
        QRectF box;
        for (const QGlyphRun& run : text.glyphs)
            box |= run.boundingRect();
        return grown(box.translated(text.baseline), 2);
    }
    QRectF operator()(const VectorPicture::Line& line) const
    {
        // A line may run left or up, which gives a negative size that normalized() turns round;
        // the growth gives a level line some height.
        return grown(QRectF(line.from, line.to).normalized(), line.pen.width + 1);
    }
    QRectF operator()(const VectorPicture::Polyline& line) const
    {
        return grown(line.points.boundingRect(), line.pen.width + 1);
    }
    QRectF operator()(const VectorPicture::Shape& shape) const
    {
        const qreal pen = shape.paint.pen ? shape.paint.pen->width + 1 : 1;
        switch (shape.kind) {
        case VectorPicture::Shape::Kind::Polygon: return grown(shape.points.boundingRect(), pen);
        case VectorPicture::Shape::Kind::Path: return grown(shape.path.boundingRect(), pen);
        default: return grown(shape.rect.normalized(), pen);
        }
    }
    QRectF operator()(const VectorPicture::Arc& arc) const { return grown(arc.rect.normalized(), arc.pen.width + 1); }
    QRectF operator()(const VectorPicture::Bitmap& bitmap) const { return QRectF(bitmap.topLeft, bitmap.image.size()); }
};

} // namespace

// Uses the same shaping as VectorPicture::text(), so a width measured here equals the advance
// reported when the text is added.
qreal textAdvance(const QString& text, const QFont& font)
{
    qreal advance = 0;
    shape(text, font, &advance);
    return advance;
}

// Kept for the whole picture and read when drawing, so it also affects records added before the
// call. Text is drawn antialiased either way.
VectorPicture& VectorPicture::setAntialiased(bool on)
{
    antialiased_ = on;
    return *this;
}

VectorPicture& VectorPicture::text(QPointF baseline, const QString& text, const QFont& font, QColor color, qreal* advance)
{
    QList<QGlyphRun> glyphs = shape(text, font, advance);
    // Text without glyphs leaves no record, so a caller that needs the record's index must compare
    // counts; `advance` is set all the same.
    if (!glyphs.isEmpty())
        records_.push_back(Text{baseline, std::move(glyphs), color});
    return *this;
}

VectorPicture& VectorPicture::text(QPointF baseline, const QString& text, const FontSpec& font, qreal* advance)
{
    return this->text(baseline, text, fonts::toQFont(font), font.color, advance);
}

VectorPicture& VectorPicture::line(QPointF from, QPointF to, Stroke pen)
{
    records_.push_back(Line{from, to, pen});
    return *this;
}

VectorPicture& VectorPicture::polyline(QPolygonF points, Stroke pen)
{
    records_.push_back(Polyline{std::move(points), pen});
    return *this;
}

VectorPicture& VectorPicture::polygon(QPolygonF points, Paint paint)
{
    records_.push_back(Shape{.kind = Shape::Kind::Polygon, .points = std::move(points), .paint = paint});
    return *this;
}

VectorPicture& VectorPicture::rectangle(QRectF rect, Paint paint)
{
    records_.push_back(Shape{.kind = Shape::Kind::Rectangle, .rect = rect, .paint = paint});
    return *this;
}

VectorPicture& VectorPicture::ellipse(QRectF rect, Paint paint)
{
    records_.push_back(Shape{.kind = Shape::Kind::Ellipse, .rect = rect, .paint = paint});
    return *this;
}

VectorPicture& VectorPicture::path(QPainterPath path, Paint paint)
{
    records_.push_back(Shape{.kind = Shape::Kind::Path, .path = std::move(path), .paint = paint});
    return *this;
}

VectorPicture& VectorPicture::arc(QRectF rect, qreal startDegrees, qreal spanDegrees, Stroke pen)
{
    records_.push_back(Arc{rect, startDegrees, spanDegrees, pen});
    return *this;
}

VectorPicture& VectorPicture::bitmap(QPoint topLeft, QImage image)
{
    if (!image.isNull())
        records_.push_back(Bitmap{topLeft, std::move(image)});
    return *this;
}

void VectorPicture::draw(QPainter& painter, QPoint topLeft) const
{
    drawRecords(painter, topLeft, 0, records_.size());
}

void VectorPicture::drawRecords(QPainter& painter, QPoint topLeft, std::size_t first, std::size_t last) const
{
    // A `last` past the end is cut back, and an empty or reversed range paints nothing.
    last = std::min(last, records_.size());
    if (first >= last)
        return;
    painter.save();
    painter.translate(topLeft);
    painter.setRenderHint(QPainter::Antialiasing, antialiased_);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, antialiased_);
    const Drawer drawer{painter};
    for (std::size_t i = first; i < last; ++i)
        std::visit(drawer, records_[i]);
    painter.restore();
}

QRect VectorPicture::inkBox(std::size_t first, std::size_t last) const
{
    last = std::min(last, records_.size());
    QRectF reach;
    for (std::size_t i = first; i < last; ++i)
        reach |= std::visit(Reach{}, records_[i]);
    const QRect area = reach.toAlignedRect();
    if (area.isEmpty())
        return {};

    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        // The scope ends the painter before the image is read.
        QPainter painter(&scratch);
        // Moves the area's corner to the scratch image's origin. With the area at (10, 20), ink
        // found at (1, 2) is returned at (11, 22).
        drawRecords(painter, -area.topLeft(), first, last);
    }
    const QRect ink = inkBounds(scratch);
    return ink.isNull() ? QRect() : ink.translated(area.topLeft());
}

// Reads the pixels as QRgb, so the image must have a 32-bit format with alpha. A pixel counts from
// minimumAlpha upwards, that value included.
QRect inkBounds(const QImage& image, int minimumAlpha)
{
    // The bounds start inside out, so the first pixel that counts sets all four; `right` stays -1
    // when there is none.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < minimumAlpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // Both corners are inclusive: columns 3 to 7 give a width of 5.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace veloran
