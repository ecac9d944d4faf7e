/*
 * Lays out the page on the moving-coil microphone, with the same head, panel and closing bars as
 * the carbon one. The explanation in the panel carries two links to other pages and one glossary
 * term, each a separate item laid over its words. Text, overlays, pictures and captions have
 * independent page positions, so a reworded or moved paragraph means placing the overlays again.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

// The moving-coil (electrodynamic) microphone.
Form104::Form104(Program& program)
    : Page(104, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("CÍVKOVÉ")});
    mainPanelFrame(*this, {20, 141, 642, 331});
    levelBand(*this, {.left = 36, .right = 663});

    // The second paragraph's highlight stands two pixels lower than the pitch would put it.
    textPicture(*this, {.box = {35, 158, 242, 198}, .style = {.paragraphGap = 2}, .markup = uR"(
        \drop{C}ívkový mikrofon pracuje
        na principu
        \at{0}\span{184}[elektrodynamického měniče].
        Tvoří jej permanentní _magnet_
        a kovová _membrána_, která
        je napevno spojena s lehkou \at{186}\span{44}[cívkou].

        \drop{D}opadající zvukové vlny
        rozkmitají membránu a s ní
        i cívku. Cívka se tak pohybuje
        v \span{119}[magnetickém poli] magnetu
        a indukuje se v ní *napětí*.)"});
    // The links follow the bracketed words of the text: this one starts at 34, beside the box's
    // left edge at 35, and the next at 218, near 35 + 186 = 221.
    activeLink(*this, {.box = {34, 192, 184, 16}, .word = QStringLiteral("elektrodynamického měniče"), .target = 504});
    activeLink(*this, {.box = {218, 241, 47, 16}, .word = QStringLiteral("cívkou"), .target = 502});
    // Unlike the links, this word has no target page; it carries an explanation taken from the
    // glossary by term.
    glossaryLabel(*this, {.box = {45, 322, 121, 16}, .word = QStringLiteral("magnetickém poli"),
                          .hint = explanation(Term::MagneticField)});

    loadedImage(*this, {20, 381, 250, 367}, QStringLiteral("data\\audio011.jpg"));
    loadedImage(*this, {288, 166, 362, 281}, QStringLiteral("data\\audio012.bmp"));
    loadedImage(*this, {689, 112, 300, 200}, QStringLiteral("data\\audio013.jpg"));
    // Surrounds the photograph placed just before, reaching 10 pixels past it on the left, 15 on
    // the right, 6 above and 4 below, so the two have to move together.
    maskFrame(*this, {679, 106, 325, 210});
    figureCaption(*this, {696, 325}, QStringLiteral("Obr. Cívkový elektrodynamický mikrofon"));
    loadedImage(*this, {416, 519, 548, 212}, QStringLiteral("data\\audio014.jpg"));
    figureCaption(*this, {297, 732}, QStringLiteral("Obr. Cívkový elektrodynamický mikrofon"));

    // The three blocks on the right follow each other at steps of 45 pixels, 377, 422 and 467,
    // which suits one item in each list. A longer list would need the blocks below it moved down.
    advantages(*this, {.at = {680, 377}, .width = 325, .items = {QStringLiteral("- vyrovnaná kmitočtová charakteristika")}});
    disadvantages(*this, {.at = {680, 422}, .width = 325, .items = {QStringLiteral("- malá citlivost (jen kolem 3mV/Pa)")}});
    useBar(*this, {.at = {680, 467}, .width = 324, .text = TextPictureSpec{.box = {687, 489, 311, 67}, .markup = uR"(
        Kvůli malému výstupnímu napětí je určen
        hlavně pro snímání hlasitějších zvuků
        z malých vzdáleností, například zpěvu
        nebo řeči na pódiu.)"}});
}

} // namespace veloran
