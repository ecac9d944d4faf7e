#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <variant>
#include <vector>

#include "drawing/fonts.h"
#include "pictures/picture.h"

namespace veloran {

// An outline: its colour, width in pixels and line ends.
struct Stroke {
    QColor color = QColor(0, 0, 0);
    qreal width = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
};

// How a closed figure is drawn: an outline, a fill, both or (oddly) neither.
struct Paint {
    std::optional<Stroke> pen = Stroke{};
    std::optional<QColor> brush;
};

// The program's own vector format: an ordered list of drawing records with a
// natural size. It paints only its records, so whatever lies below shows
// through everywhere else. Text is shaped when the record is added, so drawing
// only places glyphs that are already laid out.
class VectorPicture final : public Picture {
public:
    struct Text {
        QPointF baseline;  // where the run's first glyph origin sits
        QList<QGlyphRun> glyphs;
        QColor color;
    };
    struct Line {
        QPointF from, to;
        Stroke pen;
    };
    struct Polyline {
        QPolygonF points;
        Stroke pen;
    };
    struct Shape {
        enum class Kind { Polygon, Rectangle, Ellipse, Path } kind;
        QPolygonF points;  // Polygon
        QRectF rect;       // Rectangle, Ellipse
        QPainterPath path; // Path
        Paint paint;
    };
    struct Arc {
        QRectF rect;
        qreal startDegrees;  // counter-clockwise from three o'clock
        qreal spanDegrees;
        Stroke pen;
    };
    struct Bitmap {
        QPoint topLeft;
        QImage image;
    };
    using Record = std::variant<Text, Line, Polyline, Shape, Arc, Bitmap>;

    explicit VectorPicture(QSize size = {}) : size_(size) {}

    QSize size() const override { return size_; }
    void setSize(QSize size) { size_ = size; }
    void draw(QPainter& painter, QPoint topLeft) const override;

    // Figures are drawn with hard edges like the page's own shapes; icons
    // that imitate smooth bitmap artwork ask for antialiasing.
    bool antialiased() const { return antialiased_; }
    VectorPicture& setAntialiased(bool on);

    // The builders return the picture, so a drawing reads as one chain.
    // text() returns the run's advance width through `advance` when given.
    VectorPicture& text(QPointF baseline, const QString& text, const QFont& font, QColor color, qreal* advance = nullptr);
    VectorPicture& text(QPointF baseline, const QString& text, const FontSpec& font, qreal* advance = nullptr);
    VectorPicture& line(QPointF from, QPointF to, Stroke pen = {});
    VectorPicture& polyline(QPolygonF points, Stroke pen = {});
    VectorPicture& polygon(QPolygonF points, Paint paint);
    VectorPicture& rectangle(QRectF rect, Paint paint);
    VectorPicture& ellipse(QRectF rect, Paint paint);
    VectorPicture& path(QPainterPath path, Paint paint);
    VectorPicture& arc(QRectF rect, qreal startDegrees, qreal spanDegrees, Stroke pen = {});
    VectorPicture& bitmap(QPoint topLeft, QImage image);

    const std::vector<Record>& records() const { return records_; }

    // Draws records [first, last) only, at `topLeft`.
    void drawRecords(QPainter& painter, QPoint topLeft, std::size_t first, std::size_t last) const;

    // The box of the pixels records [first, last) actually paint, relative to
    // the picture's top-left (it may reach outside the natural size); null when
    // they paint nothing. Found by drawing them, so it matches what the page shows.
    QRect inkBox(std::size_t first, std::size_t last) const;

private:
    QSize size_;
    bool antialiased_ = false;
    std::vector<Record> records_;
};

// The advance width of `text` in `font`, shaped exactly as text records are.
qreal textAdvance(const QString& text, const QFont& font);

// The box of the pixels of an ARGB32 image at least `minimumAlpha` opaque;
// null when there are none.
QRect inkBounds(const QImage& image, int minimumAlpha = 1);

} // namespace veloran
