/*
 * Builds page 354 in its constructor from fixed coordinates. Three drawings with their paragraphs
 * follow the charge from one electrode to the next, while a column at x = 683 stacks a photo, the
 * two reading methods, the advantages and the uses. The pieces of that column are spaced by hand,
 * so a change in one height shifts what has to stand below it. Pictures come before the captions
 * and labels that lie on them.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/sensor_head.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

// The CCD, continued: the charge travels from electrode to electrode, and the
// lines are read interlaced or all at once.
Form354::Form354(Program& program)
    : Page(354, &program)
{
    sensorHead(*this, {.caption = QStringLiteral("CCD"), .subtitle = QStringLiteral("> CHARGE COUPLED DEVICES"),
                       .connectorEnd = 673});

    // At y = 106 the band is level with the connector that sensorHead draws up to x = 673; the
    // default would be 118 - 10 = 108.
    framedSection(*this, {20, 118, 984, 630}, {.left = 32, .y = 106, .right = 737, .icon = QPoint(11, 102)});
    connector(*this, {21, 311, 232, 17});
    connector(*this, {416, 519, 257, 17});
    // These two bridge gaps in the right column. The first runs from the photo's bottom, 92 + 238
    // = 330, to the section bar at 355; the second from the last property box, 532 + 61 = 593, to
    // the advantages at 622.
    connector(*this, {683, 330, 17, 25});
    connector(*this, {683, 593, 17, 29});

    // The argument 1 lowers the first line by a pixel, so the ninth line, with the marked word,
    // starts at 137 + 1 + 8 * 16 = 266.
    textPicture(*this, {.box = {32, 137, 222, 168}, .style = videoText(1), .markup = uR"(
        \drop{V}zniklý náboj, který nese
        obrazový signál, je třeba
        z buněk CCD odvést. Buňky
        leží těsně vedle sebe ve velkém
        počtu a tvoří tzv. _posuvný registr_.
        Náboj se jím přesouvá tak, že
        z buňky do buňky pod vlivem
        napětí na elektrodách
        přechází vždy od jedné \at{158}[elektrody]
        k elektrodě sousední.)"});
    // The markup puts the word at 32 + 158 = 190; the label starts two pixels before it.
    glossaryLabel(*this, {.box = {188, 269, 64, 16}, .word = QStringLiteral("elektrody"), .hint = explanation(Term::Electrode)});

    loadedImage(*this, {272, 136, 395, 189}, QStringLiteral("data\\video072.bmp"));
    // Without a name this is the plain caption of number and square, which the version with a name
    // calls for its first line.
    figureCaption(*this, {630, 311}, QStringLiteral("Obr. 1"));

    textPicture(*this, {.box = {448, 352, 224, 150}, .style = videoText(), .markup = uR"(
        \drop{J}sou-li náboje v potenciálové
        jámě pod elektrodou E1
        (obr. 1) a přivedeme-li kladné
        napětí na elektrodu E2 sousední
        buňky, vytvoří se pod ní další
        jáma. Ta se spojí s jámou pod E1
        a náboje se rozprostřou
        do obou jam (obr. 2).)"});

    loadedImage(*this, {683, 92, 321, 238}, QStringLiteral("data\\video071.jpg"));
    // The caption lies in white over the photo's dark foot.
    shape(*this, {.box = {692, 307, 13, 13}, .fill = colors::boxFill, .outline = std::nullopt});
    // Put together by hand because the shared caption functions take no text colour. The square
    // stands 19 px left of the words and one pixel lower.
    text(*this, {.at = {711, 306}, .caption = QStringLiteral("Obr. Prvky CCD"), .font = arial(-12, colors::white)});

    loadedImage(*this, {32, 336, 395, 189}, QStringLiteral("data\\video073.bmp"));
    // The picture ends at 336 + 189 = 525 and the number starts at y = 520, so it crosses the edge
    // and needs a plate behind it. The picture has to be drawn first.
    figureNumberOverEdge(*this, {371, 520}, QStringLiteral("Obr. 2"));

    textPicture(*this, {.box = {32, 584, 222, 151}, .style = videoText(), .markup = uR"(
        \drop{P}ostupným snižováním
        napětí na elektrodě E1 se
        její jáma zmenšuje, až zanikne,
        a všechny náboje se přesunou
        pod elektrodu E2 (obr. 3).
        Tento děj se opakuje, dokud
        náboj nedorazí k poslední
        elektrodě, odkud odchází
        jako obrazový signál.)"});

    loadedImage(*this, {272, 544, 395, 189}, QStringLiteral("data\\video074.bmp"));
    figureCaption(*this, {630, 719}, QStringLiteral("Obr. 3"));

    // The direction only chooses the arrow character; the target is independent of it, so both
    // have to be set for a band that leads back.
    pageTurnBand(*this, {.band = {0, 542, 253, 24}, .arrowsAt = {2, 540}, .arrows = 19, .forward = false,
                         .target = 353});

    // The black rule takes its lower end from the last box in the list, so the boxes must stay in
    // order from top to bottom. Its top is set to 361, where the default would be 355 + 4 = 359.
    propertySection(*this, {.at = {683, 355}, .caption = QStringLiteral("METODA CCD SNÍMÁNÍ"),
                            .boxes = {
                                {.box = {683, 387, 321, 129}, .caption = QStringLiteral("PROKLÁDANÉ > INTERLACED"),
                                .markup = uR"(
        liché a sudé řádky se zpracovávají odděleně.
        Videokamery nejprve zaznamenají liché
        řádky, potom sudé, a při přehrávání je
        sloučí v jeden obraz. Digitální fotoaparáty
        řádky slučují elektronicky, nebo použijí
        jen jednu sadu řádků a chybějící
        body dopočítají matematickou \at{203}[interpolací].)", .textBox = QRect(690, 394, 311, 119), .style = videoText()},
                                {.box = {683, 532, 321, 61}, .caption = QStringLiteral("PROGRESIVNÍ > PROGRESSIVE"),
                                .markup = uR"(
        celý obraz se zpracovává najednou: záznam
        i zpracování probíhají ve všech buňkách
        současně.)", .textBox = QRect(690, 539, 310, 50), .style = videoText()},
                            }, .ruleTop = 361});
    // Added after the section because it lies on the first box's text. The seventh line starts at
    // 394 + 6 * 16 = 490, and the word at 690 + 203 = 893.
    glossaryLabel(*this, {.box = {894, 493, 67, 16}, .word = QStringLiteral("interpolací"), .hint = explanation(Term::Interpolation)});

    advantages(*this, {.at = {683, 622}, .width = 322, .items = {QStringLiteral("- velmi malé rozměry a spotřeba"), QStringLiteral("- přesnost snímané scény")}, .boxHeight = 47});
    useBar(*this, {.at = {683, 685}, .width = 321, .items = {QStringLiteral("- v digitálních fotoaparátech a videokamerách"),
                             QStringLiteral("- ve skenerech a elektronických mikroskopech")}, .boxHeight = 47});
}

} // namespace veloran
