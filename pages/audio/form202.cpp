/*
 * Builds page 202, with the texts and pictures on recording and playback at the left and a column
 * on tape coatings at the right. The coatings come from a small table that a loop turns into
 * boxes; the rest is placed call by call. Three bars for advantages, drawbacks and uses continue
 * the right column below the table. They are tied to it by position alone, so making one part
 * taller means moving those beneath by hand.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

namespace {

// The right-hand column: the kinds of tape coating and what they record.
void coatingColumn(Page& page)
{
    sectionBar(page, {721, 361}, QStringLiteral("DRUHY VRSTEV MGT. PÁSKŮ"), 283);
    // One row per coating, 47 pixels apart. The y lies 12 pixels above the box itself, so the
    // first box starts at 393 and the last at 534, ending at 565. The texts are plain UTF-16
    // literals that the loop turns into strings; no length is passed, so each must end in a null.
    const struct {
        int y;
        const char16_t* caption;
        const char16_t* range;
    } coatings[] = {
        {381, u"FERRO (NORMAL)", u"záznam. frekvenční rozsah 50-12 500 Hz"},
        {428, u"FERRO-CHROM", u"záznam. frekvenční rozsah 40-13 500 Hz"},
        {475, u"CHROMDIOXID", u"záznam. frekvenční rozsah 35-15 000 Hz"},
        {522, u"METAL", u"záznam. frekvenční rozsah 30-18 000 Hz"},
    };
    for (const auto& coating : coatings)
        propertyBox(page, {.box = {721, coating.y + 12, 283, 31}, .caption = QString::fromUtf16(coating.caption),
                           .labels = {QString::fromUtf16(coating.range)}});
    // Runs down the boxes' last pixel column, 721 + 283 - 1 = 1003, and stops at 361 + 204 = 565,
    // level with the METAL box. A fifth row would need a longer line and lower bars beneath it.
    line(page, {1003, 361, 1, 204}, colors::black);
}

} // namespace

// The magnetic tape: the tape head, recording and playback, the kinds of tape.
Form202::Form202(Program& program)
    : Page(202, &program)
{
    mediumHead(*this, {.caption = QStringLiteral("MAGNETOFONOVÝ, MAGNETOFONOVÉ PÁSKY"), .connectorEnd = 128});

    textPicture(*this, {.box = {20, 131, 612, 120}, .markup = uR"(
        \drop{M}agnetofonový záznam, donedávna velmi rozšířený, je analogový způsob
        zpracování zvuku. Elektromagnetický pól _záznamové hlavy_ střídavě magnetuje
        záznamové médium v souvislé podélné stopě. Médiem je pohybující se _pásek_
        z plastové fólie s tenkou vrstvou magneticky tvrdého feromagnetického materiálu.
        Pásek je navinut na kotouči a může být uzavřen v _kazetě_ (obr. 1), která jej
        chrání před nečistotami a poškozením.)"});
    // The cassette's photo reaches down into the main panel, its caption stands
    // inside it: the panel goes first so that it hides neither.
    mainPanelFrame(*this, {20, 265, 984, 483});
    // The band runs on to 745, past the photo's left edge at 645; the photo is added afterwards
    // and covers that stretch.
    levelBand(*this, {.left = 16, .right = 745, .y = 261, .icon = {11, 256}});
    loadedImage(*this, {645, 96, 359, 233}, QStringLiteral("data\\audio072.jpg"));
    figureCaption(*this, {662, 338}, QStringLiteral("Obr. 1 Magnetofonová kazeta"));
    // Stands in the photo's bottom left corner and points down to the caption, which starts 9
    // pixels below the photo's edge at 96 + 233 = 329.
    arrowIcon(*this, {646, 313}, Direction::Down);

    textPicture(*this, {.box = {36, 288, 600, 84}, .markup = uR"(
        \drop{M}agnetofonová hlava je v zásadě jen \at{264}[cívkou] navinutou na prstenci
        z magneticky dobře vodivého materiálu. V místě dotyku s páskem je prstenec
        přerušen úzkou _štěrbinou_ vyplněnou diamagnetickým materiálem. Hlavy jsou
        _záznamové_, _mazací_ a _snímací_, nebo _univerzální_ (záznamové i snímací) a mazací.)"});
    activeLink(*this, {.box = {299, 289, 42, 16}, .word = QStringLiteral("cívkou"), .target = 502});

    loadedImage(*this, {40, 392, 338, 336}, QStringLiteral("data\\audio073.bmp"));
    textPicture(*this, {.box = {404, 392, 284, 184}, .markup = uR"(
        \drop{P}ři záznamu protéká cívkou
        záznamové hlavy proud, který se mění
        v rytmu zvuku. Proud v cívce vytváří
        v jádru hlavy proměnlivá, podle
        hlasitosti zvuku různě silná \at{173}[magnetická pole].
        V místě štěrbiny vystupují siločáry
        z jádra ven, procházejí páskem a magnetují
        jeho feromagnetickou vrstvu. Na pásku tak
        vzniká souvislá podélná stopa různě
        zmagnetovaných míst, která odpovídá
        zaznamenanému zvuku.)"});
    // Carries an explanation where a link would carry a target page. The word is on the fifth line
    // of the text, and its x is 404 + 173 - 1 = 576.
    glossaryLabel(*this, {.box = {576, 458, 106, 16}, .word = QStringLiteral("magnetická pole"),
                          .hint = explanation(Term::MagneticField)});
    textPicture(*this, {.box = {404, 592, 284, 136}, .markup = uR"(
        \drop{S}nímání probíhá opačně. Zmagnetovaný
        pásek se pohybuje kolem štěrbiny
        snímací hlavy a jeho magnetické pole se
        uzavírá jádrem hlavy. Magnetický tok
        cívkou se mění podle záznamu, a proto
        se v cívce indukuje střídavé napětí, které
        odpovídá zaznamenanému zvuku.)"});

    coatingColumn(*this);

    // The text of this bar and the next two has its own box, 6 pixels right of the bar's corner
    // and 22 below it. Nothing derives one from the other, so moving a bar means changing both
    // positions.
    advantages(*this, {.at = {721, 564}, .width = 284, .text = TextPictureSpec{.box = {727, 586, 272, 36}, .markup = uR"(
        - záznam lze pořídit znovu a starý
        záznam lze smazat)"}, .boxHeight = 44});
    disadvantages(*this, {.at = {721, 625}, .width = 284, .text = TextPictureSpec{.box = {727, 647, 272, 36}, .markup = uR"(
        - opotřebení pásku a postupná ztráta
        kvality při opakovaném používání)"}, .boxHeight = 44});
    useBar(*this, {.at = {721, 686}, .width = 283, .text = TextPictureSpec{.box = {727, 708, 272, 35}, .markup = uR"(
        - záznamové médium magnetofonů,
        diktafonů a hlasových záznamníků)"}, .boxHeight = 46});
}

} // namespace veloran
