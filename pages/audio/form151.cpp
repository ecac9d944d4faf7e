/*
 * Composes page 151 in its constructor: an introduction between two photos at the top, and below
 * it a wide panel with the long explanation and the drawing. Each text is followed at once by the
 * links or label that lie over its marked words. The photos are numbered, and the explanation
 * refers to those numbers, so text, captions and arrows depend on one another.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The electrodynamic (moving-coil) loudspeaker.
Form151::Form151(Program& program)
    : Page(151, &program)
{
    loudspeakerHead(*this, QStringLiteral("ELEKTRODYNAMICKÉ"), 141);

    textPicture(*this, {.box = {296, 144, 343, 100}, .markup = uR"(
        \drop{E}lektrodynamické reproduktory patří mezi
        *přímo vyzařující* reproduktory. Podle membrány
        jsou to reproduktory basové, středotónové
        i vysokotónové a dnes jsou ze všech druhů
        nejrozšířenější. Pracují na principu
        [elektrodynamického měniče].)"});
    activeLink(*this, {.box = {295, 227, 179, 16}, .word = QStringLiteral("elektrodynamického měniče"), .target = 504});

    mainPanelFrame(*this, {20, 345, 984, 373});
    // The band lies 10 px above the panel's top at 345 and its icon 5 px above the band. It stops
    // at 664, where the photo frame starting at 663 takes over, not at the panel's right edge.
    levelBand(*this, {.left = 36, .right = 664, .y = 335, .icon = {11, 330}});

    // Lines set 3 px lower, so both highlighted words sit under their highlights.
    TextStyle lower;
    lower.top = 3;
    // Plain parentheses are fine inside the raw literal, as around the figure references. Only a
    // closing parenthesis directly followed by a double quote would end it.
    textPicture(*this, {.box = {35, 367, 536, 331}, .style = lower, .markup = uR"(
        \drop{E}lektrodynamický reproduktor se skládá z _magnetického obvodu_, _membrány_
        a _kmitací \at{92}[cívky]_. Magnetický obvod tvoří prstencový permanentní
        magnet, v jehož válcové vzduchové mezeře je uložena kmitací cívka, pevně spojená
        s membránou. Pružný okraj a _středicí membrána_ drží membránu v _koši_ a zajišťují,
        aby se pohybovala jako píst, celou plochou stejně dopředu a dozadu. Membrána
        musí být lehká a zároveň tuhá; vyrábí se z papíroviny, z plastů nebo z kovu. Její tvar
        a velikost určují, jaké pásmo kmitočtů reproduktor přenáší: basové reproduktory mají
        kuželovou membránu s kruhovým nebo oválným obrysem (obr. 1), středotónové
        i vysokotónové vrchlíkovou (obr. 2). Koš bývá z lisovaného plechu nebo z hliníku.

        \drop{P}řivedeme-li na kmitací cívku střídavé napětí zvukového signálu, protéká
        jí střídavý proud, který se mění v rytmu zvuku. Na vodič, kterým teče proud,
        působí v poli magnetu síla. Její směr se mění s každou půlperiodou proudu, a tak
        se cívka ve vzduchové mezeře pohybuje sem a tam a strhává s sebou membránu.
        Kmitající membrána rozkmitá okolní vzduch a vzniká zvuk. Čím větší proud cívkou
        teče, tím větší je síla i výchylka membrány, takže zvuk věrně sleduje elektrický
        signál. Sílu si lze vysvětlit i jinak: proud, který protéká kmitací cívkou,
        vytváří kolem cívky vlastní, v rytmu zvukového signálu proměnné \at{421}[magnetické pole].
        Cívka se tak chová jako elektromagnet, který se se stálým magnetem střídavě
        přitahuje a odpuzuje.)"});
    // The link sits inside an emphasised phrase, and its offset still counts from the text box: 35
    // + 92 = 127, one pixel right of the link's edge.
    activeLink(*this, {.box = {126, 386, 34, 16}, .word = QStringLiteral("cívky"), .target = 502});
    glossaryLabel(*this, {.box = {455, 645, 106, 16}, .word = QStringLiteral("magnetické pole"),
                          .hint = explanation(Term::MagneticField)});

    loadedImage(*this, {27, 130, 246, 173}, QStringLiteral("data\\audio027.jpg"));
    // The mask follows the photo so that it lies over it, while the frame on the other side
    // precedes its photo.
    maskFrame(*this, {20, 120, 260, 193});
    photoFrame(*this, {663, 87, 341, 264});
    loadedImage(*this, {671, 96, 324, 245}, QStringLiteral("data\\audio026.jpg"));
    loadedImage(*this, {592, 388, 392, 272}, QStringLiteral("data\\audio028.bmp"));

    // The numbers must agree with the text above, which gives figure 1 as the cone membrane and
    // figure 2 as the dome. Figure 1 is the photo on the right.
    figureCaption(*this, {620, 267}, QStringLiteral("Obr. 1"));
    // These lines are placed by their right end, 654, which keeps them 10 px clear of the arrow at
    // 664 however long they are. Figure 2 has its caption to the right of the photo, so its lines
    // are placed by their left end.
    figureCaptionLinesEndingAt(*this, 654, 283, {QStringLiteral("Elektrodynamický"), QStringLiteral("hlubokotónový reproduktor")});
    arrowIcon(*this, {664, 266}, Direction::Left);
    figureCaption(*this, {307, 267}, QStringLiteral("Obr. 2"));
    figureCaptionLines(*this, {290, 283}, {QStringLiteral("Elektrodynamický"), QStringLiteral("vysokotónový reproduktor")});
    // Each arrow lies on its photo's inner edge and points from the photo to the caption: right
    // for figure 2, left for figure 1.
    arrowIcon(*this, {260, 266}, Direction::Right);

    // The bar ends flush with the panel, 592 + 412 = 1004, and overlaps its bottom edge at 718.
    useBar(*this, {.at = {592, 702}, .width = 412,
                   .items = {QStringLiteral("- hlubokotónové, středotónové a vysokotónové reproduktory")}});
}

} // namespace veloran
