/*
 * Lays out page 311 in its constructor: first the connectors and the main frame, then the text
 * pictures, the glossary words that lie over them, the photos with their captions, and the summary
 * blocks at the bottom. Positions are literal page coordinates, so nothing adjusts when a
 * neighbour changes size. Photos follow the frame and connectors because they cover parts of both.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The plasma display: gas-filled cells whose discharge makes their
// luminophor glow.
Form311::Form311(Program& program)
    : Page(311, &program)
{
    connector(*this, {378, 80, 17, 57});
    videoHead(*this, {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("PLASMOVÉ"), QStringLiteral("> PLASMA"))});

    framedSection(*this, {20, 135, 984, 462}, {.left = 24, .y = 126, .right = 1005, .icon = QPoint(11, 121)});
    // The first of three bars that form one path: it ends at 160 + 147 = 307, the right side of
    // the vertical bar, which in turn drops to 272 + 335 = 607, inside the bottom bar at 597 to
    // 614.
    connector(*this, {160, 268, 147, 17});
    connector(*this, {290, 272, 17, 335});
    // Lies right under the frame, which ends at 135 + 462 = 597. Its right end, 769, is covered by
    // the photo placed later at x 686.
    connector(*this, {19, 597, 750, 17});

    textPicture(*this, {.box = {37, 152, 615, 116}, .style = videoText(1), .markup = uR"(
        \drop{P}lasmový zobrazovací prvek patří do kategorie zobrazovačů s velkou hustotou
        informace. Jeho plochu tvoří svislé body v podobě červených, zelených a modrých
        kanálků, tzv. _komůrek_, vysokých přibližně jeden milimetr.
        Každou komůrku potahuje jeden ze tří \at{255}[RGB] \at{293}[luminoforů]. Komůrka je naplněna plynem
        (neon, argon anebo xenon) s řídicí [elektrodou] vyvedenou pro svislý směr. Nad komůrkami
        leží průhledné elektrody pro vodorovný směr, které jsou součástí průhledné skleněné
        dielektrické vrstvy na přední straně displeje.)"});
    // RGB and the next word share a line and are set apart by their \at offsets: 37 + 255 = 292
    // and 37 + 293 = 330, against boxes at 291 and 331. This box ends at 327, so only four pixels
    // part the two.
    glossaryLabel(*this, {.box = {291, 202, 36, 16}, .word = QStringLiteral("RGB"), .hint = explanation(Term::Rgb)});
    glossaryLabel(*this, {.box = {331, 202, 67, 16}, .word = QStringLiteral("luminoforů"), .hint = explanation(Term::Luminophore)});
    glossaryLabel(*this, {.box = {263, 218, 73, 16}, .word = QStringLiteral("elektrodou"), .hint = explanation(Term::Electrode)});

    loadedImage(*this, {333, 297, 310, 236}, QStringLiteral("data\\video042.bmp"));
    textPicture(*this, {.box = {670, 304, 327, 166}, .style = videoText(), .markup = uR"(
        \drop{M}ezi elektrody se přivede impuls
        o napětí -300 V. V plynu komůrky
        se zapálí výboj a plyn, nyní ve stavu
        plazmatu, vyzáří neviditelné
        ultrafialové záření. To dopadne
        na luminofor komůrky a rozzáří jej
        viditelným světlem: vznikne svítící bod.
        Jas bodu závisí na kmitočtu zapalování
        výbojů. Barvu bodu dává smíšení tří
        barev v různých jasech.)"});

    loadedImage(*this, {686, 483, 300, 265}, QStringLiteral("data\\video040.jpg"));
    arrowIcon(*this, {687, 718}, Direction::Left);
    // The last point starts the second line of the caption, 16 pixels below the first: 719 + 16 =
    // 735. It has to move together with the caption's own position.
    figureCaptionOverEdge(*this, {607, 719}, QStringLiteral("Obr. 2"), QStringLiteral("Plasmový televizní přijímač"),
                          QPoint(589, 735));
    // Reaches from y 96 to 286 and so crosses the frame's top edge at 135, which is why it comes
    // after the frame.
    loadedImage(*this, {670, 96, 334, 190}, QStringLiteral("data\\video041.jpg"));
    loadedImage(*this, {37, 297, 226, 249}, QStringLiteral("data\\video043.jpg"), true);
    arrowIcon(*this, {32, 536}, Direction::DownRight);
    figureCaption(*this, {52, 559}, QStringLiteral("Obr. 1 Plasmový monitor"));

    advantages(*this, {.at = {20, 624}, .width = 288, .items = {QStringLiteral("- velký pozorovací úhel (až 160 stupňů)"), QStringLiteral("- vysoký kontrast"),
                                 QStringLiteral("- malá hloubka")}, .boxHeight = 61});
    // Overlaps the advantages by two pixels, 20 + 288 = 308 against 306, so the blocks meet
    // without a gap. The pair ends at 577, as does the use bar below with 20 + 557.
    disadvantages(*this, {.at = {306, 624}, .width = 271, .items = {QStringLiteral("- aktivní chlazení elektronických obvodů"),
                                    QStringLiteral("- pořizovací cena")}, .boxHeight = 61});
    useBar(*this, {.at = {20, 701}, .width = 557, .items = {QStringLiteral("- displeje v High-Tech televizních přijímačích a zobrazovacích zařízení")}, .boxHeight = 31});
}

} // namespace veloran
