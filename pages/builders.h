#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

#include "app/action.h"
#include "app/element.h"
#include "app/page.h"
#include "drawing/colors.h"

// The element builders every page description is written with. Each takes an
// aggregate with the defaults the pages use most, so a page names only what
// differs: `text(page, {.at = {60, 3}, .caption = "...", .font = titleFont})`.
namespace veloran {

struct ShapeSpec {
    QRect box;
    ShapeType type = ShapeType::Rectangle;
    QColor fill = colors::white;
    std::optional<QColor> outline = colors::black;  // nullopt: psClear
    int penWidth = 1;
    bool mask = false;
    Cursor cursor = Cursor::Arrow;
    QString hint;
    QString name;
};
Shape& shape(Page& page, const ShapeSpec& spec);

// A filled rectangle in one colour, outline included (the bands and strips).
Shape& band(Page& page, QRect box, QColor colour);
// A one-pixel line: a shape one pixel high or wide drawn by its outline.
Shape& line(Page& page, QRect box, QColor colour);

struct TextSpec {
    QPoint at;
    QString caption;
    FontSpec font;
    bool usePageFont = false;
    std::optional<QColor> background;  // opaque label on this colour
    QSize size;                        // with autoSize off, or the box a wrapped text flows in
    bool autoSize = true;
    Alignment alignment = Alignment::Left;
    int lineDrop = 0;  // the text stands this far below the box's top
    bool wordWrap = false;
    bool enabled = true;
    bool visible = true;
    bool showHint = true;
    QString hint;
    Cursor cursor = Cursor::Arrow;
    QString name;
};
// A label with a caption; transparent unless it has a background.
Label& text(Page& page, const TextSpec& spec);

struct ClickAreaSpec {
    QRect box;
    std::optional<Action> onClick;
    QString hint;
    Cursor cursor = Cursor::Hand;
    bool enabled = true;
    const Element* sharesClickOf = nullptr;  // instead of onClick: runs that element's handler
    QString name;
};
// A transparent label without caption that makes a drawn button clickable.
Label& clickArea(Page& page, const ClickAreaSpec& spec);

struct ImageSpec {
    QRect box;
    std::shared_ptr<const Picture> picture;  // embedded; none for images filled from files
    bool autoSize = false;
    QString name;
};
Image& image(Page& page, const ImageSpec& spec);

// An image filled from the data folder at start-up, in the order of these calls.
Image& loadedImage(Page& page, QRect box, const QString& path, bool autoSize = false);
// For pages whose load order differs from their drawing order: declares the
// next load of the page into an image already added.
void addPictureLoad(Page& page, const Image& target, const QString& path);

// A vertically scrolling viewport; add its content with page.addChild.
ScrollBox& scrollBox(Page& page, QRect viewport);

inline FontSpec arial(int height, QColor colour = colors::windowText, bool bold = false)
{
    return FontSpec{.name = QStringLiteral("Arial"), .height = height, .color = colour, .bold = bold};
}
inline FontSpec arialBlack(int height, QColor colour = colors::windowText)
{
    return FontSpec{.name = QStringLiteral("Arial Black"), .height = height, .color = colour};
}

} // namespace veloran
