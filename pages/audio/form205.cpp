/*
 * Builds page 205 on the recordable disc. One panel reaching down to 748 holds everything below
 * the head: writing and the disc's layers in the upper part, reading and the lists in the lower.
 * Links lead to other pages, while glossary labels explain the dye and the laser beam in place.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The recordable CD-R.
Form205::Form205(Program& program)
    : Page(205, &program)
{
    discHead(*this, {.caption = QStringLiteral("CD-R"), .subtitle = QStringLiteral("> CD-RECORDABLE"), .connectorEnd = 125});

    mainPanelFrame(*this, {20, 136, 984, 612});
    levelBand(*this, {.left = 16, .right = 1005, .y = 125, .icon = {11, 121}});
    // The text restarts at a fixed offset after the linked word: \at{278} puts the next word at 32
    // + 278 = 310, just past the link's end at 251 + 57 = 308. A longer word there needs a wider
    // link box and a larger offset.
    textPicture(*this, {.box = {32, 154, 556, 86}, .markup = uR"(
        \drop{C}D-R je dnes nejrozšířenější disk pro jednorázový zápis. Vypalovací mechanika
        při zápisu vysoce výkonovým \at{222}[laserem] \at{278}nevratně propálí
        _záznamovou vrstvu_ z \at{138}[fotosenzitivního barviva] a vytvoří v ní pity. Barvivo dává disku
        jeho barvu i odrazivost: od zlaté, která odráží nejvíce, přes odstíny zelené a modré
        až po černou, jejíž odrazivost je nižší.)"});
    activeLink(*this, {.box = {251, 171, 57, 16}, .word = QStringLiteral("laserem"), .target = 512});
    glossaryLabel(*this, {.box = {168, 188, 153, 16}, .word = QStringLiteral("fotosenzitivního barviva"),
                          .hint = explanation(Term::Dye)});

    loadedImage(*this, {604, 125, 400, 256}, QStringLiteral("data\\audio078.jpg"));
    maskFrame(*this, {604, 125, 400, 256});
    // Caption and arrow are set from the photo's lower edge, 125 + 256 = 381: the caption starts 9
    // pixels below it and 17 to the right of the photo's left side.
    figureCaption(*this, {621, 390}, QStringLiteral("Obr. 8 cm zapisovatelný kompaktní disk CD-R"));
    arrowIcon(*this, {605, 365}, Direction::Down);

    loadedImage(*this, {40, 256, 538, 236}, QStringLiteral("data\\audio079.bmp"));
    figureCaption(*this, {580, 451}, QStringLiteral("Obr. Jednotlivé vrstvy zapisovatelného kompaktního disku CD-R"));
    // Stands on the drawing, which ends at 40 + 538 = 578, so it has to be added after it. It
    // shares its y with the caption to the right.
    arrowIcon(*this, {534, 451}, Direction::Right);

    loadedImage(*this, {21, 495, 413, 250}, QStringLiteral("data\\audio084.jpg"));
    textPicture(*this, {.box = {443, 514, 552, 72}, .markup = uR"(
        \drop{P}ři snímání disku v přehrávači se využívá odrazu \at{335}[laserového paprsku],
        který prošel záznamovou vrstvou, od _odrazové vrstvy_; v pitu je odraz slabší.
        \drop{O}chranná vrstva a čirá _polykarbonátová vrstva_ chrání vrstvy mezi nimi;
        na ochranné vrstvě bývá natištěn popisek disku.)"});
    glossaryLabel(*this, {.box = {777, 515, 126, 16}, .word = QStringLiteral("laserového paprsku"),
                          .hint = explanation(Term::LaserBeam)});

    advantages(*this, {.at = {443, 607}, .width = 289,
                       .items = {QStringLiteral("- možnost zápisu"), QStringLiteral("- dlouhodobá stabilita záznamu"),
                                 QStringLiteral("- podpora většiny CD přehrávačů")}});
    // Shares its top with the list of uses on the right. The 78 pixels between 607 and 685 are
    // taken by the three advantages, so a fourth would push both lists down.
    disadvantages(*this, {.at = {443, 685}, .width = 289,
                          .items = {QStringLiteral("- nižší odrazivost (kolem 60%)"),
                                    QStringLiteral("- nemožnost přepisu stávajícího záznamu")}});
    useBar(*this, {.at = {730, 685}, .width = 274,
                   .items = {QStringLiteral("- záznamové médium v CD zařízeních"), QStringLiteral("- pro vlastní záznam nahrávek")}});
}

} // namespace veloran
