/*
 * Asks on page 812 for the definition of microphone sensitivity; the constructor only joins the
 * number to its constant table.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{M}ikrofony jsou elektroakustické měniče, které přeměňují
    akustické signály na signály elektrické.
)";

// The last answer is right because sensitivity is a ratio of voltage to pressure. The hints of the
// other three stress this, the reverse of page 811, where the right answer is a dependence. Rows
// begin at 429, which is 44 px below the picture's bottom edge at 128 + 257 = 385, so answers can
// use the full width.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {509, 36},
    .headingTop = 245,
    .heading = {319, 18},
    .text = u"Vyberte definici pojmu CITLIVOST mikrofonu:",
    .answerX = 155,
    .rowTops = {429, 485, 541, 597},
    .answers = {{
        {.text = u"Závislost výstupního napětí mikrofonu na kmitočtu, při neměnném akustickém tlaku.",
         .hint = u"POZOR: definice KMITOČTOVÉ CHARAKTERISTIKY! NÁPOVĚDA: uvědomte si, že jde o poměr.",
         .lookUp = 102},
        {.text = u"Závislost citlivosti mikrofonu na úhlu, který svírá akustická osa mikrofonu s osu akustického zdroje.",
         .hint = u"POZOR: definice SMĚROVÉ CHARAKTERISTIKY! NÁPOVĚDA: uvědomte si, že jde o poměr.",
         .lookUp = 102},
        {.text = u"Impedance mikrofonu změřená na jeho výstupních svorkách.",
         .hint = u"POZOR: definice IMPEDANCE! NÁPOVĚDA: uvědomte si, že jde o poměr.",
         .lookUp = 102},
        {.text = u"Poměr výstupního napětí mikrofonu a akustického tlaku, který toto napětí vybudil.", .lookUp = 102},
    }},
    .pictures = {
        {{592, 128, 324, 257}, u"data\\audio042.jpg"},
    },
};

} // namespace

Form812::Form812(Program& program)
    : QuestionPage(812, program, question)
{
}

} // namespace veloran
