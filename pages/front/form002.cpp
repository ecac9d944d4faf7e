/*
 * Lays out the page about the program as one column: an introduction, three coloured panels for
 * the levels of study, a closing text and the info menu. The long texts are typeset into pictures
 * of fixed size, while the panels hold ordinary labels placed through levelText. Nothing flows:
 * each y is a fixed number, so a block that grows means moving the ones below it.
 */
#include "pages/front/front_pages.h"

#include "drawing/text_picture.h"
#include "pages/chrome.h"
#include "pages/front/info_menu.h"

namespace veloran {

namespace {

// Fills of the first two panels; the third takes its colour from the common palette.
const QColor generalLevel{0xEC, 0xFA, 0xDA};
const QColor technologicalLevel{0xFF, 0xE2, 0xC4};

// The centred explanation under a level's name bar.
void levelText(Page& page, int y, int lines, const QString& caption)
{
    // The height is 17 pixels per line, 34 for two. The caller states the count and nothing
    // measures the caption, so a text that wraps onto one more line needs a higher `lines` and
    // room in its panel.
    text(page, {.at = {44, y}, .caption = caption, .font = arial(-15), .size = {930, 17 * lines}, .autoSize = false,
                .alignment = Alignment::Center, .wordWrap = true});
}

} // namespace

// About the program: its aim, its three levels and how it is studied.
Form002::Form002(Program& program)
    : Page(2, &program)
{
    // This is the page the info button shows.
    contentChrome(*this, {.info = disabledUnbound()});
    // Left without any binding as well as disabled, so the page does not hold an action that leads
    // to itself.
    infoTitleBar(*this, QStringLiteral("O PROGRAMU..."));

    image(*this, {.box = {20, 114, 986, 136}, .picture = typeset(uR"(
        \drop{C}ílem multimediálního programu *TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA* je seznámit žáky, studenty i širokou veřejnost s obory
        audio- a videotechniky, popsat jejich technologicko-fyzikální základ a vysvětlit fyziku, na které tyto technologie stojí. Uživatel tak
        pozná, že fyzika není jen soubor vzorců ve školním sešitě, ale že doslova pracuje v každém mikrofonu, reproduktoru, televizoru či monitoru.

        *Koncepce programu:* program je pojat jako interaktivní multimediální kurz. Jeho témata jsou uspořádána do tří navazujících rovin, které
        vedou od obecného přehledu oboru přes konstrukci a principy jednotlivých zařízení až k samotné fyzikální podstatě. Mezi rovinami se lze
        volně pohybovat podle vlastního zájmu a předchozích znalostí:
    )", {.size = {986, 136}})});

    // The panels are 6 pixels apart: this one ends at 273 + 65 = 338 and the next begins at 344.
    // In each, the text starts 19 pixels below the panel's top, clear of the 16-pixel name bar:
    // 292, 363 and 451.
    panel(*this, {20, 273, 985, 65}, generalLevel);
    nameBar(*this, {20, 273, 137, 16}, QStringLiteral("OBECNÁ ROVINA "));
    levelText(*this, 292, 2,
              QStringLiteral("uvádí do jednotlivých odvětví audio- a videotechniky: seznamuje s názvy a vzhledem jejich "
                             "součástí a podává přehled o jejich obecných vlastnostech a parametrech"));

    panel(*this, {20, 344, 985, 82}, technologicalLevel);
    nameBar(*this, {20, 344, 321, 16}, QStringLiteral("TECHNOLOGICKO-FYZIKÁLNÍ ROVINA "));
    levelText(*this, 363, 2,
              QStringLiteral("vysvětluje, jak jsou jednotlivé součásti sestrojeny a jak pracují, porovnává jejich přednosti "
                             "a nedostatky a na fotografiích skutečných přístrojů ukazuje, kde a jak se v praxi používají;"));
    // Continues the sentence above in a label of its own, which puts it on a separate centred
    // line. It starts at 398, one pixel after the two lines from 363 end.
    levelText(*this, 398, 1,
              QStringLiteral("zároveň zavádí pojmy a fyzikální veličiny, které vedou ke třetí, fyzikální rovině"));

    panel(*this, {20, 432, 985, 47}, colors::inactiveCaptionText);
    nameBar(*this, {20, 432, 537, 16}, QStringLiteral("FYZIKÁLNÍ ROVINA "));
    levelText(*this, 451, 1,
              QStringLiteral("nejodbornější rovina: odhaluje fyzikální podstatu věcí, čerpanou z nauky o elektřině a magnetismu"));

    // Box and typeset size must agree here as well; the picture ends at y = 620.
    image(*this, {.box = {20, 520, 986, 100}, .picture = typeset(uR"(
        Rozsah i hloubku studia si uživatel volí sám – od členění audio- a videotechniky přes její technologicko-fyzikální základ až po
        samotnou fyziku. Teoretický výklad doplňují fotografie skutečných přístrojů a ilustrace nakreslené přímo pro tento program.
        Odborné termíny jsou vysvětleny vždy na místě, kde se v textu objeví, takže je není nutné dohledávat jinde.
        Své znalosti si může uživatel ověřit v sekci *kontrolních otázek*: když odpoví chybně, dostane nápovědu a vybírá znovu,
        dokud neodpoví správně. Chybějící poznatky si doplní přímo z otázky: pravé tlačítko myši otevře stránku s výkladem.
    )", {.size = {986, 100}})});

    // Passes no entry, whereas the controls help and the introduction each name their own.
    infoMenu(*this, InfoEntry::None);
}

} // namespace veloran
