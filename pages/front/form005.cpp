/*
 * Builds the credits page from top to bottom inside the constructor: chrome and title bar, emblem
 * and headings, the people, two paragraphs of thanks between two rules, a closing note and the row
 * of information buttons. All positions are fixed pixels, so moving one element moves nothing
 * else. Two local helpers keep related lines aligned, one around a shared column edge and one
 * inside a given box.
 */
#include "pages/front/front_pages.h"

#include "drawing/artwork.h"
#include "pages/chrome.h"
#include "pages/front/front_texts.h"
#include "pages/front/info_menu.h"

namespace veloran {

namespace {

// The font comes in by value, so the underline is set on a copy.
FontSpec underlined(FontSpec font)
{
    font.underline = true;
    return font;
}

// A caption ending at x = 500 and its value from x = 509.
void field(Page& page, QPoint captionAt, const QString& caption, const QString& value)
{
    // The width is whatever is left up to x = 500: a caption at x = 413 gets 87 pixels, one at x =
    // 440 gets 60. A caption must therefore start left of 500.
    text(page, {.at = captionAt, .caption = caption, .font = arial(-15, colors::windowText, true),
                .size = {500 - captionAt.x(), 17}, .alignment = Alignment::Right});
    text(page, {.at = {509, captionAt.y()}, .caption = value, .font = arial(-15)});
}

// A line centred about the middle of the page.
void centred(Page& page, QRect box, const QString& caption, const FontSpec& font, bool wrap = false)
{
    // Auto-sizing is off so that the label keeps the given box, in which the text is centred: a
    // box at x = 231, 562 wide, has its middle at 512.
    text(page, {.at = box.topLeft(), .caption = caption, .font = font, .size = box.size(), .autoSize = false,
                .alignment = Alignment::Center, .wordWrap = wrap});
}

} // namespace

// The credits: who made the program and for whom.
Form005::Form005(Program& program)
    : Page(5, &program)
{
    contentChrome(*this);
    infoTitleBar(*this, QStringLiteral("AUTOR"));

    image(*this, {.box = {485, 106, 55, 53}, .picture = artwork::programEmblem()});
    centred(*this, {375, 170, 274, 54}, publisherHeading(), arial(-15, colors::windowText, true), true);
    emblem(*this, {490, 240});
    text(*this, {.at = {405, 288}, .caption = QStringLiteral("Multimediální vzdělávací program"), .font = arial(-15)});
    centred(*this, {260, 313, 505, 36}, courseTitle(), arial(-15, colors::windowText, true), true);
    text(*this, {.at = {449, 360}, .caption = QStringLiteral("DIPLOMOVÁ PRÁCE"), .font = arial(-13)});

    field(*this, {413, 396}, QStringLiteral("Autor práce:"), QStringLiteral("tým projektu Veloran"));
    field(*this, {440, 412}, QStringLiteral("Kontakt:"), QStringLiteral("prostřednictvím projektu Veloran"));
    // This line has no caption, so it bypasses field; x = 509 keeps it in the value column.
    text(*this, {.at = {509, 428}, .caption = QStringLiteral("kontakty uvádí dokumentace programu"),
                 .font = underlined(arial(-15))});
    field(*this, {395, 452}, QStringLiteral("Vedoucí práce:"), QStringLiteral("odborní garanti projektu Veloran"));

    line(*this, {231, 499, 562, 1}, colors::black);
    centred(*this, {231, 505, 561, 32},
            QStringLiteral("Děkujeme všem, kteří se na vzniku programu podíleli – za odborné konzultace, cenné připomínky "
                           "k textům i za trpělivost při jeho zkoušení ve výuce."),
            arial(-13), true);
    centred(*this, {231, 541, 562, 32},
            QStringLiteral("Poděkování patří také autorům a vydavatelům publikací uvedených v literatuře, z nichž program "
                           "čerpá fakta pro výklad i podklady pro ilustrace."),
            arial(-13), true);
    line(*this, {231, 582, 562, 1}, colors::black);

    const FontSpec closing = underlined(arial(-12));
    centred(*this, {231, 606, 562, 15}, QStringLiteral("Program je určen pro výuku fyziky a elektrotechniky"), closing);
    centred(*this, {231, 622, 562, 15}, QStringLiteral("na základních a středních školách i pro samostudium."), closing);
    centred(*this, {231, 638, 562, 15}, QStringLiteral("Verze v1.0a 030604"), closing);

    infoMenu(*this, InfoEntry::Author);
}

} // namespace veloran
