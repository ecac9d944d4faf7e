/*
 * Composes the 640 x 480 intro page from back to front: background boxes and picture, button
 * cells, texts, glyphs and words, the border, and finally the click areas. The three dialog
 * buttons are described once as constants and drawn in two passes, with the page's texts and
 * glyphs added in between. Their click areas repeat the geometry as plain numbers, so a button
 * that is moved or resized must be changed in both places.
 */
#include "pages/front/front_pages.h"

#include "drawing/artwork.h"
#include "pages/chrome.h"
#include "pages/front/dialog_button.h"
#include "pages/front/front_texts.h"

namespace veloran {

namespace {

// The black cell's width follows the length of the word, while the white cells are all alike and
// stand 32 pixels apart.
const DialogButton continueButton{{373, 329, 40, 25}, 51, {419, 333}, QStringLiteral("DÁLE")};
const DialogButton endButton{{373, 361, 40, 25}, 67, {419, 365}, QStringLiteral("KONEC")};
const DialogButton controlsButton{{373, 393, 40, 25}, 86, {419, 397}, QStringLiteral("OVLÁDÁNÍ")};

} // namespace

// The intro page: the program's main window.
Form000::Form000(Program& program)
    : Page(0, &program)
{
    // Also the font that dialogButtonWord hands to the layout when a word has to be narrowed.
    font = arial(-13);

    // The boxes reach under the picture, which covers y = 84 to 296 and hides their inner edges.
    // The picture must therefore come after them.
    shape(*this, {.box = {0, 272, 641, 161}, .outline = std::nullopt});
    shape(*this, {.box = {-1, 16, 641, 78}, .outline = std::nullopt});
    loadedImage(*this, {0, 84, 640, 213}, QStringLiteral("data\\uvod001.jpg"));
    // Overlaps the last row of the picture at y = 296, so no seam shows between the two.
    shape(*this, {.box = {0, 296, 641, 19}, .fill = colors::activeLink, .outline = std::nullopt});

    // First pass: only the cells, because the glyphs and words added further down have to lie on
    // top of them.
    for (const DialogButton* b : {&continueButton, &endButton, &controlsButton})
        dialogButtonCells(*this, *b);
    emblem(*this, {298, 116});

    text(*this, {.at = {581, 0}, .caption = QStringLiteral("v1.0a 030604"), .font = arial(-9)});
    text(*this, {.at = {96, 23}, .caption = publisherHeading(),
                 .font = arial(-15, colors::windowText, true), .size = {274, 54}, .wordWrap = true});
    text(*this, {.at = {213, 164}, .caption = QStringLiteral("Multimediální vzdělávací program"), .font = arial(-15)});
    text(*this, {.at = {68, 189}, .caption = courseTitle(),
                 .font = arial(-15, colors::windowText, true), .size = {505, 36}, .autoSize = false,
                 .alignment = Alignment::Center, .wordWrap = true});
    text(*this, {.at = {257, 236}, .caption = QStringLiteral("DIPLOMOVÁ PRÁCE"), .font = arial(-13)});
    text(*this, {.at = {60, 289}, .caption = QStringLiteral("!"), .font = arialBlack(-21, colors::red)});
    // A pixel lower than laid out, the accents of our bold face stay on the pink band.
    text(*this, {.at = {77, 298}, .caption = QStringLiteral("UPOZORNĚNÍ:"), .font = arial(-15, colors::red, true)});
    text(*this, {.at = {185, 296}, .caption = QStringLiteral("Program vyžaduje rozlišení alespoň 1024 x 768, nebo vyšší!"),
                 .font = arial(-15, colors::red)});
    text(*this, {.at = {183, 331}, .caption = QStringLiteral("Chcete-li pokračovat zvolte"), .font = arial(-15, colors::black)});
    text(*this, {.at = {208, 364}, .caption = QStringLiteral("Chcete-li skončit zvolte"), .font = arial(-15, colors::black)});
    text(*this, {.at = {71, 396}, .caption = QStringLiteral("Chcete-li se naučit ovládání programu zvolte"),
                 .font = arial(-15, colors::black)});
    text(*this, {.at = {211, 438}, .caption = QStringLiteral("Interaction multimedia educational programme:"),
                 .font = arial(-11), .background = colors::band});
    text(*this, {.at = {105, 450}, .caption = QStringLiteral("TAVARIN VELORAN: audio && video technics"),
                 .font = arial(-11), .background = colors::band});
    // A copy of the small face, since the underline is set on the font itself.
    FontSpec credits = arial(-11);
    credits.underline = true;
    text(*this, {.at = {225, 462}, .caption = QStringLiteral("Autoři: tým projektu Veloran"), .font = credits,
                 .background = colors::band});

    // The double arrow is two single glyphs 10 pixels apart, like "<<" in the navigation bar.
    text(*this, {.at = {384, 326}, .caption = QStringLiteral(">"), .font = arialBlack(-21, colors::green)});
    text(*this, {.at = {394, 326}, .caption = QStringLiteral(">"), .font = arialBlack(-21, colors::green)});
    text(*this, {.at = {391, 355}, .caption = QStringLiteral("×"), .font = arial(-32, colors::red), .showHint = false});
    text(*this, {.at = {380, 388}, .caption = QStringLiteral("::::"), .font = arialBlack(-21, colors::olive)});
    // Second pass over the same three buttons, now for the words.
    for (const DialogButton* b : {&continueButton, &endButton, &controlsButton})
        dialogButtonWord(*this, *b);
    image(*this, {.box = {26, 23, 55, 53}, .picture = artwork::programEmblem(), .autoSize = true});

    // Comes after the background boxes, which extend over both side columns and would otherwise
    // cut the frame.
    line(*this, {0, 0, 640, 1}, colors::border);
    line(*this, {0, 0, 1, 480}, colors::border);
    line(*this, {639, 0, 1, 480}, colors::border);
    line(*this, {0, 479, 640, 1}, colors::border);

    // Each area spans both cells. They share one column, so the width is 40 + 51 - 1 = 90 here,
    // and likewise 106 and 125 for the wider black cells below.
    clickArea(*this, {.box = {373, 329, 90, 25}, .onClick = Action::show(21), .hint = QStringLiteral("> Pokračovat")});
    clickArea(*this, {.box = {373, 361, 106, 25}, .onClick = Action::close(), .hint = QStringLiteral("> Ukončit program")});
    clickArea(*this, {.box = {373, 393, 125, 25}, .onClick = Action::show(22),
                      .hint = QStringLiteral("> Spustit ovládání programu")});
}

} // namespace veloran
