#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

// The audio branch overview: what audio technology is, and the way into its
// three sub-branches.
Form101::Form101(Program& program)
    : Page(101, &program)
{
    // Its corner button goes back, though its tooltip still says "> Hlavní menu".
    contentChrome(*this, {.corner = actingAs(Action::close())});

    // From the root entry down and across to "SNÍMACÍ PRVKY", then a trunk
    // between the pictures to the other two topics, broken where text stands.
    connectorDown(*this, {11, 86}, 218);
    connectorAcross(*this, {28, 201}, 613);
    connectorDown(*this, {435, 218}, 306);
    connectorDown(*this, {435, 412}, 572);
    connectorAcross(*this, {344, 501}, 435);
    connectorDown(*this, {435, 628}, 702);
    connectorAcross(*this, {452, 685}, 694);

    contentPath(*this, {.entries = {{.box = {11, 69}, .caption = QStringLiteral("AUDIO TECHNIKA"), .page = 101}}, .root = true});

    textPicture(*this, {.box = {44, 131, 553, 40}, .style = overviewText(), .markup = uR"(
        \drop{A}udio technika neboli *elektroakustika* je obor, který spojuje odvětví
        zabývající se snímáním, záznamem, zpracováním a reprodukcí zvuku.)"});
    textPicture(*this, {.box = {368, 314, 397, 90}, .style = overviewText(), .markup = uR"(
        \drop{P}ostupně se stala součástí našeho
        každodenního života. Setkáváme se s ní
        od nejjednodušší spotřební elektroniky
        přes hi-fi, televizní a sdělovací techniku
        až po profesionální studiová zařízení.)"});
    textPicture(*this, {.box = {44, 580, 557, 39}, .style = overviewText(), .markup = uR"(
        \drop{C}ílem kapitoly je popsat základní druhy a principy snímání,
        záznamu a reprodukce zvuku a vysvětlit jejich fyzikální podstatu.)"});

    loadedImage(*this, {694, 448, 300, 200}, QStringLiteral("data\\audio003.jpg"), true);
    loadedImage(*this, {794, 104, 200, 300}, QStringLiteral("data\\audio001.jpg"));
    loadedImage(*this, {44, 256, 300, 214}, QStringLiteral("data\\audio002.jpg"), true);

    topicButton(*this, {.box = {613, 201}, .caption = QStringLiteral("SNÍMACÍ PRVKY"),
                        .subtitle = QStringLiteral("> SENSOR ELEMENTS"), .captionAt = QPoint(637, 201),
                        .onClick = Action::show(102), .clickArea = QRect(613, 193, 148, 41)});
    topicButton(*this, {.box = {327, 501}, .caption = QStringLiteral("ZÁZNAM A SNÍMÁNÍ, MÉDIA"),
                        .subtitle = QStringLiteral("> RECORD && READ, MEDIUM"), .side = CaptionSide::Left,
                        .onClick = Action::show(200),
                        // Our face sets the caption a little wider than its
                        // place: the area reaches its first letter.
                        .clickArea = QRect(115, 493, 229, 41)});
    topicButton(*this, {.box = {694, 685}, .caption = QStringLiteral("REPRODUKČNÍ PRVKY"),
                        .subtitle = QStringLiteral("> REPRODUCTION ELEMENTS"), .captionAt = QPoint(719, 685),
                        .onClick = Action::show(150), .clickArea = QRect(694, 677, 200, 41)});

    arrowIcon(*this, {795, 201}, Direction::Left);
    arrowIcon(*this, {328, 454}, Direction::Down);
    arrowIcon(*this, {695, 632}, Direction::Down);
}

} // namespace veloran
