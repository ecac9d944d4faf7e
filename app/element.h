#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "app/font_description.h"
#include "pictures/picture.h"

namespace veloran {

enum class Cursor { Arrow, Hand };
enum class MouseButton { Left, Right, Middle };

// One entry of a page's element list. The list order is the drawing order and
// the mouse priority (later wins); see ElementList.
class Element {
public:
    enum class Kind { Shape, Label, Image, ScrollBox };

    virtual ~Element() = default;
    Kind kind() const { return kind_; }

    QString name;
    QRect box;
    bool visible = true;
    bool enabled = true;
    Cursor cursor = Cursor::Arrow;
    QString hint;
    bool showHint = true;   // inherited from the page, which shows hints
    QString onClick;        // handler names of the element's page; empty: unbound
    QString onMouseDown;

    bool hasTooltip() const { return showHint && !hint.isEmpty(); }

protected:
    explicit Element(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

enum class ShapeType { Rectangle, RoundRect, Circle };

class Shape final : public Element {
public:
    Shape() : Element(Kind::Shape) {}

    ShapeType type = ShapeType::Rectangle;
    QColor brush = QColor(255, 255, 255);
    QColor pen = QColor(0, 0, 0);
    bool penClear = false;  // psClear: fill only
    int penWidth = 1;
    bool mask = false;      // pmMask: AND with what lies below
    QString word;           // a highlight: the tagged word of the text picture it lies over
};

enum class Alignment { Left, Center, Right };

class Label final : public Element {
public:
    Label() : Element(Kind::Label) { box = QRect(0, 0, 65, 17); }

    // Without its own font or colour the label uses the page's.
    std::optional<FontSpec> font;
    std::optional<QColor> color;
    bool transparent = false;
    bool autoSize = true;
    int rowHeight = 0;  // with autoSize: the height to take instead of the lines' height
    bool wordWrap = false;
    Alignment alignment = Alignment::Left;
    int lineDrop = 0;  // pixels the text stands below the box's top (captions on bars)

    const QString& caption() const { return caption_; }
    // Only for building; at run time use Page::setCaption, which lays out and redraws.
    void setCaptionRaw(const QString& text) { caption_ = text; }

    // Filled by layoutLabel when the page is first looked into and when the
    // caption changes, so painting never measures text.
    std::vector<QString> lines;
    int lineHeight = 0;
    int spacing = 100;  // letter advances in percent of the font's: below 100 where the text must be set narrower to fit
    bool laidOut = false;

private:
    QString caption_;
};

class Image final : public Element {
public:
    Image() : Element(Kind::Image) { box = QRect(0, 0, 105, 105); }

    bool autoSize = false;
    bool transparent = false;  // stored by some descriptions; has no effect

    const Picture* picture() const { return picture_.get(); }
    // Takes the picture; an auto-size image takes its size.
    void assign(std::shared_ptr<const Picture> picture);

private:
    std::shared_ptr<const Picture> picture_;
};

using ElementPtr = std::unique_ptr<Element>;
using ElementList = std::vector<ElementPtr>;

// A vertically scrolling viewport with its own children. It is a window of its
// own, so it lies above every other element of its page.
class ScrollBox final : public Element {
public:
    ScrollBox() : Element(Kind::ScrollBox) {}

    ElementList children;

    int scrollY() const { return scrollY_; }
    int maxScroll() const;      // content bottom minus viewport height, at least 0
    void scrollTo(int y);       // clamped to 0..maxScroll()

    static constexpr int barWidth = 17;
    static constexpr int arrowStep = 8;

private:
    int scrollY_ = 0;
};

} // namespace veloran
