/*
 * Builds the entry page to the electroacoustic transducers: text and a photo on top, and a tree of
 * connector bands with a button for each of the five kinds. The bands are placed by hand while the
 * buttons come from a local table, so a new kind needs both a table row and a band that reaches
 * its box.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"

namespace veloran {

namespace {

// One button of the tree. The diode page defines another Kind with other fields in the same outer
// namespace; the unnamed namespace keeps the two types apart.
struct Kind {
    QPoint box;
    const char16_t* caption;
    CaptionSide side;
    QPoint captionAt;
    // Takes in box and caption together. For the kinds on the left it ends at box.x + 17, where
    // the connecting band begins: 210 + 17 = 227.
    QRect clickArea;
    int target;
};

} // namespace

// Electroacoustic transducers: what they do, and the tree of their five kinds.
Form503::Form503(Program& program)
    : Page(503, &program)
{
    conceptChrome(*this);
    connectorDown(*this, {11, 48}, 68);
    // Runs to x 600, the left edge of the photo.
    connectorAcross(*this, {11, 68}, 600);
    connectorDown(*this, {280, 240}, 545);
    connectorAcross(*this, {227, 321}, 354);
    connectorAcross(*this, {227, 449}, 354);
    conceptPath(*this, {.caption = QStringLiteral("ELEKTROAKUSTICKÉ MĚNIČE"),
                        .subtitle = QStringLiteral("> ELECTROACOUSTIC TRANSDUCER")});

    textPicture(*this, {.box = {20, 104, 565, 120}, .markup = uR"(
        \drop{E}lektroakustické měniče přeměňují elektrický signál na akustický, nebo naopak
        akustický signál na elektrický. Pracují na různých fyzikálních principech a většinou
        k tomu využívají mechanické části, které se působením signálu rozkmitají.
        \drop{A}kustický signál se buď v mechanicko-elektrické soustavě přemění na signál
        elektrický (měnič sám signál vytváří), nebo mění proud v obvodu, do něhož je
        měnič zapojen (měnič se pak chová jako proměnný odpor).)"});

    loadedImage(*this, {600, 56, 254, 335}, QStringLiteral("data\\fyzika006.jpg"));
    arrowIcon(*this, {601, 375}, artwork::Direction::Down);
    figureCaption(*this, {617, 400}, QStringLiteral("Obr. Elektroakustický měnič - reproduktor"));

    // The last kind ends the trunk: its caption stands under the box, at y 560 against 538, so its
    // click area is 44 high instead of 33.
    const Kind kinds[] = {
        {{210, 321}, u"ELEKTRODYNAMICKÉ", CaptionSide::Left, {40, 321}, {33, 313, 194, 33}, 504},
        {{354, 321}, u"ELEKTROMAGNETICKÉ", CaptionSide::Right, {378, 321}, {354, 313, 205, 33}, 505},
        {{210, 449}, u"ELEKTROSTATICKÉ", CaptionSide::Left, {55, 449}, {48, 441, 179, 33}, 506},
        {{354, 449}, u"PIEZOELEKTRICKÉ", CaptionSide::Right, {378, 449}, {354, 441, 172, 33}, 507},
        {{280, 538}, u"MAGNETOSTRIKČNÍ", CaptionSide::Right, {214, 560}, {207, 538, 163, 44}, 508},
    };
    for (const Kind& kind : kinds)
        topicButton(*this, {.box = kind.box,
                            .caption = QString::fromUtf16(kind.caption),
                            .side = kind.side,
                            .captionAt = kind.captionAt,
                            .onClick = Action::switchTo(kind.target),
                            .clickArea = kind.clickArea});
}

} // namespace veloran
