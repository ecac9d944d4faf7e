/*
 * Describes quiz page 819, on telling the type of an electroacoustic transducer from a picture,
 * and passes it to QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{E}lektroakustické měniče přeměňují elektrické signály na signály akustické a naopak akustické signály
    na signály elektrické.
)";

// The first answer is correct; all four have a page to look up, so a right press works on each
// row. The picture spans y = 176 to 400, between the lead-in's end at 128 + 33 = 161 and the first
// row at 421.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 33},
    .headingTop = 269,
    .heading = {342, 18},
    .text = u"Z obrázku určete typ elektroakustického měniče:",
    .answerX = 243,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"ELEKTROMAGNETICKÝ", .lookUp = 505},
        {.text = u"ELEKTRODYNAMICKÝ", .hint = u"POZOR: uvědomte si princip ELEKTRODYNAMICKÉHO měniče!", .lookUp = 504},
        {.text = u"ELEKTROSTATICKÝ", .hint = u"POZOR: uvědomte si princip ELEKTROSTATICKÉHO měniče!", .lookUp = 506},
        {.text = u"PIEZOELEKTRICKÝ",
         .hint = u"POZOR: princip PIEZOELEKTRICKÉHO měniče je založen na deformaci krystalů s piezoelektrickými vlastnostmi!",
         .lookUp = 507},
    }},
    .pictures = {
        {{448, 176, 409, 224}, u"data\\fyzika009.bmp"},
    },
};

} // namespace

Form819::Form819(Program& program)
    : QuestionPage(819, program, question)
{
}

} // namespace veloran
