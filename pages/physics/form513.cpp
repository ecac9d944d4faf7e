/*
 * Builds the photodiode page once, in its constructor: diodeHead lays out the shared head, then
 * the text, its glossary word and three photos are added at fixed positions.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/diode_head.h"
#include "pages/body/glossary.h"

namespace veloran {

// Photodiodes: light on the reverse-biased junction makes the photocurrent.
Form513::Form513(Program& program)
    : Page(513, &program)
{
    // The band ends at x = 736, y = 100, exactly where the tall photo on the right begins, so
    // moving one means moving the other.
    diodeHead(*this, {.kind = QStringLiteral("FOTO"), .bandY = 100, .bandRight = 736});

    textPicture(*this, {.box = {20, 136, 688, 71}, .markup = uR"(
        \drop{F}otodiody jsou polovodičové diody, jejichž pouzdro má okénko – průhlednou destičku,
        kterou dopadá světlo na přechod PN. Dioda je zapojena v závěrném směru. Světlo
        uvolní vnitřním fotoelektrickým jevem v přechodu část valenčních \at{419}[elektronů]
        a zvětší tak zbytkový (závěrný) proud diody; tento fotoproud roste s osvětlením.)"});
    // Covers the word marked in the text: 20 + 419 puts it at x = 439, and the label begins 3 px
    // earlier. Rewording the text can shift the word, so the offset and this box must change
    // together.
    glossaryLabel(*this, {.box = {436, 169, 64, 16}, .word = QStringLiteral("elektronů"),
                          .hint = explanation(Term::Electron)});

    loadedImage(*this, {736, 100, 118, 338}, QStringLiteral("data\\fyzika039.jpg"));
    loadedImage(*this, {20, 237, 360, 218}, QStringLiteral("data\\fyzika040.jpg"));
    loadedImage(*this, {448, 350, 220, 260}, QStringLiteral("data\\fyzika041.jpg"));
}

} // namespace veloran
