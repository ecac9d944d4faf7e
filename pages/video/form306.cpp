/*
 * Builds the page on the DELTA tube. tubeHead() sets up the head shared with the other tube pages,
 * after which the constructor adds strips, two pictures, the two texts with their glossary labels,
 * and the closing blocks along the bottom. The strips lead from the head down the left side to the
 * bar of uses, so their ends depend on the positions of those blocks.
 */
#include "pages/video/video_pages.h"

#include "pages/video/tube_head.h"
#include "pages/video/video_body.h"
#include "pages/body/glossary.h"

namespace veloran {

// The DELTA tube: guns in a triangle, a mask with round holes, dot triplets.
Form306::Form306(Program& program)
    : Page(306, &program)
{
    // The 321 falls inside the horizontal strip below, which covers y 312 to 329, so the head's
    // connector meets it.
    tubeHead(*this, {.caption = QStringLiteral("DELTA"), .connectorBottom = 321});
    connector(*this, {24, 312, 537, 17});
    // Ends at 313 + 360 = 673, just past the top of the bar of uses at 671.
    connector(*this, {21, 313, 17, 360});

    loadedImage(*this, {412, 316, 569, 264}, QStringLiteral("data\\video026.bmp"));
    loadedImage(*this, {43, 155, 438, 107}, QStringLiteral("data\\video027.bmp"));
    // The first number is the captions' y, nine pixels below the picture: 155 + 107 + 9 = 271.
    tubePartsCaptions(*this, 271, 181, 373);
    figureCaption(*this, {429, 589}, QStringLiteral("Obr. Vakuová obrazovka typu DELTA"));

    textPicture(*this, {.box = {573, 144, 421, 151}, .markup = uR"(
        \drop{E}lektronkový prvek DELTA má tři samostatné
        elektronové trysky, po jedné pro každou
        z barevných složek videosignálu \at{208}[RGB], ve vrcholech
        rovnostranného trojúhelníku (obr. 1). Stínící
        maska má kruhové otvory (obr. 2), nastavené
        tak, aby svazky dopadaly na střídající se kruhové
        body luminoforů stínítka, seskupené do barevných
        trojic ve vrcholech rovnostranných trojúhelníků.
        Mezery mezi body jsou začerněné (obr. 3).)"});
    rgbLabel(*this, {781, 178});

    // Starts a few pixels low, so that the term lies under its label.
    TextStyle lowered;
    lowered.top = 4;
    textPicture(*this, {.box = {48, 357, 341, 266}, .style = lowered, .markup = uR"(
        \drop{S}tínící maska je z ocelové fólie s kruhovými
        otvory o průměru 0,3 mm. Otvorů je stejný
        počet jako trojic bodů. Každým otvorem
        procházejí všechny tři svazky a svazek
        široký až 2 mm rozsvítí několik bodů své barvy.

        \drop{P}ři vychylování se musí všechny tři
        svazky v každém místě stínítka sbíhat
        právě v otvoru masky – tzv. _konvergence_.
        Tomu brání vzájemná poloha trysek, tvar
        stínítka a nestejnoměrné vychylovací pole.
        Proto se k cívkám přidávají pomocné obvody
        a magnety, které vytvářejí pomocnou složku
        vychylovacího [magnetického pole].)"});
    // The word is on the fourteenth line, counting the empty one between the paragraphs: 357 + 4 +
    // 13 * 16 = 569, with the label two pixels lower. Adding or removing a line above moves it by
    // 16.
    glossaryLabel(*this, {.box = {141, 571, 120, 16}, .word = QStringLiteral("magnetického pole"),
                          .hint = explanation(Term::MagneticField)});

    // The text has page coordinates of its own, 7 pixels right of and 22 below the block's corner,
    // so moving .at means moving it as well.
    disadvantages(*this, {.at = {504, 671}, .width = 501, .text = TextPictureSpec{.box = {511, 693, 487, 51}, .markup = uR"(
        Až 80 % energie svazků dopadá na masku, která se zahřívá
        a tepelně roztahuje. Otvory se posunou, svazky pak dopadají
        i na body jiných barev a barvy ztrácejí čistotu.)"}, .boxHeight = 60});
    useBar(*this, {.at = {21, 671}, .width = 484,
                   .items = {QStringLiteral("- starší obrazovky televizních přijímačů, počítačových monitorů apod.")},
                   .boxHeight = 30});
}

} // namespace veloran
