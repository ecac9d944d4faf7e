/*
 * Draws the program's small icons in code as vector pictures and hands them out as shared,
 * read-only objects. The drawing functions build a new picture on each call; the public functions
 * at the end keep the results in static storage, so a picture is built on first request and later
 * callers share it. Shapes are worked out in picture coordinates with y pointing down, and later
 * shapes cover earlier ones.
 */
#include "drawing/artwork.h"

#include <QPainterPath>
#include <QtMath>

#include <array>

#include "drawing/colors.h"
#include "drawing/vector_picture.h"

namespace veloran::artwork {

namespace {

// A gear with `teeth` trapezoid teeth between the root and tip circles and a
// round hole in the middle; `phase` turns it (degrees, the first tooth's centre).
QPainterPath gear(QPointF centre, qreal root, qreal tip, int teeth, qreal phase, qreal hole)
{
    QPolygonF outline;
    const qreal step = 360.0 / teeth;
    const auto at = [&](qreal degrees, qreal radius) {
        const qreal a = qDegreesToRadians(degrees);
        return centre + QPointF(std::cos(a), std::sin(a)) * radius;
    };
    // Each tooth adds four points, and straight lines join one tooth to the next along the root.
    // With 12 teeth the step is 30 degrees: the tooth spans 9 degrees either side of its middle at
    // the root and 5.1 at the tip.
    for (int i = 0; i < teeth; ++i) {
        const qreal middle = phase + i * step;
        outline << at(middle - step * 0.30, root) << at(middle - step * 0.17, tip)
                << at(middle + step * 0.17, tip) << at(middle + step * 0.30, root);
    }
    QPainterPath path;
    path.addPolygon(outline);
    // Closing here ends the outline before the ellipse starts its own subpath; the odd-even rule
    // then leaves the inner circle empty.
    path.closeSubpath();
    path.addEllipse(centre, hole, hole);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

std::shared_ptr<const Picture> drawGears()
{
    const QColor deep = colors::logoBlue;
    auto picture = std::make_shared<VectorPicture>(QSize(34, 35));
    picture->setAntialiased(true);
    // The small gear's tooth sits in the large gear's gap along the line
    // joining their centres, so they mesh.
    const QPointF large(12.5, 12.5), small(24.6, 25.1);
    // About 46 degrees. The large gear's step is 30, so adding 15 puts a gap on the line, while
    // adding 180 points a small tooth back at it. The centres are about 17.5 apart, just over the
    // 9.2 root plus the 8.2 tip.
    const qreal towardsSmall = qRadiansToDegrees(std::atan2(small.y() - large.y(), small.x() - large.x()));
    picture->path(gear(large, 9.2, 12.0, 12, towardsSmall + 15, 3.4),
                  Paint{.pen = Stroke{deep, 1.1}, .brush = QColor(0x2F, 0x73, 0xC8)});
    picture->ellipse(QRectF(large - QPointF(6.3, 6.3), QSizeF(12.6, 12.6)), Paint{.pen = Stroke{deep, 1}});
    picture->path(gear(small, 5.7, 8.2, 8, towardsSmall + 180, 2.2),
                  Paint{.pen = Stroke{deep, 1.1}, .brush = QColor(0x6F, 0xA8, 0xE8)});
    return picture;
}

// An arrow pointing right in a box of `length` x 15: a shaft and a head.
QPolygonF rightArrow(qreal length)
{
    // The head keeps its size, so length changes only the shaft: 6.5 for 15, 10.5 for 19. The
    // shape is symmetric about y = 7.5, which the turns below rely on.
    const qreal head = 8.5;
    const qreal neck = length - head;
    return QPolygonF({{0, 5}, {neck, 5}, {neck, 0.5}, {length, 7.5}, {neck, 14.5}, {neck, 10}, {0, 10}});
}

std::shared_ptr<const Picture> drawArrow(Direction direction, ArrowLength length, bool onWhite)
{
    const bool slanting = direction == Direction::DownLeft || direction == Direction::DownRight;
    // Slanting arrows ignore the length, as they are drawn in a 15 x 15 square.
    const int along = length == ArrowLength::Long && !slanting ? 19 : 15;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    auto picture = std::make_shared<VectorPicture>(vertical ? QSize(15, along) : QSize(along, 15));
    picture->setAntialiased(true);
    if (onWhite)
        picture->rectangle(QRectF(QPointF(0, 0), QSizeF(picture->size())), Paint{.pen = std::nullopt, .brush = colors::white});

    QTransform turn;
    switch (direction) {
    case Direction::Right: break;
    case Direction::Left: turn = QTransform(-1, 0, 0, 1, along, 0); break;
    // Swaps x and y, so the tip at (along, 7.5) moves to (7.5, along); Up also flips it to (7.5,
    // 0).
    case Direction::Down: turn = QTransform(0, 1, 1, 0, 0, 0); break;
    case Direction::Up: turn = QTransform(0, -1, 1, 0, 0, along); break;
    // Turned about the middle and shrunk so that the tip stays in the square.
    case Direction::DownLeft: turn.translate(7.5, 7.5).rotate(135).scale(0.9, 0.9).translate(-7.5, -7.5); break;
    // The steps apply to a point from last to first: centre, shrink, rotate, move back. The tip
    // (15, 7.5) ends near (12.3, 12.3).
    case Direction::DownRight: turn.translate(7.5, 7.5).rotate(45).scale(0.9, 0.9).translate(-7.5, -7.5); break;
    }
    picture->polygon(turn.map(rightArrow(along)), Paint{.pen = std::nullopt, .brush = colors::arrowGrey});
    return picture;
}

std::shared_ptr<const Picture> drawEmblem()
{
    const QColor blue = colors::logoBlue;
    auto picture = std::make_shared<VectorPicture>(QSize(55, 53));
    picture->setAntialiased(true);

    // The screen on its stand.
    QPainterPath screen;
    // The 3 wide stroke straddles this rectangle, so the 1.5 inset puts its outer edge on the
    // picture's border and its bottom at 42, where the stand begins.
    screen.addRoundedRect(QRectF(1.5, 1.5, 52, 39), 5, 5);
    picture->path(screen, Paint{.pen = Stroke{blue, 3}, .brush = colors::white});
    picture->polygon(QPolygonF({{23, 42}, {32, 42}, {34, 48.5}, {21, 48.5}}), Paint{.pen = std::nullopt, .brush = blue});
    QPainterPath base;
    base.addRoundedRect(QRectF(13, 48, 29, 5), 2, 2);
    picture->path(base, Paint{.pen = std::nullopt, .brush = blue});

    // The loudspeaker and its sound waves inside the screen.
    picture->rectangle(QRectF(11, 16, 6, 10), Paint{.pen = std::nullopt, .brush = blue});
    picture->polygon(QPolygonF({{16.5, 16}, {25, 9}, {25, 33}, {16.5, 26}}), Paint{.pen = std::nullopt, .brush = blue});
    for (const qreal radius : {6.5, 12.0, 17.5}) {
        // The circles share the centre (25, 21), the middle of the cone's open side, and the
        // quarter arcs open evenly to the right.
        const QRectF circle(25 - radius, 21 - radius, 2 * radius, 2 * radius);
        picture->arc(circle, -45, 90, Stroke{blue, 2.6, Qt::RoundCap});
    }
    return picture;
}

} // namespace

std::shared_ptr<const Picture> gearIcon()
{
    static const std::shared_ptr<const Picture> picture = drawGears();
    return picture;
}

std::shared_ptr<const Picture> arrowIcon(Direction direction, ArrowLength length)
{
    static std::array<std::shared_ptr<const Picture>, 12> pictures;
    // Six directions times two lengths fill the 12 slots, which relies on both enums counting from
    // zero: direction 3 with length 1 uses slot 7. A new direction needs a larger table.
    auto& picture = pictures[std::size_t(direction) * 2 + std::size_t(length)];
    if (!picture)
        picture = drawArrow(direction, length, false);
    return picture;
}

// Kept apart from the table above, whose arrows have no white ground.
std::shared_ptr<const Picture> quizArrowIcon()
{
    static const std::shared_ptr<const Picture> picture = drawArrow(Direction::Right, ArrowLength::Long, true);
    return picture;
}

std::shared_ptr<const Picture> programEmblem()
{
    static const std::shared_ptr<const Picture> picture = drawEmblem();
    return picture;
}

} // namespace veloran::artwork
