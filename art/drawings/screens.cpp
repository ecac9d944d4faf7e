// Displays seen from the front: picture screens, segment and matrix displays
// and mosaic structures.

#include <QPainterPath>

#include <cmath>
#include <vector>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void crt(QPainter& p)
{
    body(p, QRectF(40, 14, 80, 70), 10, QColor(0xd8, 0xd6, 0xcf));
    body(p, QRectF(10, 8, 120, 94), 8, QColor(0xe6, 0xe4, 0xdc));
    QPainterPath glassFace;
    glassFace.addRoundedRect(QRectF(20, 16, 100, 72), 10, 10);
    p.setPen(pen(ink, 1));
    p.setBrush(screen);
    p.drawPath(glassFace);
    p.save();
    p.setClipPath(glassFace);
    screenPicture(p, QRectF(22, 18, 96, 68));
    p.restore();
    body(p, QRectF(100, 92, 20, 5), 2, steel);
    body(p, QRectF(40, 102, 60, 10), 3, QColor(0xd8, 0xd6, 0xcf));
}

void flat(QPainter& p, const QColor& frame, qreal bezel, bool stand)
{
    body(p, QRectF(6, 6, 148, 92), 3, frame);
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(6 + bezel, 6 + bezel, 148 - 2 * bezel, 92 - 2 * bezel));
    screenPicture(p, QRectF(6 + bezel + 1, 6 + bezel + 1, 146 - 2 * bezel, 90 - 2 * bezel));
    if (stand) {
        body(p, QRectF(72, 98, 16, 12), 1, frame);
        body(p, QRectF(50, 108, 60, 6), 3, frame);
    }
}

void lcd(QPainter& p) { flat(p, QColor(0x3a, 0x3f, 0x47), 5, true); }
void plasma(QPainter& p) { flat(p, QColor(0x24, 0x26, 0x2b), 8, true); }

void plasmaMonitor(QPainter& p)
{
    flat(p, QColor(0x8e, 0x96, 0xa0), 6, false);
    for (const qreal x : {0.0, 150.0})
        body(p, QRectF(x, 10, 10, 84), 3, QColor(0x24, 0x26, 0x2b));
    body(p, QRectF(60, 98, 40, 14), 2, QColor(0x8e, 0x96, 0xa0));
}

// A large plasma panel hung on a wall, seen a little from the left: its
// edge shows how thin it is.
void plasmaOnWall(QPainter& p)
{
    // The wall and floor reach past the design box: the card clips them at its panel.
    p.fillRect(QRectF(-200, -200, 570, 304), QColor(0xee, 0xe6, 0xd8));
    p.fillRect(QRectF(-200, 104, 570, 200), QColor(0xc9, 0xb8, 0x9c));
    const QPolygonF front{QPointF(24, 10), QPointF(156, 18), QPointF(156, 82), QPointF(24, 92)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPolygon(QPolygonF{QPointF(156, 18), QPointF(160, 20), QPointF(160, 84), QPointF(156, 82)});
    p.setPen(pen(QColor(0x14, 0x15, 0x18), 0.8));
    p.setBrush(QColor(0x44, 0x47, 0x4e));
    p.drawPolygon(QPolygonF{QPointF(19, 12), QPointF(24, 10), QPointF(24, 92), QPointF(19, 89)});
    const QRectF flat(0, 0, 160, 90);
    QTransform onFront;
    if (!QTransform::quadToQuad(QPolygonF{flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()}, front,
                                onFront))
        return;
    p.save();
    p.setTransform(onFront, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x26, 0x2b));
    p.drawRect(flat);
    screenPicture(p, QRectF(6, 6, 148, 78));
    p.restore();
}

void laptop(QPainter& p)
{
    body(p, QRectF(24, 4, 112, 74), 4, QColor(0x4a, 0x4f, 0x57));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(30, 10, 100, 62));
    screenPicture(p, QRectF(31, 11, 98, 60));
    QPolygonF deck{QPointF(24, 78), QPointF(136, 78), QPointF(154, 104), QPointF(6, 104)};
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(6, 78, 148, 26), QColor(0x9a, 0xa1, 0xaa), false));
    p.drawPolygon(deck);
    p.setPen(pen(QColor(0x6a, 0x71, 0x7a), 0.6));
    for (int row = 0; row < 3; ++row)
        p.drawLine(QPointF(34 - row * 4, 84 + row * 5), QPointF(126 + row * 4, 84 + row * 5));
}

// --- segment displays ---

// Segment polygons of one digit cell 40 × 70, in the order a–g, then the
// extra diagonals and half-bars of the fourteen-segment cell.
// Each bar stops short of its neighbours, so the segments stand apart.
constexpr qreal segmentGap = 1.2;

QPolygonF horizontalBar(qreal x, qreal y, qreal length, qreal thickness)
{
    x += segmentGap;
    length -= 2 * segmentGap;
    const qreal h = thickness / 2;
    return {QPointF(x, y), QPointF(x + h, y - h), QPointF(x + length - h, y - h), QPointF(x + length, y),
            QPointF(x + length - h, y + h), QPointF(x + h, y + h)};
}

QPolygonF verticalBar(qreal x, qreal y, qreal length, qreal thickness)
{
    y += segmentGap;
    length -= 2 * segmentGap;
    const qreal h = thickness / 2;
    return {QPointF(x, y), QPointF(x + h, y + h), QPointF(x + h, y + length - h), QPointF(x, y + length),
            QPointF(x - h, y + length - h), QPointF(x - h, y + h)};
}

void digit(QPainter& p, QPointF origin, const QString& segments, const QColor& on, const QColor& off,
           bool fourteen = false, bool names = false)
{
    const qreal t = 6;
    struct Segment { char name; QPolygonF shape; };
    std::vector<Segment> cells = {
        {'a', horizontalBar(4, 4, 32, t)},  {'b', verticalBar(36, 4, 31, t)}, {'c', verticalBar(36, 35, 31, t)},
        {'d', horizontalBar(4, 66, 32, t)}, {'e', verticalBar(4, 35, 31, t)}, {'f', verticalBar(4, 4, 31, t)},
    };
    if (fourteen) {
        cells.push_back({'g', horizontalBar(4, 35, 16, t)});
        cells.push_back({'h', horizontalBar(20, 35, 16, t)});
        cells.push_back({'i', verticalBar(20, 7, 25, t * 0.8)});
        cells.push_back({'j', verticalBar(20, 38, 25, t * 0.8)});
        cells.push_back({'k', QPolygonF{QPointF(9, 9), QPointF(12, 9), QPointF(18, 29), QPointF(15, 30)}});
        cells.push_back({'l', QPolygonF{QPointF(31, 9), QPointF(28, 9), QPointF(22, 29), QPointF(25, 30)}});
        cells.push_back({'m', QPolygonF{QPointF(9, 61), QPointF(12, 61), QPointF(18, 41), QPointF(15, 40)}});
        cells.push_back({'n', QPolygonF{QPointF(31, 61), QPointF(28, 61), QPointF(22, 41), QPointF(25, 40)}});
    } else {
        cells.push_back({'g', horizontalBar(4, 35, 32, t)});
    }
    p.save();
    p.translate(origin);
    p.setPen(Qt::NoPen);
    for (const Segment& segment : cells) {
        p.setBrush(segments.contains(QLatin1Char(segment.name)) ? on : off);
        p.drawPolygon(segment.shape);
    }
    if (names && !fourteen) {
        const char* letters = "abcdefg";
        const QPointF places[] = {{20, -5}, {46, 19}, {46, 51}, {20, 76}, {-6, 51}, {-6, 19}, {20, 44}};
        for (int i = 0; i < 7; ++i)
            label(p, places[i], QString(QLatin1Char(letters[i])), 10, ink, true);
    }
    p.restore();
}

void seven(QPainter& p) { digit(p, QPointF(12, 12), QStringLiteral("abcdefg"), north, QColor(0xf0, 0xd6, 0xd6), false, true); }

void sevenFlat(QPainter& p)
{
    const char* digits[] = {"bc", "abdeg", "abcdg"};
    for (int i = 0; i < 3; ++i)
        digit(p, QPointF(6 + i * 46, 4), QString::fromLatin1(digits[i]), north, QColor(0xf0, 0xd6, 0xd6));
}

// The whole cell with every segment lit, and the cell showing a letter no
// seven-segment digit can form.
void fourteen(QPainter& p)
{
    digit(p, QPointF(8, 8), QStringLiteral("abcdefghijklmn"), north, QColor(0xf0, 0xd6, 0xd6), true);
}

void fourteenLetter(QPainter& p)
{
    digit(p, QPointF(8, 8), QStringLiteral("bcefkl"), north, QColor(0xf0, 0xd6, 0xd6), true);
}

void panelOfDigits(QPainter& p, const QColor& background, const QColor& on, const QColor& off)
{
    body(p, QRectF(2, 10, 196, 96), 4, background);
    const char* digits[] = {"bc", "abdeg", "abcdg", "bcfg"};
    for (int i = 0; i < 4; ++i)
        digit(p, QPointF(16 + i * 44 + (i > 1 ? 8 : 0), 22), QString::fromLatin1(digits[i]), on, off);
    p.setPen(Qt::NoPen);
    p.setBrush(on);
    p.drawEllipse(QPointF(104, 44), 3, 3);
    p.drawEllipse(QPointF(104, 70), 3, 3);
}

void ledSeven(QPainter& p) { panelOfDigits(p, QColor(0x22, 0x20, 0x22), QColor(0xff, 0x3b, 0x30), QColor(0x44, 0x2a, 0x2a)); }
void lcdSeven(QPainter& p) { panelOfDigits(p, QColor(0xb9, 0xc4, 0xa4), QColor(0x22, 0x28, 0x22), QColor(0xa9, 0xb4, 0x96)); }

// A pocket calculator: the older, passive kind of liquid-crystal display,
// dark segments on a grey-green field, lit by the room, not from behind.
void calculator(QPainter& p)
{
    body(p, QRectF(14, 2, 92, 124), 8, QColor(0x4a, 0x4f, 0x57));
    // The solar cell above the display.
    p.setPen(pen(QColor(0x2a, 0x22, 0x1c), 0.8));
    p.setBrush(QColor(0x5a, 0x3e, 0x30));
    p.drawRect(QRectF(60, 8, 38, 8));
    p.setPen(pen(QColor(0x7a, 0x5e, 0x4e), 0.5));
    for (qreal x = 69.5; x < 98; x += 9.5)
        p.drawLine(QPointF(x, 8), QPointF(x, 16));
    body(p, QRectF(20, 20, 80, 30), 3, QColor(0x2a, 0x2e, 0x34));
    const QColor field(0xb9, 0xc4, 0xa4);
    p.setPen(pen(QColor(0x8a, 0x94, 0x7a), 0.6));
    p.setBrush(field);
    p.drawRect(QRectF(25, 24, 70, 22));
    const char* digits[] = {"abcdg", "bc", "bcfg", "bc", "acdfg"};
    p.save();
    p.translate(32, 26.5);
    p.scale(0.24, 0.24);
    for (int i = 0; i < 5; ++i)
        digit(p, QPointF(i * 50, 0), QString::fromLatin1(digits[i]), QColor(0x22, 0x28, 0x22), QColor(0xb0, 0xbb, 0x9c));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x28, 0x22));
    p.drawEllipse(QPointF(43.6, 42.6), 0.9, 0.9);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            const bool operation = column == 3 || row == 0;
            body(p, QRectF(22 + column * 20, 58 + row * 13, 16, 9), 2,
                 operation ? QColor(0x8e, 0x96, 0xa0) : QColor(0xd9, 0xdc, 0xe0));
        }
}

// --- matrix displays ---

void dotMatrix(QPainter& p, QPointF origin, int columns, const char* const* rows, qreal pitch, const QColor& on,
               const QColor& off, bool square = false)
{
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool lit = rows[row][column] == '#';
            p.setPen(Qt::NoPen);
            p.setBrush(lit ? on : off);
            const QPointF centre = origin + QPointF(column * pitch, row * pitch);
            if (square)
                p.drawRect(QRectF(centre.x() - pitch * 0.44, centre.y() - pitch * 0.44, pitch * 0.88, pitch * 0.88));
            else
                p.drawEllipse(centre, pitch * 0.38, pitch * 0.38);
        }
    }
}

const char* const letterA[] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
const char* const letterB[] = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
const char* const digitFour[] = {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."};

void fiveBySeven(QPainter& p) { dotMatrix(p, QPointF(10, 10), 5, letterA, 12, north, QColor(0xf0, 0xd6, 0xd6)); }
void fourBySeven(QPainter& p) { dotMatrix(p, QPointF(10, 10), 4, digitFour, 12, north, QColor(0xf0, 0xd6, 0xd6)); }

void ledMatrix(QPainter& p)
{
    body(p, QRectF(2, 4, 156, 92), 4, QColor(0x22, 0x20, 0x22));
    dotMatrix(p, QPointF(22, 20), 5, letterA, 10, QColor(0xff, 0x3b, 0x30), QColor(0x44, 0x2a, 0x2a));
    dotMatrix(p, QPointF(90, 20), 5, letterB, 10, QColor(0xff, 0x3b, 0x30), QColor(0x44, 0x2a, 0x2a));
}

void ledMatrixTall(QPainter& p)
{
    body(p, QRectF(2, 2, 76, 150), 4, QColor(0x22, 0x20, 0x22));
    dotMatrix(p, QPointF(20, 14), 5, letterA, 10, QColor(0x4c, 0xe0, 0x5a), QColor(0x24, 0x3a, 0x26));
    dotMatrix(p, QPointF(20, 86), 4, digitFour, 10, QColor(0xff, 0x3b, 0x30), QColor(0x44, 0x2a, 0x2a));
}

void lcdMatrix(QPainter& p)
{
    body(p, QRectF(2, 4, 156, 92), 4, QColor(0x2e, 0x5a, 0x2e));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb9, 0xd4, 0x7a));
    p.drawRect(QRectF(12, 14, 136, 72));
    dotMatrix(p, QPointF(28, 26), 5, letterA, 8, QColor(0x22, 0x33, 0x22), QColor(0xa9, 0xc4, 0x6e), true);
    dotMatrix(p, QPointF(84, 26), 5, letterB, 8, QColor(0x22, 0x33, 0x22), QColor(0xa9, 0xc4, 0x6e), true);
}

// --- mosaic structures: characters built from a field of elements ---

void mosaicWall(QPainter& p)
{
    body(p, QRectF(2, 2, 156, 96), 3, QColor(0x30, 0x33, 0x3a));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column) {
            const QRectF tile(8 + column * 25, 8 + row * 22, 23, 20);
            screenPicture(p, tile);
        }
}

// One face of a mosaic structure seen at an angle: a picture over the face,
// divided into its display units.
void unitFace(QPainter& p, const QPolygonF& face, int columns, int rows)
{
    QTransform onFace;
    const QRectF flat(0, 0, columns * 10, rows * 10);
    const QPolygonF corners({flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()});
    if (!QTransform::quadToQuad(corners, face, onFace))
        return;
    p.save();
    p.setTransform(onFace, true);
    screenPicture(p, flat);
    p.setPen(pen(QColor(0x1c, 0x1e, 0x22), 0.5));
    for (int column = 1; column < columns; ++column)
        p.drawLine(QPointF(column * 10, 0), QPointF(column * 10, flat.bottom()));
    for (int row = 1; row < rows; ++row)
        p.drawLine(QPointF(0, row * 10), QPointF(flat.right(), row * 10));
    p.restore();
    p.setPen(pen(QColor(0x1c, 0x1e, 0x22), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(face);
}

// A structure hung high in a hall is seen from below: the farther a point,
// the nearer it sits to the horizon, so its top and bottom edges fall away
// from the nearest edge, and its underside shows below the faces.
struct SeenFromBelow {
    qreal centreX;
    qreal horizon;
    // x across and height above the eye in design units at the depth of the
    // structure's axis; depth towards the back as a share of the eye's distance.
    QPointF operator()(qreal x, qreal height, qreal depth) const
    {
        const qreal shrink = 1 / (1 + depth);
        return {centreX + x * shrink, horizon - height * shrink};
    }
};

constexpr qreal bottomHeight = 60;
constexpr qreal topHeight = 118;

void ceiling(QPainter& p, qreal width)
{
    p.fillRect(QRectF(0, 0, width, 4), darkSteel);
}

// A cable from the ceiling down to a point on a top edge.
void cable(QPainter& p, QPointF attached)
{
    p.setPen(pen(ink, 0.8));
    p.drawLine(QPointF(attached.x(), 4), attached);
}

// The housing's underside: dark, a little lighter towards the back.
void underside(QPainter& p, const QPolygonF& outline)
{
    const QRectF box = outline.boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, QColor(0x2a, 0x2d, 0x33));
    shade.setColorAt(1, QColor(0x4a, 0x4f, 0x58));
    p.setPen(pen(QColor(0x1c, 0x1e, 0x22), 2));
    p.setBrush(shade);
    p.drawPolygon(outline);
}

QPointF along(QPointF from, QPointF to, qreal x)
{
    return from + (to - from) * ((x - from.x()) / (to.x() - from.x()));
}

// A video cube hung under a hall's ceiling: four faces of units, the two
// nearest seen, meeting at the near corner in the middle.
void mosaicFour(QPainter& p)
{
    const SeenFromBelow seen{62, 160};
    const qreal half = 50;     // from the axis to a side corner
    const qreal corner = 0.11; // depth of the near and far corners
    const QPointF nearTop = seen(0, topHeight, -corner), nearBottom = seen(0, bottomHeight, -corner);
    const QPointF leftTop = seen(-half, topHeight, 0), leftBottom = seen(-half, bottomHeight, 0);
    const QPointF rightTop = seen(half, topHeight, 0), rightBottom = seen(half, bottomHeight, 0);
    const QPointF farBottom = seen(0, bottomHeight, corner);
    ceiling(p, 124);
    cable(p, along(leftTop, nearTop, 22));
    cable(p, nearTop);
    cable(p, along(nearTop, rightTop, 102));
    underside(p, {nearBottom, rightBottom, farBottom, leftBottom});
    unitFace(p, {leftTop, nearTop, nearBottom, leftBottom}, 5, 6);
    unitFace(p, {nearTop, rightTop, rightBottom, nearBottom}, 5, 6);
}

// A many-sided structure: a ring of six faces round a hanging column, the
// front one facing the viewer and one on each side of it seen.
void mosaicMulti(QPainter& p)
{
    const SeenFromBelow seen{80, 160};
    const qreal side = 54;      // length of a face; the far corners of the ring are this far from the axis
    const qreal depth = 0.105;  // of the front face, and of the back corners behind the axis
    const QPointF frontLeftTop = seen(-side / 2, topHeight, -depth), frontRightTop = seen(side / 2, topHeight, -depth);
    const QPointF frontLeftBottom = seen(-side / 2, bottomHeight, -depth);
    const QPointF frontRightBottom = seen(side / 2, bottomHeight, -depth);
    const QPointF leftTop = seen(-side, topHeight, 0), leftBottom = seen(-side, bottomHeight, 0);
    const QPointF rightTop = seen(side, topHeight, 0), rightBottom = seen(side, bottomHeight, 0);
    const QPointF backLeft = seen(-side / 2, bottomHeight, depth), backRight = seen(side / 2, bottomHeight, depth);
    ceiling(p, 160);
    cable(p, along(leftTop, frontLeftTop, 40));
    cable(p, QPointF(80, frontLeftTop.y()));
    cable(p, along(frontRightTop, rightTop, 120));
    underside(p, {frontLeftBottom, frontRightBottom, rightBottom, backRight, backLeft, leftBottom});
    unitFace(p, {leftTop, frontLeftTop, frontLeftBottom, leftBottom}, 3, 6);
    unitFace(p, {frontLeftTop, frontRightTop, frontRightBottom, frontLeftBottom}, 5, 6);
    unitFace(p, {frontRightTop, rightTop, rightBottom, frontRightBottom}, 3, 6);
}

// A mobile structure: a screen of units raised on the mast of a trailer.
void mosaicMobile(QPainter& p)
{
    p.fillRect(QRectF(0, 100, 140, 8), QColor(0xb9, 0xb4, 0xa6));
    body(p, QRectF(64, 66, 12, 16), 1, darkSteel);
    unitFace(p, QPolygonF({{16, 6}, {124, 6}, {124, 68}, {16, 68}}), 9, 5);
    body(p, QRectF(8, 78, 122, 14), 2, QColor(0xd9, 0xdc, 0xe0));
    p.setPen(pen(ink, 1.2));
    p.drawLine(QPointF(8, 86), QPointF(1, 90));
    for (qreal x : {34.0, 52.0, 104.0}) {
        p.setBrush(plastic);
        p.drawEllipse(QPointF(x, 94), 7, 7);
        p.setBrush(steel);
        p.drawEllipse(QPointF(x, 94), 2.5, 2.5);
    }
}

const bool registered = registerKind(QStringLiteral("screen:crt"), {140, 114}, crt)
    && registerKind(QStringLiteral("screen:lcd"), {160, 116}, lcd)
    && registerKind(QStringLiteral("screen:calculator"), {120, 128}, calculator)
    && registerKind(QStringLiteral("screen:plasma"), {160, 116}, plasma)
    && registerKind(QStringLiteral("screen:plasmaOnWall"), {170, 110}, plasmaOnWall)
    && registerKind(QStringLiteral("screen:plasmaMonitor"), {160, 114}, plasmaMonitor)
    && registerKind(QStringLiteral("screen:laptop"), {160, 108}, laptop)
    && registerKind(QStringLiteral("segment:seven"), {64, 96}, seven)
    && registerKind(QStringLiteral("segment:sevenFlat"), {146, 78}, sevenFlat)
    && registerKind(QStringLiteral("segment:fourteen"), {56, 86}, fourteen)
    && registerKind(QStringLiteral("segment:fourteenLetter"), {56, 86}, fourteenLetter)
    && registerKind(QStringLiteral("segment:ledSeven"), {200, 116}, ledSeven)
    && registerKind(QStringLiteral("segment:lcdSeven"), {200, 116}, lcdSeven)
    && registerKind(QStringLiteral("matrix:fiveBySeven"), {68, 92}, fiveBySeven)
    && registerKind(QStringLiteral("matrix:fourBySeven"), {56, 92}, fourBySeven)
    && registerKind(QStringLiteral("matrix:led"), {160, 100}, ledMatrix)
    && registerKind(QStringLiteral("matrix:ledTall"), {80, 154}, ledMatrixTall)
    && registerKind(QStringLiteral("matrix:lcd"), {160, 100}, lcdMatrix)
    && registerKind(QStringLiteral("mosaic:wall"), {160, 100}, mosaicWall)
    && registerKind(QStringLiteral("mosaic:four"), {124, 110}, mosaicFour)
    && registerKind(QStringLiteral("mosaic:multi"), {160, 110}, mosaicMulti)
    && registerKind(QStringLiteral("mosaic:mobile"), {140, 108}, mosaicMobile);

} // namespace

} // namespace veloran::art
