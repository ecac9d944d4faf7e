/*
 * Lays out the introduction: a typeset text beside a photograph, a wider text below them, and the
 * info menu. Since the texts are pictures, the one link on the page is a separate label placed
 * over the lower one and bound to its action by hand.
 */
#include "pages/front/front_pages.h"

#include "drawing/text_picture.h"
#include "pages/chrome.h"
#include "pages/front/info_menu.h"

namespace veloran {

// The introduction: why audio and video technology, and what the course asks.
Form004::Form004(Program& program)
    : Page(4, &program)
{
    // No deviations: all chrome buttons are enabled and keep their standard actions.
    contentChrome(*this);
    infoTitleBar(*this, QStringLiteral("ÚVOD"));

    // Ends at x = 534, 20 pixels before the photograph. The photograph reaches down to y = 439, so
    // the lower text can use the full width from 464.
    image(*this, {.box = {20, 151, 514, 249}, .picture = typeset(uR"(
        \drop{E}lektrotechnika se během minulého století stala nedílnou
        součástí našeho každodenního života. Obklopuje nás doma, ve škole,
        v práci i na ulici, a tak si ani neuvědomujeme, kolik elektrických
        přístrojů denně používáme a jak složité děje se v nich odehrávají.

        Tento program se omezuje na jedno z jejích nejmladších spotřebních
        odvětví – na *audio- a videotechniku*. Tu zná každý z nás: z poslechu
        hudby z kompaktních disků, ze sledování filmů v domácím kině nebo
        z natáčení vlastního videa. O principech, na kterých tato zařízení
        pracují, však přemýšlí jen málokdo.

        Proč reproduktor hraje, jak mikrofon „slyší“ a jak vzniká obraz na
        stínítku obrazovky nebo na displeji? Odpovědi na tyto otázky vedou
        přes technologii jednotlivých zařízení až k fyzice, která za vším stojí.
    )", {.size = {514, 249}})});
    loadedImage(*this, {554, 114, 450, 325}, QStringLiteral("data\\uvod006.jpg"));

    image(*this, {.box = {20, 464, 986, 116}, .picture = typeset(uR"(
        Zvídavého uživatele přitom může napadnout celá řada otázek: _Jaké druhy mikrofonů existují a k čemu se který hodí? Je lepší_
        _kazeta, nebo CD? Na čem závisí zvuk reproduktoru? Proč jsou některé obrazovky ploché a jiné zakřivené? Jak pracuje obrazovka_
        _a k čemu slouží její vychylovací cívky? Co je to vlastně cívka? A polarizuje displej z kapalných krystalů světlo?_

        Odpověď na takové otázky vyžaduje porozumění technologicko-fyzikálnímu pojetí audio- a videotechniky: tomu, jak jsou
        jednotlivá zařízení postavena, proč pracují právě tak a jaké fyzikální jevy využívají. Přiblížit toto pojetí žákům,
        studentům i všem zájemcům je cílem této práce.
    )", {.size = {986, 116}})});
    // A copy of the body size with the italic flag set, to make the link stand out from the text.
    FontSpec link = arial(-15);
    link.italic = true;
    // The lower text's picture ends at y = 580 and this label starts at 576, so it overlaps the
    // last four rows. It has to be added after the picture, and its white background covers what
    // lies beneath.
    Label& author = text(*this, {.at = {956, 576}, .caption = QStringLiteral("autor"), .font = link,
                                 .background = colors::white, .size = {33, 17}, .autoSize = false, .cursor = Cursor::Hand});
    // The label itself takes the click; no separate click area is laid over it as with the chrome
    // buttons.
    bindClick(author, Action::show(5));

    infoMenu(*this, InfoEntry::Introduction);
}

} // namespace veloran
