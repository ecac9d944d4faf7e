// Build tool: draws the program's icon from its emblem artwork, as a scalable
// SVG and as PNGs of the usual sizes, in the folder layout of an icon theme:
//   veloran_icon <folder> <name> <size>...
// writes <folder>/scalable/apps/<name>.svg and <folder>/<N>x<N>/apps/<name>.png.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <variant>

#include "drawing/artwork.h"
#include "drawing/vector_picture.h"

using veloran::VectorPicture;

namespace {

// The emblem is 55 x 53; the icon is a square with a little room around it.
constexpr qreal margin = 2;

// The square is centred on the artwork, so its corner goes negative: for 55 x 53 the side is 55 +
// 4 = 59, x is (55 - 59) / 2 = -2 and y is (53 - 59) / 2 = -3. The SVG and the PNGs both take
// their frame from here, which keeps them aligned.
QRectF iconFrame(QSize artwork)
{
    const qreal side = std::max(artwork.width(), artwork.height()) + 2 * margin;
    return QRectF((artwork.width() - side) / 2, (artwork.height() - side) / 2, side, side);
}

QString number(qreal value)
{
    // Six significant digits with a point as the decimal mark whatever the locale, as SVG needs;
    // 1.23456789 becomes 1.23457.
    return QString::number(value, 'g', 6);
}

// A paint attribute ("fill", "stroke") with its opacity when it has one.
QString colourAttributes(const char* attribute, const QColor& color)
{
    // HexRgb leaves the alpha out, so translucency has to go into the separate opacity attribute;
    // alpha 128 gives 0.501961.
    QString text = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), color.name(QColor::HexRgb));
    if (color.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(attribute), number(color.alphaF()));
    return text;
}

// Path data in SVG syntax; a subpath that ends where it began is closed, so
// its outline gets a proper corner there.
QString pathData(const QPainterPath& path)
{
    QString data;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += QStringLiteral("M%1 %2").arg(number(element.x), number(element.y));
            start = element;
            break;
        case QPainterPath::LineToElement:
            data += QStringLiteral("L%1 %2").arg(number(element.x), number(element.y));
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a cubic curve as three elements in a row: this one holds the first control
            // point, the next two hold the second control point and the end. All three go into one
            // C command, and the index then skips the two already used.
            const QPainterPath::Element second = path.elementAt(i + 1), end = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(number(element.x), number(element.y), number(second.x), number(second.y), number(end.x), number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        // After a curve the index stands on its end point while `element` still holds the first
        // control point, so the comparison with the start reads the path again at i. A lone move
        // is excluded, since it would trivially end where it began.
        const bool subpathEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
        if (subpathEnds && element.type != QPainterPath::MoveToElement && QPointF(path.elementAt(i)) == start)
            data += QLatin1Char('Z');
    }
    return data;
}

QString strokeAttributes(const std::optional<veloran::Stroke>& stroke)
{
    if (!stroke)
        return QStringLiteral(" stroke=\"none\"");
    const char* cap = stroke->cap == Qt::RoundCap ? "round" : stroke->cap == Qt::SquareCap ? "square" : "butt";
    return colourAttributes("stroke", stroke->color)
        + QStringLiteral(" stroke-width=\"%1\" stroke-linecap=\"%2\" stroke-linejoin=\"miter\"").arg(number(stroke->width), QLatin1String(cap));
}

QString svgElement(const QPainterPath& path, const veloran::Paint& paint)
{
    // "none" has to be written out, because SVG fills a path with black when the attribute is
    // absent.
    const QString fill = paint.brush ? colourAttributes("fill", *paint.brush) : QStringLiteral(" fill=\"none\"");
    const char* rule = path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
    return QStringLiteral("  <path d=\"%1\"%2 fill-rule=\"%3\"%4/>\n")
        .arg(pathData(path), fill, QLatin1String(rule), strokeAttributes(paint.pen));
}

// One record as an SVG element, drawn as QPainter draws it.
struct SvgRecord {
    QString operator()(const VectorPicture::Shape& shape) const
    {
        QPainterPath path;
        switch (shape.kind) {
        case VectorPicture::Shape::Kind::Polygon:
            // addPolygon leaves the outline open; closing it makes the pen also draw the edge from
            // the last point back to the first.
            path.addPolygon(shape.points);
            path.closeSubpath();
            path.setFillRule(Qt::OddEvenFill);  // QPainter's default for polygons
            break;
        case VectorPicture::Shape::Kind::Rectangle: path.addRect(shape.rect); break;
        case VectorPicture::Shape::Kind::Ellipse: path.addEllipse(shape.rect); break;
        case VectorPicture::Shape::Kind::Path: path = shape.path; break;
        }
        return svgElement(path, shape.paint);
    }
    QString operator()(const VectorPicture::Arc& arc) const
    {
        QPainterPath path;
        // Without this move, arcTo would first draw a line from the path's initial point at (0, 0)
        // to the start of the arc.
        path.arcMoveTo(arc.rect, arc.startDegrees);
        path.arcTo(arc.rect, arc.startDegrees, arc.spanDegrees);
        return svgElement(path, {.pen = arc.pen});
    }
    QString operator()(const VectorPicture::Line& line) const
    {
        QPainterPath path(line.from);
        path.lineTo(line.to);
        return svgElement(path, {.pen = line.pen});
    }
    QString operator()(const VectorPicture::Polyline& line) const
    {
        QPainterPath path;
        // The line stays open unless its last point equals its first, in which case pathData
        // closes it.
        path.addPolygon(line.points);
        return svgElement(path, {.pen = line.pen});
    }
    // The emblem has neither; an icon that gains them needs this tool extended.
    QString operator()(const VectorPicture::Text&) const { return {}; }
    QString operator()(const VectorPicture::Bitmap&) const { return {}; }
};

// The text is built in full before the file is opened, so a record that cannot be expressed leaves
// an existing file untouched. Elements follow the order of the records, and later ones cover
// earlier ones.
bool writeSvg(const VectorPicture& picture, const QString& file)
{
    const QRectF frame = iconFrame(picture.size());
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"%2 %3 %1 %1\">\n")
                      .arg(number(frame.width()), number(frame.x()), number(frame.y()));
    for (const VectorPicture::Record& record : picture.records()) {
        const QString element = std::visit(SvgRecord{}, record);
        // svgElement never returns an empty string, so an empty one can only come from the
        // overloads for text and bitmaps.
        if (element.isEmpty()) {
            std::fprintf(stderr, "veloran_icon: the artwork holds text or a bitmap, which the SVG cannot carry\n");
            return false;
        }
        svg += element;
    }
    svg += QStringLiteral("</svg>\n");
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(svg.toUtf8()) >= 0;
}

bool writePng(const VectorPicture& picture, int size, const QString& file)
{
    const QRectF frame = iconFrame(picture.size());
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be cleared before drawing.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The transformation set last applies first: a point is shifted by the frame's corner,
        // then scaled. At 118 px, 55 x 53 artwork is scaled by 118 / 59 = 2, and its origin lands
        // at (2 * 2, 3 * 2) = (4, 6).
        painter.scale(size / frame.width(), size / frame.height());
        painter.translate(-frame.topLeft());
        picture.draw(painter, QPoint(0, 0));
    }
    return image.save(file, "PNG");
}

} // namespace

// The exit code is 2 for too few arguments and 1 when a step fails. Sizes are optional: with only
// a folder and a name, just the SVG is written. The first failing size ends the run, and files
// already written stay.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: veloran_icon <folder> <name> <size>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const auto* emblem = dynamic_cast<const VectorPicture*>(veloran::artwork::programEmblem().get());
    if (!emblem)
        return 1;

    const QString scalable = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalable) || !writeSvg(*emblem, scalable + QLatin1Char('/') + name + QStringLiteral(".svg")))
        return 1;
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so the size test below catches that as well
        // as zero and negative sizes, before a folder is made for them.
        const int size = QByteArray(argv[i]).toInt();
        const QString apps = folder + QStringLiteral("/%1x%1/apps").arg(size);
        if (size <= 0 || !QDir().mkpath(apps) || !writePng(*emblem, size, apps + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "veloran_icon: cannot write the %s px icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
