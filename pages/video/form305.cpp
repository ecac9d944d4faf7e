/*
 * Builds the general page on the picture tube and offers the way on to its three types. The
 * constructor lays out the head, the first figure and the introduction, then calls tubeTypes() for
 * the row of buttons and principle() for the framed explanation in the lower part. The large
 * diagram is loaded after principle(), into the space its text leaves free in the frame. Button
 * targets are the numbers that Form306, Form307 and Form308 pass to Page.
 */
#include "pages/video/video_pages.h"

#include "pages/video/tube_head.h"
#include "pages/video/video_body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

namespace {

// Evaluated once, as a namespace-scope constant, before the constructor uses it. The other hints
// in this file are fetched while the page is being built.
const QString electrodeHint = explanation(Term::Electrode);

// The row of the three tube types under the introduction, captions centred under their boxes.
void tubeTypes(Page& page)
{
    // The strip runs from the left edge of the first box, 288, to 288 + 390 = 678, just past the
    // left edge of the last one at 660, and so links the three buttons.
    connector(page, {288, 321, 390, 17});
    // A click area covers both box and caption and is centred nine pixels right of boxX: for DELTA
    // 265 + 64 / 2 = 297 = 288 + 9. A longer caption needs a new captionX and a new area, since
    // nothing is measured here.
    const struct {
        int boxX;
        const char16_t* caption;
        int captionX;
        QRect clickArea;
        int target;
    } types[] = {
        {288, u"DELTA", 272, {265, 321, 64, 44}, 306},
        {473, u"IN LINE", 456, {449, 321, 68, 44}, 307},
        {660, u"TRINITRON", 627, {620, 321, 98, 44}, 308},
    };
    // fromUtf16 reads up to the terminating zero, so the table can hold plain literals and needs
    // no lengths. The y values 321 and 343 are shared by the row.
    for (const auto& type : types)
        topicButton(page, {.box = {type.boxX, 321}, .caption = QString::fromUtf16(type.caption),
                           .captionAt = QPoint(type.captionX, 343), .onClick = Action::show(type.target),
                           .clickArea = type.clickArea});
}

// How the tube makes a coloured point of light.
void principle(Page& page)
{
    framedSection(page, {20, 388, 984, 360}, {.left = 40});
    textPicture(page, {.box = {30, 412, 578, 315}, .markup = uR"(
        \drop{O}brazovka má elektronové dělo složené ze samostatných trysek
        (elektrony v tryskách vyzařují \at{225}[katody]), po jedné pro každý barevný
        signál [RGB]. Trysky vysílají úzké svazky elektronů. Elektronová čočka ze dvou
        elektrod soustředí každý svazek do bodu, tzv. _křižiště_. Elektronová optika
        (zaostřovací elektroda) svazky zaostří. Poté svazky míří k čelu obrazovky a jsou
        urychlovány tzv. urychlovací \at{184}[anodou] s napětím až 25 kV.
        Na hrdle obrazovky je pak vychyluje soustava vodorovných a svislých vychylovacích [cívek].
        Svazky dopadají na luminiscenční vrstvu stínítka, složenou ze střídajících se
        bodů či proužků tří luminoforů, pro každou složku RGB jednoho. V místě dopadu
        vznikne svítící bod – obraz křižiště. Před stínítkem je umístěna stínící maska,
        která zachytí tu část svazku, jež by dopadla na luminofor jiné barvy.
        Tím zajišťuje čistotu barev.)"});
    glossaryLabel(page, {.box = {255, 430, 42, 16}, .word = QStringLiteral("katody"), .hint = explanation(Term::Cathode)});
    rgbLabel(page, {71, 446});
    glossaryLabel(page, {.box = {212, 495, 51, 16}, .word = QStringLiteral("anodou"), .hint = explanation(Term::Anode)});
    // This word carries no position mark and stands at the end of its line, so any change to the
    // words before it shifts it away from the rectangle.
    activeLink(page, {.box = {564, 511, 33, 16}, .word = QStringLiteral("cívek"), .target = 502});
}

} // namespace

// The vacuum picture tube in general, and the way to its three types.
Form305::Form305(Program& program)
    : Page(305, &program)
{
    contentChrome(*this, branchPageChrome());
    connector(*this, {378, 80, 17, 41});
    connectorAcross(*this, {19, 106}, 680);
    contentPath(*this, {.entries = {videoRootEntry(), displaysEntry(),
                                    displayKindEntry(QStringLiteral("ELEKTRONKOVÉ"), QStringLiteral("> CRT"))}});

    loadedImage(*this, {734, 87, 270, 250}, QStringLiteral("data\\video023.jpg"));
    arrowIcon(*this, {735, 321}, Direction::DownRight);
    figureCaption(*this, {751, 346}, QStringLiteral("Obr. 1 Vakuová obrazovka"));

    textPicture(*this, {.box = {287, 131, 394, 185}, .markup = uR"(
        \drop{E}lektronkové zobrazovací prvky patří mezi
        aktivní prvky s velkou hustotou informace.
        Obrazovkou je zde samotná vakuová elektronka
        (obr. 1). V jejím hrdle je elektronové dělo,
        které vytváří celá soustava \at{173}[elektrod]. Dělo míří
        na rozšířené čelo baňky. To je zevnitř
        pokryto luminiscenční vrstvou z \at{205}[luminoforu] a tvoří
        stínítko. Podle stínící masky a uspořádání
        trysek elektronového děla rozlišujeme _Deltu_,
        _In-Line_ a _Trinitron_.)"});
    // The word is given in the inflected form used in the text. Its x comes from 287 + 173 = 460,
    // less two pixels.
    glossaryLabel(*this, {.box = {458, 197, 54, 16}, .word = QStringLiteral("elektrod"), .hint = electrodeHint});
    luminophorLabel(*this, {492, 230, 66, 16}, QStringLiteral("luminoforu"));

    tubeTypes(*this);
    principle(*this);
    // Fits beside the text of principle(), which ends at 30 + 578 = 608, and inside the frame,
    // whose bottom is 388 + 360 = 748.
    loadedImage(*this, {623, 405, 366, 336}, QStringLiteral("data\\video024.bmp"));
    loadedImage(*this, {20, 123, 233, 233}, QStringLiteral("data\\video025.jpg"));
}

} // namespace veloran
