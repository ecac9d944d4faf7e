/*
 * Builds the furniture that pages share by appending elements to a Page, where a later element is
 * drawn over the earlier ones. contentChrome lays out a 1024 x 768 page and works inwards from
 * frame to glyphs, with the navigation bar's click areas at the end; conceptChrome does the same
 * for an 874 x 630 window. Both go through the small builders for bands, lines, shapes and text,
 * so the order of the calls is part of the picture. A ChromeButton's flags steer its glyph and its
 * click area separately, which is why each button appears once in both groups of calls.
 */
#include "pages/chrome.h"

#include "app/page_numbers.h"
#include "pages/builders.h"

namespace veloran {

FontSpec arrowGlyphFont() { return arialBlack(-20, colors::white); }
FontSpec indexGlyphFont() { return arialBlack(-13, colors::white); }
FontSpec quizGlyphFont() { return arialBlack(-17, colors::white); }

namespace {

// Shared by the logo, the "<<" button and the corner button, which all lead to the main menu by
// default.
const QString mainMenuHint = QStringLiteral("> Hlavní menu");

// A glyph of a chrome button: drawn engraved when its button is disabled.
void glyph(Page& page, QPoint at, const QString& caption, const FontSpec& font, bool enabled, bool showHint = true)
{
    text(page, {.at = at, .caption = caption, .font = font, .enabled = enabled, .showHint = showHint});
}

// The click area of a chrome button. Buttons whose actions are equal share
// one handler, as the logo and "<<" do.
void button(Page& page, QRect box, const QString& hint, const ChromeButton& b, const Action& standard,
            const Element* sharesClickOf = nullptr)
{
    // Stays empty for an unbound button. Otherwise the page's own action wins over the standard
    // one, even when the button is disabled: `enabled` is handed on separately and does not remove
    // the binding.
    std::optional<Action> action;
    if (b.bound)
        action = b.action.value_or(standard);
    clickArea(page, {.box = box, .onClick = action, .hint = hint, .enabled = b.enabled, .sharesClickOf = sharesClickOf});
}

} // namespace

void emblemDrawing(Page& page, QPoint e)
{
    // Shifts drawing coordinates to the emblem's corner: with e = (11, 9), the block at(16, 18,
    // 14, 17) lands at (27, 27) with its size unchanged.
    auto at = [e](int x, int y, int w, int h) { return QRect(e.x() + x, e.y() + y, w, h); };
    shape(page, {.box = at(0, 0, 43, 41), .fill = colors::logoBlue, .outline = std::nullopt});
    shape(page, {.box = at(16, 18, 14, 17), .fill = colors::logoBlue, .outline = colors::white});
    // The square-wave sign in the block.
    line(page, at(21, 24, 7, 1), colors::white);
    // The sign is built from one-pixel strokes that share their end pixels: up at x = 22, along
    // the top to 24, down to y = 27, along the bottom to 26 and up again. Moving one stroke opens
    // a gap in the wave.
    line(page, at(22, 21, 1, 5), colors::white);
    line(page, at(22, 21, 3, 1), colors::white);
    line(page, at(24, 21, 1, 7), colors::white);
    line(page, at(26, 23, 1, 5), colors::white);
    line(page, at(24, 27, 3, 1), colors::white);
    // The block's two output terminals.
    line(page, at(29, 21, 5, 1), colors::white);
    // Filled and drawn after its wire, so the circle hides the wire's last pixel at x = 33.
    shape(page, {.box = at(33, 20, 4, 4), .type = ShapeType::Circle, .fill = colors::logoBlue, .outline = colors::white});
    line(page, at(29, 31, 5, 1), colors::white);
    shape(page, {.box = at(33, 30, 4, 4), .type = ShapeType::Circle, .fill = colors::logoBlue, .outline = colors::white});
    // The capacitor hanging from the bus line, and the bus line itself.
    line(page, at(8, 27, 9, 1), colors::white);
    // The two plates lie at y = 19 and y = 22 with two blue rows between them. The leads at x = 8
    // stop at the plates: one comes down from the bus line at y = 14, the other runs on to the
    // wire into the block at y = 27.
    line(page, at(3, 22, 11, 1), colors::white);
    line(page, at(3, 19, 11, 1), colors::white);
    line(page, at(8, 22, 1, 6), colors::white);
    line(page, at(8, 14, 1, 6), colors::white);
    line(page, at(22, 14, 1, 5), colors::white);
    line(page, at(3, 14, 36, 1), colors::white);
}

void emblemLabel(Page& page, QPoint e)
{
    text(page, {.at = e + QPoint(3, 4), .caption = QStringLiteral("ORBEKA"), .font = arial(-9, colors::white)});
}

void emblem(Page& page, QPoint e)
{
    // The square is filled, so the label has to follow it or it would be painted over.
    emblemDrawing(page, e);
    emblemLabel(page, e);
}

void contentChrome(Page& page, const ContentChrome& d)
{
    band(page, {0, 0, 1024, 57}, colors::band);
    band(page, {0, 762, 1024, 6}, colors::band);
    band(page, {1018, 0, 6, 768}, colors::band);
    band(page, {0, 0, 6, 768}, colors::band);

    // Drawing and label are added on either side of the header title here, instead of through
    // emblem(), so both calls must keep the same corner.
    emblemDrawing(page, {11, 9});
    text(page, {.at = {60, 3}, .caption = QStringLiteral("TAVARIN"), .font = arialBlack(-21)});
    text(page, {.at = {60, 25}, .caption = QStringLiteral("VELORAN"), .font = arialBlack(-21)});
    emblemLabel(page, {11, 9});

    // The border lines lie on the outermost pixels of the bands and would vanish under them if
    // drawn first.
    line(page, {0, 0, 1024, 1}, colors::border);
    line(page, {0, 0, 1, 768}, colors::border);
    line(page, {1023, 0, 1, 768}, colors::border);
    line(page, {0, 767, 1024, 1}, colors::border);

    // Ends exactly at the page's corner (1003 + 21 = 1024, 747 + 21 = 768) and deliberately comes
    // after the border lines, which it covers there.
    band(page, {1003, 747, 21, 21}, colors::black);
    glyph(page, {1006, 748}, QStringLiteral("<"), arial(-16, colors::white, true), d.corner.enabled);
    glyph(page, {1013, 748}, QStringLiteral("<"), arial(-16, colors::white, true), d.corner.enabled);
    // Added before the logo's label exists, so this button carries a binding of its own.
    button(page, {1003, 747, 21, 21}, mainMenuHint, d.corner, Action::show(pageNumber::mainMenu));

    // Both variants end at x = 1024. The black band that follows covers 781 to 974, so in either
    // case only the exit cell from 975 on stays visible.
    shape(page, {.box = d.wideExitBox ? QRect(784, 33, 240, 24) : QRect(830, 33, 194, 24)});
    band(page, {781, 33, 194, 24}, colors::black);
    // The separators stand 49 pixels apart, 2 for the line and 47 for a cell. The cells therefore
    // start at 781, 830, 879, 928 and 977, the same values the click areas below use.
    for (int x : {828, 877, 926, 975})
        shape(page, {.box = {x, 33, 2, 24}, .outline = colors::white});
    glyph(page, {801, 31}, QStringLiteral("<"), arrowGlyphFont(), d.mainMenu.enabled);
    glyph(page, {811, 31}, QStringLiteral("<"), arrowGlyphFont(), d.mainMenu.enabled);
    glyph(page, {846, 36}, QStringLiteral("Abc"), indexGlyphFont(), d.index.enabled);
    glyph(page, {912, 32}, QStringLiteral("?"), quizGlyphFont(), d.quiz.enabled);
    glyph(page, {957, 31}, QStringLiteral("<"), arrowGlyphFont(), d.back.enabled);
    glyph(page, {1003, 27}, QStringLiteral("×"), arial(-32, colors::red), d.exit.enabled, false);
    glyph(page, {760, 28}, QStringLiteral("i"),
          FontSpec{.name = QStringLiteral("Times New Roman"), .height = -27, .color = colors::green, .bold = true, .italic = true},
          d.info.enabled, false);

    // Spelled out instead of using button(), because the label is needed again for "<<". The
    // reference is used after the info button has been added, so it has to survive further
    // additions to the page.
    Label& logo = clickArea(page, {.box = {11, 9, 42, 40}, .hint = mainMenuHint, .enabled = d.logo.enabled});
    if (d.logo.bound)
        page.bindClick(logo, d.logo.action.value_or(Action::show(pageNumber::mainMenu)));
    button(page, {747, 33, 32, 24}, QStringLiteral("> O programu TAVARIN VELORAN"), d.info, Action::show(pageNumber::about));
    // Sharing is allowed only while both buttons are bound and both keep the standard action. If a
    // page gives either one its own action, "<<" gets a separate handler, even if the two actions
    // happen to be the same.
    const bool sameAsLogo = d.mainMenu.bound && d.logo.bound &&
                            !d.mainMenu.action && !d.logo.action;
    button(page, {781, 33, 47, 24}, mainMenuHint, d.mainMenu, Action::show(pageNumber::mainMenu), sameAsLogo ? &logo : nullptr);
    button(page, {830, 33, 47, 24}, QStringLiteral("> Rejstřík"), d.index, Action::show(pageNumber::index));
    button(page, {879, 33, 47, 24}, QStringLiteral("> Kontrolní otázky"), d.quiz, Action::show(pageNumber::quizStart));
    // Closes this page instead of naming a target, so the chrome need not know where the user came
    // from.
    button(page, {928, 33, 47, 24}, QStringLiteral("> O krok zpět"), d.back, Action::close());
    button(page, {977, 33, 47, 24}, QStringLiteral("> Ukončit aplikaci"), d.exit, Action::modal());
}

void conceptChrome(Page& page)
{
    const QString closeHint = QStringLiteral("> Konec fyzikálních pojmů");
    band(page, {0, 624, 874, 6}, colors::band);
    band(page, {868, 0, 6, 630}, colors::band);
    line(page, {873, 0, 1, 630}, colors::border);
    band(page, {0, 0, 6, 630}, colors::band);
    // Covers the top 24 rows of the right border drawn just before; the black close cell then
    // takes that same corner, so the order leaves no visible gap.
    band(page, {0, 0, 874, 24}, colors::band);
    line(page, {0, 0, 874, 1}, colors::border);
    line(page, {0, 0, 1, 630}, colors::border);
    line(page, {0, 629, 874, 1}, colors::border);
    band(page, {827, 0, 47, 24}, colors::black);
    text(page, {.at = {854, -7}, .caption = QStringLiteral("×"), .font = arial(-32, colors::white)});
    // The upper button owns the close action. The lower one has no action of its own and refers to
    // this label, so it must be added afterwards.
    Label& top = clickArea(page, {.box = {827, 0, 47, 24}, .onClick = Action::close(), .hint = closeHint});
    band(page, {853, 609, 21, 21}, colors::black);
    text(page, {.at = {857, 607}, .caption = QStringLiteral("×"), .font = arial(-24, colors::white)});
    clickArea(page, {.box = {853, 609, 21, 21}, .hint = closeHint, .sharesClickOf = &top});
}

} // namespace veloran
