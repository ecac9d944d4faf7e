/*
 * Builds the page on segment displays inside the constructor: chrome and connector strips first,
 * then the introduction, the frame, the pictures with their captions, and finally the texts for
 * the frame and the right column. Positions are literal page pixels, so neighbouring blocks meet
 * only because their numbers agree. Links and glossary labels are placed separately from the
 * paragraphs they belong to, so rewording a paragraph can leave them beside their word.
 */
#include "pages/video/video_pages.h"

#include "pages/video/video_body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

namespace {

// Form304's file defines a function with the same name and signature. The unnamed namespace keeps
// each one private to its own file, so the two do not clash at link time.
void opticalProperties(Page& page)
{
    propertySection(page, {.at = {683, 313}, .caption = QStringLiteral("OPTICKÉ VLASTNOSTI"), .boxes = {
        {.box = {683, 345, 321, 96}, .caption = QStringLiteral("AKTIVNÍ"), .markup = uR"(
            každý segment displeje je tvořen jednou \at{257}[lumini-]
            [scenční diodou] – LED (_Light Emitting Diode_,
            obr. 3). Dioda po připojení napětí svítí
            a z rozsvícených segmentů se skládá
            zobrazovaný znak.)", .textBox = QRect(690, 352, 307, 84)},
        {.box = {683, 457, 321, 150}, .caption = QStringLiteral("PASIVNÍ"), .markup = uR"(
            segmenty tvoří kapalné krystaly – LCD
            (_Liquid Crystal Display_, obr. 4). Krystaly se
            natáčejí podle napětí, a mohou tak
            [polarizovat světlo] v daném směru. Segment
            pod napětím proto propouští světlo jinak
            než okolí a jeví se jako tmavá ploška;
            z takových plošek se skládá znak. Samy
            nesvítí, potřebují vnější světlo.)", .textBox = QRect(690, 464, 307, 133)},
    }, .ruleTop = 317, .ruleBottom = 604});
    // The text hyphenates the linked word across two lines, so the link needs two rectangles, 16
    // pixels apart, with the same target. The first x follows the markup: 690 + 257 = 947, and the
    // rectangle starts two pixels earlier.
    activeLink(page, {.box = {945, 353, 46, 16}, .word = QStringLiteral("lumini-"), .target = 511});
    activeLink(page, {.box = {688, 369, 99, 16}, .word = QStringLiteral("scenční diodou"), .target = 511});
    glossaryLabel(page, {.box = {688, 514, 114, 16}, .word = QStringLiteral("polarizovat světlo"),
                         .hint = explanation(Term::Polarization)});
}

// How a passive liquid-crystal segment element is built.
void construction(Page& page)
{
    // The two texts here leave room for video017.bmp, which the constructor loads: this one ends
    // at 250 + 34 = 284, the picture covers 298 to 584, and the next text starts at 604.
    textPicture(page, {.box = {313, 250, 328, 34}, .markup = uR"(
        \drop{K}onstrukce pasivního segmentového prvku
        s kapalnými krystaly je následující:)"});
    textPicture(page, {.box = {313, 604, 332, 133}, .markup = uR"(
        Mezi dvěma skleněnými deskami je uzavřena
        vrstva \at{43}_[kapalných krystalů]_. Na jednu desku
        jsou napařovány _[elektrody]_ ve tvaru segmentů,
        na druhou společná elektroda přes celou
        plochu; všechny elektrody jsou průhledné.
        Napětí mezi elektrodou segmentu a společnou
        elektrodou natočí krystaly v segmentu, změní se
        polarizace světla a segment ztmavne.)"});
    // The x is the text box's left edge plus the number in the markup, 313 + 43 = 356, so the two
    // have to change together.
    activeLink(page, {.box = {356, 621, 117, 16}, .word = QStringLiteral("kapalných krystalů"), .target = 501});
    glossaryLabel(page, {.box = {420, 638, 63, 16}, .word = QStringLiteral("elektrody"),
                         .hint = explanation(Term::Electrode)});
}

} // namespace

// Segment displays: seven and fourteen segments, of diodes or liquid crystals.
Form303::Form303(Program& program)
    : Page(303, &program)
{
    contentChrome(*this, branchPageChrome());
    connector(*this, {378, 81, 17, 32});
    connectorAcross(*this, {378, 106}, 682);
    // The 313 is also the y of the section heading placed by opticalProperties(), which this strip
    // leads to. Moving one means moving the other.
    connectorDown(*this, {666, 106}, 313);
    connector(*this, {118, 222, 166, 17});
    connector(*this, {268, 224, 17, 361});
    contentPath(*this, {.entries = {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("SEGMENTOVÉ"))}});

    textPicture(*this, {.box = {20, 131, 636, 69}, .markup = uR"(
        \drop{S}egmentové zobrazovače patří do kategorie prvků s _malou hustotou informace_.
        Skládají se ze segmentů a podle jejich počtu se nejčastěji vyskytují jako displeje
        *SEDMISEGMENTOVÉ* (obr. 1), které zobrazí jen část alfanumerických znaků, nebo
        *ČTRNÁCTISEGMENTOVÉ* (obr. 2), které zobrazí celou škálu znaků.)"});

    framedSection(*this, {306, 232, 346, 516}, {.left = 322});

    loadedImage(*this, {696, 80, 297, 193}, QStringLiteral("data\\video012.jpg"));
    loadedImage(*this, {20, 221, 83, 137}, QStringLiteral("data\\video013.bmp"));
    loadedImage(*this, {20, 397, 101, 137}, QStringLiteral("data\\video014.bmp"));
    loadedImage(*this, {128, 411, 129, 123}, QStringLiteral("data\\video015.bmp"));
    loadedImage(*this, {118, 294, 129, 64}, QStringLiteral("data\\video016.bmp"));
    loadedImage(*this, {330, 298, 297, 286}, QStringLiteral("data\\video017.bmp"));
    loadedImage(*this, {20, 577, 265, 138}, QStringLiteral("data\\video018.jpg"));

    figureCaption(*this, {37, 367}, QStringLiteral("Obr. 1 Sedmisegmentový displej"));
    figureCaption(*this, {37, 543}, QStringLiteral("Obr. 2 Čtrnáctisegmentový displej"));
    // The icon sits in the lower left corner of video018.jpg: 577 + 138 - 16 = 699.
    arrowIcon(*this, {21, 699}, Direction::DownRight);
    figureCaption(*this, {36, 724}, QStringLiteral("Obr. 4 LCD segmentové zobrazovače"));
    arrowIcon(*this, {697, 257}, Direction::DownRight);
    figureCaption(*this, {713, 282}, QStringLiteral("Obr. 3 LED segmentové zobrazovače"));

    construction(*this);
    opticalProperties(*this);

    // The blocks of this column are stacked by hand: 604 + 65 for the box + 16 = 685, the y of the
    // bar below. An extra item needs a taller box here and a lower bar there.
    advantages(*this, {.at = {683, 604}, .width = 322, .items = {QStringLiteral("- velmi nízká vlastní spotřeba"),
        QStringLiteral("- odolnost vůči otřesům"), QStringLiteral("- velmi dlouhá životnost")}, .boxHeight = 65});
    useBar(*this, {.at = {683, 685}, .items = {QStringLiteral("- displeje digitálních hodin, kalkulaček apod."),
        QStringLiteral("- nejrůznější, zpravidla informační displeje")}, .boxHeight = 47});
}

} // namespace veloran
