/*
 * Fills page 352 with the plumbicon's description, built like the vidicon page: shared head, large
 * frame, connectors, pictures and one long text with words laid over it. The constructor places
 * the frame and connectors before the pictures, since the photo at the top right covers part of
 * the frame. The long text carries six such words, so its line breaks and their boxes have to
 * change together.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/sensor_head.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The plumbicon: the vidicon's tube with a photodiode for its target.
Form352::Form352(Program& program)
    : Page(352, &program)
{
    sensorHead(*this, {.caption = QStringLiteral("PLUMBIKON")});

    textPicture(*this, {.box = {20, 131, 569, 52}, .style = videoText(), .markup = uR"(
        \drop{P}lumbikon je snímací elektronka, kterou vyvinul jeden z výrobců elektronek.
        Patří mezi snímací elektronky, jejichž terč tvoří polovodičový přechod
        zapojený v závěrném směru. Stavbou i činností navazuje na vidikon.)"});

    framedSection(*this, {20, 197, 984, 551}, {.left = 36, .y = 192, .right = 728, .icon = QPoint(12, 187)});
    // The dividing bar between pictures and text. The short bar at y 531 reaches it from the left,
    // 360 + 145 = 505, and the one at 643 leaves from its foot, which lies at 200 + 460 = 660.
    connector(*this, {497, 200, 17, 460});
    connector(*this, {360, 531, 145, 17});
    connector(*this, {504, 643, 499, 17});

    loadedImage(*this, {20, 567, 453, 180}, QStringLiteral("data\\video065.jpg"));
    loadedImage(*this, {32, 224, 442, 290}, QStringLiteral("data\\video066.bmp"));
    arrowIcon(*this, {33, 494}, Direction::Down, artwork::ArrowLength::Long);
    figureCaption(*this, {52, 532}, QStringLiteral("Obr. Rozkladová elektroda snímacího prvku plumbikon"));

    textPicture(*this, {.box = {532, 296, 456, 315}, .style = videoText(2), .markup = uR"(
        \drop{K}onstrukcí se plumbikon shoduje s vidikonem, jen složení
        jeho terčové \at{117}[elektrody] je jiné. Tvoří ji přechod PIN zapojený
        v závěrném směru: vrstvy P a N jsou _příměsové_ polovodiče,
        vrstva I mezi nimi je polovodič _vlastní_. Před elektronkami
        stojí optická dělicí soustava, která rozloží světlo
        snímaného obrazu na tři základní barevné složky, označované \at{415}[RGB].
        Každou složku pak zpracovává samostatná elektronka.
        \drop{P}aprskem se povrch vrstvy P, obrácený k elektronovému dělu,
        nabíjí na týž elektrický potenciál, jaký je na \at{320}[katodě],
        tedy na potenciál země. Signální elektroda má kladné napětí
        několika desítek voltů, takže přechod je zapojen v závěrném
        směru, a přechod proto tvoří [fotodiodu] citlivou na světlo.
        Světlo v ní uvolňuje páry volných nosičů [elektron]-[díra].
        Elektrony odcházejí k signální elektrodě, díry do vrstvy P,
        kde vytvoří potenciálový reliéf obrazu scény: čím více světla,
        tím vyšší potenciál. Paprsek pak vrstvu P bod po bodu znovu
        nabíjí na potenciál země. Proud, který přitom náboj bodu
        neutralizuje, je tomuto náboji úměrný a tvoří obrazový signál.)"});
    glossaryLabel(*this, {.box = {647, 315, 64, 16}, .word = QStringLiteral("elektrody"), .hint = explanation(Term::Electrode)});
    glossaryLabel(*this, {.box = {947, 379, 32, 16}, .word = QStringLiteral("RGB"), .hint = explanation(Term::Rgb)});
    glossaryLabel(*this, {.box = {852, 428, 43, 16}, .word = QStringLiteral("katodě"), .hint = explanation(Term::Cathode)});
    activeLink(*this, {.box = {720, 477, 61, 16}, .word = QStringLiteral("fotodiodu"), .target = 513});
    // The pair is joined by a hyphen in the text. This box ends at 798 + 52 = 850 and the next
    // starts at 855, which leaves the hyphen uncovered and keeps the two hints apart.
    glossaryLabel(*this, {.box = {798, 493, 52, 16}, .word = QStringLiteral("elektron"), .hint = explanation(Term::Electron)});
    glossaryLabel(*this, {.box = {855, 493, 26, 16}, .word = QStringLiteral("díra"), .hint = explanation(Term::Hole)});

    // Spans y 88 to 269 and so lies over the frame's top edge at 197 and the right part of its
    // level band, which runs on to x 728. Placed before the frame, it would be crossed by both.
    loadedImage(*this, {608, 88, 396, 181}, QStringLiteral("data\\video067.jpg"));

    // Starts at x 497 like the dividing bar and ends at 1005, about level with the frame's right
    // side, 20 + 984 = 1004.
    advantages(*this, {.at = {497, 685}, .width = 508, .items = {QStringLiteral("- malé rozměry a jednoduchost v porovnání se snímací elektronkou vidikon"),
                                 QStringLiteral("- nižší setrvačnost snižující mazání a neostrost pohybujících se předmětů")}, .boxHeight = 46});
}

} // namespace veloran
