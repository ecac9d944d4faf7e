/*
 * Presents the sensor elements on page 350 and branches to pages 351, 352 and 353. A vertical
 * connector carries side bars to the photo and to three topic buttons, which a small local helper
 * creates together with their jump. The constructor does all the work, and the positions of bars,
 * thumbnails, buttons and click areas are separate literals that have to be kept in step.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/sensor_head.h"
#include "pages/video/video_text.h"

namespace veloran {

using artwork::Direction;

// The sensor elements of cameras: what they do, where they came from, and the
// way to the vidicon, the plumbicon and the CCD.
Form350::Form350(Program& program)
    : Page(350, &program)
{
    // The trunk of the page's connectors, from y 107 to 696. The bars across end on it, as at 649
    // and 657, or pass through it, as the one from 512 to 777 does. The last number is the end
    // point, not a length.
    connectorDown(*this, {642, 107}, 696);
    connectorAcross(*this, {241, 374}, 649);
    connectorAcross(*this, {512, 592}, 777);
    connectorAcross(*this, {381, 680}, 657);
    // An empty spec leaves the caption unset, as this page introduces the branch; the pages on
    // single elements pass their own caption.
    sensorHead(*this, {});

    textPicture(*this, {.box = {20, 131, 611, 87}, .style = videoText(), .markup = uR"(
        \drop{S}nímací prvky obrazu jsou optoelektrické měniče. Podobně jako mikrofony, tedy
        \at{32}[elektroakustické měniče] zvuku, převádějí jeden druh signálu na jiný: obraz snímané
        scény mění na elektrické signály. Spolu s dalšími částmi, jako je objektiv a optická
        soustava dělící světlo na barevné složky, tvoří základ zařízení, kterým říkáme *KAMERY*
        (obr. 1 a 2). Jednotlivé druhy snímacích prvků rozlišujeme podle principu snímání.)"});
    activeLink(*this, {.box = {49, 149, 166, 16}, .word = QStringLiteral("elektroakustické měniče"), .target = 102});

    loadedImage(*this, {659, 120, 345, 246}, QStringLiteral("data\\video053.jpg"));
    // Shares the photo's left side, width and lower edge, 107 + 259 = 120 + 246 = 366, but starts
    // 13 pixels higher.
    maskFrame(*this, {659, 107, 345, 259});
    arrowIcon(*this, {660, 350}, Direction::DownRight);
    figureCaption(*this, {680, 375}, QStringLiteral("Obr. 1 Kamera se snímacími prvky CCD"));
    loadedImage(*this, {20, 224, 280, 263}, QStringLiteral("data\\video054.jpg"));
    arrowIcon(*this, {21, 471}, Direction::DownRight);
    figureCaption(*this, {39, 496}, QStringLiteral("Obr. 2 Kamera se snímacím prvkem Vidikon"));

    textPicture(*this, {.box = {318, 224, 310, 134}, .style = videoText(), .markup = uR"(
        \drop{J}edním z prvních snímacích prvků
        byla elektronka _ikonoskop_ z roku 1933.
        Vystřídaly ji snímací elektronky _vidikon_
        a _plumbikon_, používané až do nedávné
        doby. Jejich princip vysvětlují další
        stránky spolu s polovodičovým prvkem
        _CCD_. Polovodičové snímače dnes
        elektronky zcela nahradily.)"});

    // Takes the spec by value so it can add the click action before passing it on; the calls below
    // then give only looks and target page.
    const auto kind = [this](TopicButtonSpec spec, int target) {
        spec.onClick = Action::show(target);
        topicButton(*this, spec);
    };
    thumbnail(*this, {.box = {772, 460, 161, 113}, .path = QStringLiteral("data\\video055.jpg"), .arrow = {773, 557},
                      .direction = Direction::DownRight});
    thumbnail(*this, {.box = {362, 460, 161, 113}, .path = QStringLiteral("data\\video056.jpg"), .arrow = {507, 557},
                      .direction = Direction::DownLeft});
    thumbnail(*this, {.box = {94, 608, 161, 113}, .path = QStringLiteral("data\\video057.jpg"), .arrow = {235, 681},
                      .direction = Direction::Right});
    // With the caption at the left, the click area starts before the text at 437 and ends at 429 +
    // 94 = 523, beyond the button's own x of 506, so button and caption react as one.
    kind({.box = {506, 592}, .caption = QStringLiteral("VIDIKON"), .side = CaptionSide::Left,
          .captionAt = QPoint(437, 592), .clickArea = QRect(429, 584, 94, 33)}, 351);
    kind({.box = {372, 680}, .caption = QStringLiteral("PLUMBIKON"), .side = CaptionSide::Left,
          .captionAt = QPoint(273, 680), .clickArea = QRect(266, 672, 123, 33)}, 352);
    // Here the caption is at the right, so the area starts at the button itself. It is 41 high
    // instead of 33 to take in the subtitle at y 611.
    kind({.box = {772, 592}, .caption = QStringLiteral("CCD"), .subtitle = QStringLiteral("> CHARGE COUPLED DEVICES"),
          .captionAt = QPoint(796, 592), .subtitleAt = QPoint(797, 611), .clickArea = QRect(772, 584, 175, 41)}, 353);
}

} // namespace veloran
