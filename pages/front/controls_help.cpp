/*
 * Fills a page with the controls help: standard chrome and title bar first, then an introduction
 * beside a picture, three framed boxes and the info menu. The boxes are drawn by one helper each
 * and share a fill colour, while their positions are fixed numbers that have to fit together on
 * the page. The buttons and links shown inside the boxes are imitations made of bands and labels;
 * the working buttons are those that contentChrome adds.
 */
#include "pages/front/controls_help.h"

#include "drawing/text_picture.h"
#include "pages/chrome.h"
#include "pages/front/info_menu.h"

namespace veloran {

namespace {

// One pale yellow for all three boxes, so that they read as a group.
const QColor legendFill{0xFE, 0xFF, 0xD9};

// Sets the italic flag on a copy of the plain face; used for the descriptions in the legend and
// next to the two sample words.
FontSpec italicArial()
{
    FontSpec font = arial(-15);
    font.italic = true;
    return font;
}

// One row of the legend: the button's name in bold and what it does in italics.
void legendRow(Page& page, int top, const QString& name, int descriptionX, const QString& description)
{
    // Names share the column at x = 102, but the description's x is passed in because nothing here
    // measures the name: the short "> Rejstřík" needs 175, the longest name 291. After changing a
    // name, adjust its x by hand.
    text(page, {.at = {102, top}, .caption = name, .font = arial(-15, colors::windowText, true)});
    text(page, {.at = {descriptionX, top}, .caption = description, .font = italicArial()});
}

// A drawn copy of a black navigation button; it does nothing here.
void blackCell(Page& page, QPoint topLeft)
{
    // Has the size of a navigation bar cell, so a glyph can be placed in it with the same offset
    // as in the bar.
    band(page, {topLeft, QSize(47, 24)}, colors::black);
}

void buttonLegend(Page& page)
{
    // The name bar starts at the same corner as its panel and has to be added after it to lie on
    // top. The other two boxes follow the same pattern.
    panel(page, {20, 178, 702, 267}, legendFill);
    nameBar(page, {20, 178, 137, 16}, QStringLiteral("OVLÁDACÍ PRVKY "));
    text(page, {.at = {41, 197},
                .caption = QStringLiteral("tlačítka (v pravém horním rohu) sloužící k ovládání programu, jejichž vzhled "
                                          "a funkce jsou následující:"),
                .font = arial(-15)});

    text(page, {.at = {75, 217}, .caption = QStringLiteral("i"),
                .font = FontSpec{.name = QStringLiteral("Times New Roman"), .height = -27, .color = colors::green,
                                 .bold = true, .italic = true}});
    legendRow(page, 225, QStringLiteral("> O programu..."), 217,
              QStringLiteral("- úvod, informace o koncepci a ovládání programu. Literatura a autor."));

    // The drawn cells follow each other every 31 pixels, from 253 down to 408. Each glyph keeps
    // its offset from the real button: "<<" starts at (801, 31) in a cell at (781, 33), which is
    // 20 right and 2 up, and so at (61, 251) here. If a glyph moves in contentChrome, move its
    // copy too.
    blackCell(page, {41, 253});
    text(page, {.at = {61, 251}, .caption = QStringLiteral("<"), .font = arrowGlyphFont()});
    text(page, {.at = {71, 251}, .caption = QStringLiteral("<"), .font = arrowGlyphFont()});
    legendRow(page, 256, QStringLiteral("> Hlavní menu"), 208, QStringLiteral("- zobrazí hlavní menu programu"));

    blackCell(page, {41, 284});
    text(page, {.at = {57, 287}, .caption = QStringLiteral("Abc"), .font = indexGlyphFont()});
    legendRow(page, 287, QStringLiteral("> Rejstřík"), 175,
              QStringLiteral("- zobrazí abecedně seřazená témata a použité termíny (popisky - viz. níže)"));

    blackCell(page, {41, 315});
    text(page, {.at = {74, 314}, .caption = QStringLiteral("?"), .font = quizGlyphFont()});
    legendRow(page, 319, QStringLiteral("> Kontrolní otázky"), 236, QStringLiteral("- spustí sekci kontrolních otázek"));

    blackCell(page, {41, 346});
    text(page, {.at = {70, 344}, .caption = QStringLiteral("<"), .font = arrowGlyphFont()});
    legendRow(page, 350, QStringLiteral("> O krok zpět"), 203, QStringLiteral("- nabízí zpáteční chod průběhu programu"));

    // In the navigation bar the black bar covers this box's left edge; the
    // white line stands in for that here.
    shape(page, {.box = {40, 377, 48, 24}});
    // Takes away column 40 of the 48-pixel box, leaving 41 to 87, the same columns as the black
    // cells.
    line(page, {40, 377, 1, 24}, colors::white);
    text(page, {.at = {67, 371}, .caption = QStringLiteral("×"), .font = arial(-32, colors::red)});
    legendRow(page, 379, QStringLiteral("> Ukončit aplikaci"), 231, QStringLiteral("- umožní ukončení programu"));

    // This row copies the close button of conceptChrome, not one of the navigation bar, hence the
    // white "×" and its slightly different offset of 27 right and 7 up.
    blackCell(page, {41, 408});
    text(page, {.at = {68, 401}, .caption = QStringLiteral("×"), .font = arial(-32, colors::white)});
    legendRow(page, 411, QStringLiteral("> Konec fyzikálních pojmů"), 291,
              QStringLiteral("- uzavře fyzikální rovinu (okno s fyzikálními pojmy a podstatou)"));
}

void contentPathBox(Page& page)
{
    panel(page, {20, 466, 985, 55}, legendFill);
    nameBar(page, {20, 466, 145, 16}, QStringLiteral("OBSAHOVÁ CESTA "));
    // The fixed size allows two rows of 17 pixels. They end at y = 519, just inside the panel's
    // bottom at 521, so a third row would need a taller panel.
    text(page, {.at = {41, 485},
                .caption = QStringLiteral("sled témat (tlačítek) odpovídajících individuálnímu postupu uživatele v jednotlivých "
                                          "úrovních teorie programu. Další dělení je součástí výkladové části."),
                .font = arial(-15), .size = {950, 34}, .wordWrap = true});
}

void explanatoryPartBox(Page& page)
{
    panel(page, {20, 539, 985, 97}, legendFill);
    nameBar(page, {20, 539, 145, 16}, QStringLiteral("VÝKLADOVÁ ČÁST "));
    text(page, {.at = {41, 558},
                .caption = QStringLiteral("sekce určena k výkladu teorie. Teoretické poznatky jsou doplněny řadou aktivních "
                                          "odkazů a popisků:"),
                .font = arial(-15)});
    // A sample only: it looks and points like a link but leads nowhere.
    text(page, {.at = {41, 580}, .caption = QStringLiteral(" aktivní odkaz "), .font = arial(-15),
                .background = colors::activeLink, .size = {91, 17}, .autoSize = false, .cursor = Cursor::Hand});
    // Starts 6 pixels after the sample, which ends at 41 + 91 = 132. The sample below keeps the
    // same gap: 41 + 58 = 99, then 105.
    text(page, {.at = {138, 580},
                .caption = QStringLiteral("- červeně podbarvený text (tlačítko) umožňující skok do zmiňované sekce"),
                .font = italicArial()});
    // Unlike the sample link, this one does demonstrate its function: it carries a hint of its own
    // to show what a glossary word offers.
    text(page, {.at = {41, 604}, .caption = QStringLiteral(" popisek "), .font = arial(-15),
                .background = colors::glossary, .size = {58, 17}, .autoSize = false,
                .hint = QStringLiteral("> tohle je popisek"), .cursor = Cursor::Hand});
    text(page, {.at = {105, 604},
                .caption = QStringLiteral("- zeleně podbarvený text objasňující stručnou vysvětlivkou zmiňovaný termín"),
                .font = italicArial()});
}

} // namespace

// The title and the state of the back button are all that the two versions differ in; everything
// below is common, including the menu entry.
void controlsHelp(Page& page, const QString& title, bool welcome)
{
    // Shown from the intro page, the help cannot go back to it.
    contentChrome(page, {.back = welcome ? disabledButton() : ChromeButton{}});
    infoTitleBar(page, title);

    // The picture's size is stated twice, for the box and for the typesetting; keep the two equal
    // when the text grows.
    image(page, {.box = {20, 114, 700, 52}, .picture = typeset(uR"(
        Ovládání programu je jednoduché. Program nabízí interaktivní prostředí, jehož základem jsou
        tři části: *ovládací prvky*, *obsahová cesta* a *výkladová část*. Jejich vzhled a funkci
        popisují rámečky na této stránce.
    )", {.size = {700, 52}})});
    // Stands to the right of the legend, whose panel ends at x = 722, and stops at y = 443, close
    // to the panel's bottom edge.
    loadedImage(page, {744, 114, 260, 329}, QStringLiteral("data\\uvod004.jpg"));

    buttonLegend(page);
    contentPathBox(page);
    explanatoryPartBox(page);

    infoMenu(page, InfoEntry::Controls);
}

} // namespace veloran
