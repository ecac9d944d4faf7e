/*
 * Asks on page 811 for the definition of a loudspeaker's frequency response, with the constant
 * table passed on to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{R}eproduktory jsou elektroakustické měniče, které přeměňují
    elektrické signály na signály akustické.
)";

// The last answer is right: it describes a dependence, while the others define sensitivity,
// impedance and efficiency, as their hints say. It is also the longest and the only one with a
// wrap width, 707 px over two lines. The lead-in and heading are just 509 px wide, since the
// picture beside them starts at x = 600 and already at y = 128.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {509, 36},
    .headingTop = 229,
    .heading = {509, 18},
    .text = u"Vyberte definici pojmu KMITOČTOVÁ CHARAKTERISTIKA reproduktoru:",
    .answerX = 155,
    .rowTops = {413, 469, 525, 581},
    .answers = {{
        {.text = u"Průměrná velikost efektivního akustického tlaku v daném kmitočtovém pásmu v ose reproduktoru.",
         .hint = u"POZOR: definice CHARAKTERISTICKÉ CITLIVOSTI!",
         .lookUp = 150},
        {.text = u"Poměr střídavého napětí na svorkách reproduktoru k procházejícímu střídavému proudu.",
         .hint = u"POZOR: definice IMPEDANCE! NÁPOVĚDA: uvědomte si, že jde o závislost.",
         .lookUp = 150},
        {.text = u"Poměr vyzářeného akustického výkonu k elektrickému příkonu.",
         .hint = u"POZOR: definice ÚČINNOSTI! NÁPOVĚDA: uvědomte si, že jde o závislost.",
         .lookUp = 150},
        {.text = u"Závislost hladiny akustického tlaku v určitém bodě před reproduktorem na kmitočtu, při konstantním napětí na jeho svorkách.",
         .lookUp = 150,
         .wrapWidth = 707,
         .lines = 2},
    }},
    .pictures = {
        {{600, 128, 350, 202}, u"data\\audio086.jpg"},
    },
};

} // namespace

Form811::Form811(Program& program)
    : QuestionPage(811, program, question)
{
}

} // namespace veloran
