/*
 * Shows the list of literature as one typeset picture inside a scroll box. The constructor first
 * adds the chrome and title bar, then has the whole list typeset, wraps the result in an image and
 * hands that image to the scroll box, and finally adds the row of information buttons. The picture
 * is taller than the box, which is why it has to scroll. The size given to the typesetter and the
 * size of the image are written separately and have to agree.
 */
#include "pages/front/front_pages.h"

#include "drawing/text_picture.h"
#include "pages/chrome.h"
#include "pages/front/info_menu.h"

namespace veloran {

namespace {

// The numbered sources, one a line, in four groups: printed books, periodicals
// with standards and firms' materials, web sources, and a catalogue on CD-ROM.
std::shared_ptr<const TextPicture> sources()
{
    // The raw literal passes its backslashes, line breaks and indentation to typeset as they
    // stand. In this markup, asterisks enclose the group headings and underscores the titles, so
    // literal underscores and square brackets carry a backslash. Every source has \at{34} between
    // its number and its text; a new one needs the same to match. The numbers are typed by hand: a
    // book added after 25 means renumbering 26 to 44. A closing parenthesis directly followed by a
    // double quote would end the literal early.
    return typeset(uR"(
        *Knižní publikace*
        \[1\]\at{34}BALLOU, G. M. (ed.): _Handbook for Sound Engineers._ 3. vyd. Focal Press, Boston 2002.
        \[2\]\at{34}BENSON, K. B., WHITAKER, J. C. (ed.): _Television Engineering Handbook._ Přepracované vyd. McGraw-Hill, New York 1992.
        \[3\]\at{34}BERANEK, L. L.: _Acoustics._ McGraw-Hill, New York 1954.
        \[4\]\at{34}BORWICK, J. (ed.): _Loudspeaker and Headphone Handbook._ 3. vyd. Focal Press, Oxford 2001.
        \[5\]\at{34}EARGLE, J.: _The Microphone Book._ Focal Press, Boston 2001.
        \[6\]\at{34}FEYNMAN, R. P., LEIGHTON, R. B., SANDS, M.: _The Feynman Lectures on Physics, Vol. II._ Addison-Wesley, Reading 1964.
        \[7\]\at{34}HALLIDAY, D., RESNICK, R., WALKER, J.: _Fyzika. Vysokoškolská učebnice obecné fyziky._ VUTIUM, Brno; Prometheus, Praha 2000.
        \[8\]\at{34}HECHT, E.: _Optics._ 4. vyd. Addison-Wesley, San Francisco 2002.
        \[9\]\at{34}HOLST, G. C.: _CCD Arrays, Cameras, and Displays._ 2. vyd. SPIE Optical Engineering Press, Bellingham 1998.
        \[10\]\at{34}HOROWITZ, P., HILL, W.: _The Art of Electronics._ 2. vyd. Cambridge University Press, Cambridge 1989.
        \[11\]\at{34}JACK, K.: _Video Demystified: A Handbook for the Digital Engineer._ 3. vyd. LLH Technology Publishing, Eagle Rock 2001.
        \[12\]\at{34}KELLER, P. A.: _The Cathode-Ray Tube: Technology, History, and Applications._ Palisades Press, New York 1991.
        \[13\]\at{34}KINSLER, L. E., FREY, A. R., COPPENS, A. B., SANDERS, J. V.: _Fundamentals of Acoustics._ 4. vyd. Wiley, New York 2000.
        \[14\]\at{34}MEE, C. D., DANIEL, E. D. (ed.): _Magnetic Recording Technology._ 2. vyd. McGraw-Hill, New York 1996.
        \[15\]\at{34}MERHAUT, J.: _Theory of Electroacoustics._ McGraw-Hill, New York 1981.
        \[16\]\at{34}OLSON, H. F.: _Acoustical Engineering._ Van Nostrand, Princeton 1957.
        \[17\]\at{34}POHLMANN, K. C.: _Principles of Digital Audio._ 4. vyd. McGraw-Hill, New York 2000.
        \[18\]\at{34}POHLMANN, K. C.: _The Compact Disc Handbook._ 2. vyd. A-R Editions, Madison 1992.
        \[19\]\at{34}POYNTON, C.: _Digital Video and HDTV: Algorithms and Interfaces._ Morgan Kaufmann, San Francisco 2003.
        \[20\]\at{34}PURCELL, E. M.: _Electricity and Magnetism._ Berkeley Physics Course, Vol. 2. McGraw-Hill, New York 1965.
        \[21\]\at{34}SEDLÁK, B., ŠTOLL, I.: _Elektřina a magnetismus._ Academia, Praha 1993.
        \[22\]\at{34}SHERR, S.: _Electronic Displays._ 2. vyd. Wiley, New York 1993.
        \[23\]\at{34}SZE, S. M.: _Physics of Semiconductor Devices._ 2. vyd. Wiley, New York 1981.
        \[24\]\at{34}WATKINSON, J.: _The Art of Digital Audio._ 3. vyd. Focal Press, Oxford 2001.
        \[25\]\at{34}YEH, P., GU, C.: _Optics of Liquid Crystal Displays._ Wiley, New York 1999.
        *Časopisy, normy a firemní materiály*
        \[26\]\at{34}BOYLE, W. S., SMITH, G. E.: Charge Coupled Semiconductor Devices. _Bell System Technical Journal,_ 49, 1970, s. 587–593.
        \[27\]\at{34}HEILMEIER, G. H. a kol.: Dynamic Scattering: A New Electrooptic Effect in Certain Classes of Nematic Liquid Crystals. _Proc. IEEE,_ 56, 1968.
        \[28\]\at{34}HORNBECK, L. J.: Digital Light Processing for High-Brightness, High-Resolution Applications. _Proc. SPIE,_ 3013, 1997.
        \[29\]\at{34}SCHADT, M., HELFRICH, W.: Voltage-Dependent Optical Activity of a Twisted Nematic Liquid Crystal. _Applied Physics Letters,_ 18, 1971.
        \[30\]\at{34}SMALL, R. H.: Closed-Box Loudspeaker Systems, Part I: Analysis. _Journal of the Audio Engineering Society,_ 20, 1972.
        \[31\]\at{34}THIELE, A. N.: Loudspeakers in Vented Boxes, Parts I and II. _Journal of the Audio Engineering Society,_ 19, 1971.
        \[32\]\at{34}IEC 60268-4: _Sound System Equipment – Part 4: Microphones._ International Electrotechnical Commission, Ženeva.
        \[33\]\at{34}IEC 60268-5: _Sound System Equipment – Part 5: Loudspeakers._ International Electrotechnical Commission, Ženeva.
        \[34\]\at{34}IEC 60908: _Audio Recording – Compact Disc Digital Audio System._ 2. vyd. International Electrotechnical Commission, Ženeva 1999.
        \[35\]\at{34}ITU-R BT.601: _Studio Encoding Parameters of Digital Television for Standard 4:3 and Wide-Screen 16:9 Aspect Ratios._ ITU, Ženeva.
        \[36\]\at{34}ITU-R BT.709: _Parameter Values for the HDTV Standards for Production and International Programme Exchange._ ITU, Ženeva.
        \[37\]\at{34}SHURE INC.: _Microphone Techniques for Recording._ Výukový materiál firmy Shure, Niles (Illinois, USA).
        *Internetové zdroje*
        \[38\]\at{34}_HyperPhysics._ Georgia State University, Atlanta \[online\]. Dostupné z: http://hyperphysics.phy-astr.gsu.edu/
        \[39\]\at{34}_Microphone._ Wikipedia, the free encyclopedia \[online\]. Dostupné z: http://en.wikipedia.org/wiki/Microphone
        \[40\]\at{34}_Loudspeaker._ Wikipedia, the free encyclopedia \[online\]. Dostupné z: http://en.wikipedia.org/wiki/Loudspeaker
        \[41\]\at{34}_Cathode ray tube._ Wikipedia, the free encyclopedia \[online\]. Dostupné z: http://en.wikipedia.org/wiki/Cathode\_ray\_tube
        \[42\]\at{34}_Liquid crystal display._ Wikipedia, the free encyclopedia \[online\]. Dostupné z: http://en.wikipedia.org/wiki/Liquid\_crystal\_display
        \[43\]\at{34}_Plasma display._ Wikipedia, the free encyclopedia \[online\]. Dostupné z: http://en.wikipedia.org/wiki/Plasma\_display
        *Katalog na CD-ROM*
        \[44\]\at{34}RS COMPONENTS: _Katalog elektronických součástek a příslušenství_ (CD-ROM). RS Components Ltd., Corby (Velká Británie).
    )", {.size = {952, 772}});
}

} // namespace

// The list of sources, in the program's one scroll box.
Form006::Form006(Program& program)
    : Page(6, &program)
{
    contentChrome(*this);
    infoTitleBar(*this, QStringLiteral("LITERATURA"));

    // The box covers y = 106 to 638 and so ends above the information buttons, whose cells start
    // at y = 673. It is kept as a reference because the picture is added to it and not to the
    // page.
    ScrollBox& box = scrollBox(*this, {20, 106, 984, 532});
    // The image is built up through a unique_ptr and handed over at the end, so everything that
    // needs the pointer has to happen before the move.
    auto list = std::make_unique<Image>();
    // The position is an inset within the scroll box; as a page position, (6, 6) would lie outside
    // the box, which starts at (20, 106). With the inset the picture reaches 6 + 772 = 778 pixels
    // down, against a box height of 532, and 6 + 952 = 958 across, within the width of 984. If the
    // list grows, change the height here and in sources() together.
    list->box = QRect(6, 6, 952, 772);
    // Set before the picture is assigned, so the image already has the flag when its content
    // arrives.
    list->autoSize = true;
    list->assign(sources());
    // The move gives up ownership and leaves list null; it must not be used below this line.
    addChild(box, std::move(list));

    // Naming this page's own entry greys its button, so the page does not offer to open itself.
    infoMenu(*this, InfoEntry::Literature);
}

} // namespace veloran
