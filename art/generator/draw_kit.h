#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

// Shared colours and shapes of the drawings, so that all cards look like one set.
namespace veloran::art::kit {

inline const QColor ink{0x2b, 0x34, 0x40};
inline const QColor paper{0xff, 0xff, 0xff};
inline const QColor steel{0xa9, 0xb3, 0xbd};
inline const QColor darkSteel{0x5d, 0x68, 0x74};
inline const QColor copper{0xc8, 0x7b, 0x3c};
inline const QColor north{0xd0, 0x4a, 0x3f};
inline const QColor south{0x4a, 0x74, 0xb8};
inline const QColor accent{0x2a, 0x9d, 0x8f};
inline const QColor amber{0xe9, 0xa2, 0x3b};
inline const QColor glass{0xcf, 0xe6, 0xf2};
inline const QColor screen{0x1d, 0x2e, 0x44};
inline const QColor beam{0x3f, 0xa7, 0xe0};
inline const QColor phosphorRed{0xe0, 0x4b, 0x4b};
inline const QColor phosphorGreen{0x4c, 0xb8, 0x5a};
inline const QColor phosphorBlue{0x45, 0x6f, 0xd8};
inline const QColor plastic{0x3a, 0x3f, 0x47};

QPen pen(const QColor& color = ink, qreal width = 1.5, Qt::PenStyle style = Qt::SolidLine);

// A vertical (or horizontal) three-stop gradient that makes a flat shape read as
// a rounded metal or plastic body.
QBrush shaded(const QRectF& rect, const QColor& base, bool horizontal = true);

void arrow(QPainter& painter, QPointF from, QPointF to, const QColor& color = ink, qreal width = 1.5);
void doubleArrow(QPainter& painter, QPointF from, QPointF to, const QColor& color = ink, qreal width = 1.2);

// Text centred on a point, in design units.
// With Qt::AlignLeft the text starts at the point instead.
void label(QPainter& painter, QPointF centre, const QString& text, qreal size, const QColor& color = ink,
           bool bold = false, Qt::AlignmentFlag alignment = Qt::AlignHCenter);

// Concentric arcs spreading from a source, opening towards `direction` degrees.
void soundWaves(QPainter& painter, QPointF source, qreal firstRadius, qreal spacing, int count,
                qreal direction, qreal span = 70, const QColor& color = accent);

// Sound arriving at `target` from the direction `from` (degrees, as Qt's
// arcs count them): three arcs bowing towards the target, the nearest
// `nearest` from it, so the sound is seen coming in, not going out.
void soundArriving(QPainter& painter, QPointF target, qreal from, qreal nearest, qreal spacing,
                   const QColor& color = accent);

// Motion out of the drawing towards the viewer, as a section shows it: a dot
// in a circle.
void towardsViewer(QPainter& painter, QPointF centre, qreal radius, const QColor& color = accent, qreal width = 1.2);

void sine(QPainter& painter, const QRectF& box, qreal cycles, const QColor& color = accent, qreal width = 1.5);

// A thin diaphragm at x, seen edge on, bulging towards the right by `bulge`.
void diaphragm(QPainter& painter, qreal x, qreal top, qreal bottom, const QColor& color = QColor(0x7f, 0x8c, 0x99),
               qreal bulge = 6, qreal width = 2.2);

// Copper turns seen from the side, across a rectangle.
void winding(QPainter& painter, const QRectF& box, int turns, bool vertical = false);

// A bar magnet split into its two poles, top or left first; `northFirst`
// says which pole that is. The poles are lettered N and S where a readable
// letter fits, otherwise told by their colour alone.
void barMagnet(QPainter& painter, const QRectF& box, bool vertical = true, bool northFirst = true);

// A U magnet open to the left, seen from the side, its pole faces at the
// box's left edge: the upper arm and the upper half of the back north, the
// lower ones south, each arm named at `labelX`.
void uMagnet(QPainter& painter, const QRectF& box, qreal thickness, qreal labelX);

// A pot magnet cut along its axis, open to the left: the back plate, the
// front rims above and below, the magnet disc and the centre pole in front
// of it, whose gap to the rims takes a moving coil.
struct PotSection {
    QRectF pot;     // the whole pot, rims to back plate
    qreal rim = 0;  // how thick the front rims are
    qreal back = 0; // how thick the back plate is
    QRectF magnet;
    QRectF pole;
    qreal line = 1;
};
void potMagnet(QPainter& painter, const PotSection& section);

// Rounded body with a soft sheen, for device housings.
void body(QPainter& painter, const QRectF& rect, qreal radius, const QColor& base);

// A grey metal grille of small holes inside an ellipse.
void grille(QPainter& painter, const QRectF& ellipse, qreal pitch);

// Wire with solder dots at both ends.
void wire(QPainter& painter, const QPolygonF& path, qreal width = 1.3);

// A calm landscape: the picture every drawn screen shows, over `area`.
void screenPicture(QPainter& painter, const QRectF& area);

} // namespace veloran::art::kit
