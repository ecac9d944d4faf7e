/*
 * Builds page 201 in its constructor by adding parts at fixed pixel positions: the head, the
 * format panel on the left, an introduction with a photo, then the main panel on cutting and
 * playing a record. Where parts overlap, the one added later lies on top, so the order of calls is
 * part of the layout. Linked words are separate objects with their own boxes over the text
 * pictures, so a text and its links have to be changed together.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

namespace {

// The left panel: the formats of gramophone records.
void formatPanel(Page& page)
{
    sectionBar(page, {20, 107}, QStringLiteral("FORMÁTY GRAMOFONOVÝCH DESEK"), 353);
    // The three boxes start 47 pixels apart, at 139, 186 and 233. LP is 49 high instead of 31
    // because it holds two lines, one for each speed.
    propertyBox(page, {.box = {20, 139, 353, 31}, .caption = QStringLiteral("SP"),
                       .labels = {QStringLiteral("45 ot./min, oboustranný záznam v délce do 5 minut")}});
    propertyBox(page, {.box = {20, 186, 353, 31}, .caption = QStringLiteral("EP"),
                       .labels = {QStringLiteral("45 ot./min, oboustranný záznam v délce do 12 minut")}});
    propertyBox(page, {.box = {20, 233, 353, 49}, .caption = QStringLiteral("LP"),
                       .labels = {QStringLiteral("33 ot./min, oboustranný záznam v délce do 20 minut"),
                                  QStringLiteral("16 ot./min, oboustranný záznam v délce do 30 minut")}});
    // Closes the panel on the right, from the top of the section bar to the bottom of the LP box:
    // x is 20 + 353 - 1 = 372, and 107 + 175 = 233 + 49 = 282. A taller or additional box needs a
    // longer line.
    line(page, {372, 107, 1, 175}, colors::black);
}

} // namespace

// The gramophone record: its formats, how it is cut, pressed and played.
Form201::Form201(Program& program)
    : Page(201, &program)
{
    // The medium's caption is shown as it has always been spelt on this page.
    mediumHead(*this, {.caption = QStringLiteral("GRAMOFONOVÝ, GAMOFONOVÉ DESKY"), .connectorEnd = 138});

    formatPanel(*this);
    textPicture(*this, {.box = {394, 141, 296, 117}, .markup = uR"(
        \drop{G}ramofonová deska představuje
        nejstarší, analogový způsob zpracování
        zvuku. Je založen na mechanickém
        principu: zvukové kmity tvarují drážku,
        která je vyřezána do záznamového
        média – *gramofonové desky* (obr. 1).)"});

    loadedImage(*this, {713, 88, 291, 236}, QStringLiteral("data\\audio069.jpg"));
    // Repeats the photo's rectangle and has to come after it, so move or resize both together.
    maskFrame(*this, {713, 88, 291, 236});
    figureCaption(*this, {556, 278}, QStringLiteral("Obr. 1 Gramofonová deska"));
    // Stands one pixel inside the photo's left edge, level with the caption and pointing towards
    // it.
    arrowIcon(*this, {714, 278}, Direction::Left);

    mainPanelFrame(*this, {20, 308, 984, 440});
    levelBand(*this, {.left = 24, .right = 722, .y = 300, .icon = {11, 296}});

    loadedImage(*this, {32, 344, 292, 369}, QStringLiteral("data\\audio070.bmp"));
    textPicture(*this, {.box = {344, 335, 652, 202}, .markup = uR"(
        \drop{S}amotný záznam vypadá takto: elektrický signál zvuku, přivedený například z \at{513}[mikrofonu],
        se zesílí a vede do _záznamové přenosky_, jejíž hrot vyřezává do otáčející se desky
        spirálovou drážku od okraje desky směrem k jejímu středu. Přenosky pracují
        na základě principů \at{127}[elektroakustických měničů]. Například v _elektromagnetické přenosce_
        se _kotva_ podle svého okamžitého zmagnetování přitahuje k jednomu nebo k druhému
        _pólovému nástavci_. Kotvu magnetuje proud zvukového signálu, který protéká
        na ní navinutou \at{102}[cívkou]. Kotva nese _řezací hrot_ – safírovou nebo syntetickou
        diamantovou jehlu, která vyřezává drážku do otáčející se desky. Vyřezaná deska
        se postříbří, galvanicky se z ní zhotoví negativní otisk a z něj _lisovací matrice_.
        Matricí se pak desky lisují z plastu ve velkých sériích.)"});
    // The boxes follow from the text above: \at gives an x offset inside the picture, so the first
    // word begins at 344 + 513 = 857 and its box one pixel earlier. The second link is on the
    // fourth line, 49 pixels below the first. Rewording or rewrapping the text means moving these
    // boxes too. The targets are page numbers.
    activeLink(*this, {.box = {856, 336, 64, 16}, .word = QStringLiteral("mikrofonu"), .target = 102});
    activeLink(*this, {.box = {470, 385, 167, 16}, .word = QStringLiteral("elektroakustických měničů"), .target = 503});
    activeLink(*this, {.box = {445, 434, 42, 16}, .word = QStringLiteral("cívkou"), .target = 502});

    textPicture(*this, {.box = {344, 547, 369, 86}, .markup = uR"(
        \drop{S}nímání (přehrávání) desky probíhá jako
        záznam, jen obráceně. _Kuželový hrot_ přenosky,
        nesené _raménkem_, sleduje celý povrch desky
        ve stálém kontaktu s drážkou (obr. 2). Přenoska
        mění kmity hrotu zpět na elektrický signál.)"});
    loadedImage(*this, {731, 544, 272, 204}, QStringLiteral("data\\audio071.jpg"));
    figureCaption(*this, {559, 645}, QStringLiteral("Obr. 2 Raménko s přenoskou"));
    arrowIcon(*this, {732, 645}, Direction::Left);

    disadvantages(*this, {.at = {316, 670}, .width = 429,
                          .items = {QStringLiteral("- nemožnost záznamu v domácích podmínkách"),
                                    QStringLiteral("- náchylnost na mechanické poškození (poškrábaním atd.)"),
                                    QStringLiteral("- opotřebování a ztráta kvality při opakovaném přehrávání")}});
}

} // namespace veloran
