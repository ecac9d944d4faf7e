/*
 * Draws page 150 as a map of connected blocks: an introduction, a panel on the left, a column on
 * the right and four topics below. The constructor lays the connectors first, so that the panels,
 * photos and buttons added afterwards cover their ends. Two local functions fill the side blocks,
 * and their left and right edges are the coordinates at which the connectors start and stop. Three
 * of the topics open a page when clicked; moving a block means moving its connectors too.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

namespace {

// The left panel: which part of the audible band a loudspeaker carries.
void rangePanel(Page& page)
{
    sectionBar(page, {20, 244}, QStringLiteral("PŘENÁŠENÝ ROZSAH"));
    // The three boxes are 30 px high and 46 px apart, which leaves 16 px between them. The heights
    // and positions are literals, so a taller box does not push the next one down.
    propertyBox(page, {.box = {20, 276, 321, 30}, .caption = QStringLiteral("HLUBOKOTÓNOVÉ > BASOVÉ"),
                       .labels = {QStringLiteral("rozsah 30-2000 Hz u subwooferů 20-200 Hz")}});
    propertyBox(page, {.box = {20, 322, 321, 30}, .caption = QStringLiteral("STŘEDOTÓNOVÉ > STŘEDOPÁSMOVÉ"),
                       .labels = {QStringLiteral("rozsah 300-10000 Hz")}});
    propertyBox(page, {.box = {20, 368, 321, 30}, .caption = QStringLiteral("VYSOKOTÓNOVÉ > VÝŠKOVÉ"),
                       .labels = {QStringLiteral("rozsah 1000-20000 Hz")}});
    // Closes the panel on the right: x is the last pixel column of the boxes, 20 + 321 - 1 = 340,
    // and the line ends with the last box, 246 + 152 = 398 = 368 + 30. Resizing that box means
    // changing the length here.
    line(page, {340, 246, 1, 152}, colors::black);
}

// The right-hand column: how the sound leaves the membrane, and the
// properties that describe a loudspeaker.
void propertyColumn(Page& page)
{
    sectionBar(page, {683, 106}, QStringLiteral("ZPŮSOB VYZAŘOVÁNÍ"));
    // This is the one box in the column with a text rectangle of its own. It is inset 7 px at both
    // sides, 690 against 683 and 997 against 1004. The caption starts 13 px above the box.
    propertyBox(page, {.box = {683, 139, 321, 45}, .caption = QStringLiteral("PŘÍMO VYZAŘUJÍCÍ"),
                       .captionAt = QPoint(683, 126), .markup = uR"(
        kmitající membrána vyzařuje zvuk přímo
        do okolního prostoru.)", .textBox = QRect(690, 145, 307, 36)});
    propertyBox(page, {.box = {683, 200, 321, 46}, .caption = QStringLiteral("NEPŘÍMO VYZAŘUJÍCÍ"), .markup = uR"(
        mezi membránu a okolí je vložen trychtýř
        nebo jiný akustický obvod.)"});
    // The column is two groups, each with its own right edge line. This one stops at 246, the
    // bottom of the second box, leaving a gap before the next section bar at 261.
    line(page, {1003, 106, 1, 140}, colors::black);

    sectionBar(page, {683, 261}, QStringLiteral("CHARAKTERISTICKÉ VLASTNOSTI"));
    propertyBox(page, {.box = {683, 293, 321, 46}, .caption = QStringLiteral("ÚČINNOST"), .markup = uR"(
        je poměr vyzářeného akustického výkonu
        k elektrickému příkonu reproduktoru.)"});
    // The caption again starts 13 px above the box, 356 - 13 = 343, so the position must follow if
    // the box moves. The exponent in the text is raised by its own mark.
    propertyBox(page, {.box = {683, 356, 321, 111}, .caption = QStringLiteral("CHARAKTERISTICKÁ CITLIVOST"),
                       .captionAt = QPoint(683, 343), .markup = uR"(
        je střední efektivní akustický tlak v daném
        pásmu kmitočtů, naměřený na akustické ose
        reproduktoru ve vzdálenosti 1 m při příkonu
        1 VA. Většinou se udává v dB vztažených
        k referenční hodnotě 2 · 10\sup{−5} Pa.)"});
    propertyBox(page, {.box = {683, 483, 321, 94}, .caption = QStringLiteral("KMITOČTOVÁ CHARAKTERISTIKA"), .markup = uR"(
        je závislost hladiny akustického tlaku
        v bodě před reproduktorem na kmitočtu
        při stálém napětí na jeho svorkách. Pro
        kvalitní reprodukci má zahrnovat alespoň
        pásmo od 30 Hz do 15 kHz.)"});
    propertyBox(page, {.box = {683, 593, 321, 77}, .caption = QStringLiteral("SMĚROVÁ CHARAKTERISTIKA"), .markup = uR"(
        je plocha spojující body zvukového pole
        se stejným středním akustickým tlakem
        při stálém výkonu a kmitočtu.)"});
    propertyBox(page, {.box = {683, 686, 321, 62}, .caption = QStringLiteral("IMPEDANCE"), .markup = uR"(
        je poměr střídavého napětí na svorkách
        reproduktoru a střídavého proudu, který
        jím protéká.)"});
    // Runs from the section bar to the foot of the last box: 261 + 487 = 748 = 686 + 62.
    line(page, {1003, 261, 1, 487}, colors::black);
}

} // namespace

// The reproduction elements: what a loudspeaker is, how it radiates, what
// describes it, and the way to its kinds.
Form150::Form150(Program& program)
    : Page(150, &program)
{
    contentChrome(*this, branchPageChrome());

    // The second argument is an end coordinate, not a length: a y for the vertical connectors and
    // an x for the horizontal ones. The next call, for example, runs from 197 to 683, where the
    // right-hand column begins.
    connectorDown(*this, {180, 86}, 123);
    connectorAcross(*this, {197, 106}, 683);
    connectorAcross(*this, {341, 244}, 683);
    // The trunk starts at the left panel's right edge, 20 + 321 = 341, and goes down past both
    // rows of topics to 689. The two calls after it cross it at 482 and 682 to join the left and
    // right buttons.
    connectorDown(*this, {341, 256}, 689);
    connectorAcross(*this, {256, 482}, 443);
    connectorAcross(*this, {256, 682}, 443);

    contentPath(*this, {.entries = {audioRootEntry(), speakersEntry()}});

    textPicture(*this, {.box = {20, 131, 637, 101}, .markup = uR"(
        \drop{R}eprodukční prvky zvuku jsou \at{217}[elektroakustickými měniči] (obdobně jako
        \at{34}[elektrooptické měniče] ve videotechnice), které převádějí elektrické signály na akustické,
        slyšitelné lidským uchem. Nazýváme je *REPRODUKTORY* a rozlišujeme je podle principu
        činnosti. Jediný reproduktor nedokáže věrně přenést celé slyšitelné pásmo kmitočtů, proto
        se reproduktory pro různá pásma spojují do *reproduktorových soustav*.)"});
    // The link boxes start 3 px left of the marked words: 20 + 217 = 237 for this one against 234,
    // and 20 + 34 = 54 against 51 for the next.
    activeLink(*this, {.box = {234, 132, 167, 16}, .word = QStringLiteral("elektroakustickými měniči"), .target = 503});
    activeLink(*this, {.box = {51, 148, 144, 16}, .word = QStringLiteral("elektrooptické měniče"), .target = 302});

    rangePanel(*this);
    propertyColumn(*this);

    // The photos stand just above their topics: this one ends at 550 + 113 = 663, 19 px over the
    // button at 682. The arrow positions are page coordinates too and must move along with the
    // photo.
    thumbnail(*this, {.box = {443, 550, 161, 113}, .path = QStringLiteral("data\\audio023.jpg"), .autoSize = true,
                      .arrow = {444, 644}});
    thumbnail(*this, {.box = {109, 565, 145, 97}, .path = QStringLiteral("data\\audio024.jpg"), .arrow = {239, 643}});
    thumbnail(*this, {.box = {443, 350, 161, 113}, .path = QStringLiteral("data\\audio022.jpg"), .autoSize = true,
                      .arrow = {444, 444}});

    // No page describes the electrostatic loudspeaker yet: its topic stays closed.
    topicButton(*this, {.box = {239, 482}, .caption = QStringLiteral("ELEKTROSTATICKÉ"), .marker = Marker::OnRoute,
                        .side = CaptionSide::Left, .captionAt = QPoint(84, 482)});
    // The click area covers the caption as well as the button, from 443 to 637, so a longer
    // caption needs a wider area.
    topicButton(*this, {.box = {443, 482}, .caption = QStringLiteral("ELEKTRODYNAMICKÉ"), .captionAt = QPoint(467, 482),
                        .onClick = Action::show(151), .clickArea = QRect(443, 474, 194, 33)});
    // With the caption on the left, the area ends at the button's right edge instead: 84 + 172 =
    // 256, exactly where the connector to the other side begins.
    topicButton(*this, {.box = {239, 682}, .caption = QStringLiteral("PIEZOELEKTRICKÉ"), .side = CaptionSide::Left,
                        .captionAt = QPoint(91, 681), .onClick = Action::show(153), .clickArea = QRect(84, 674, 172, 33)});
    topicButton(*this, {.box = {443, 682}, .caption = QStringLiteral("TLAKOVÉ"), .captionAt = QPoint(467, 682),
                        .onClick = Action::show(152), .clickArea = QRect(443, 674, 101, 33)});
}

} // namespace veloran
