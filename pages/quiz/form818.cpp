/*
 * Describes quiz page 818, a question on storing electric charge without lead-in or pictures, and
 * passes it to QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

// The fourth answer is correct and the only one with a page to look up. The two-line question
// fills y = 273 to 309, well above the first row at 421.
const Question question{
    .headingTop = 245,
    .heading = {436, 18},
    .text = u"Který fyzikální pojem popisuje schopnost jímat, shromažďovat a akumulovat volný elektrický náboj?",
    .textHeight = 36,
    .answerX = 243,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"Elektrický výboj",
         .hint = u"POZOR: elektrický výboj je soubor jevů, které vznikají při průchodu el. proudu plynem!"},
        {.text = u"Elektrická vodivost",
         .hint = u"POZOR: elektrická vodivost je veličina vyjadřující schopnost vodiče vést el. proud!"},
        {.text = u"Elektrolytická disociace",
         .hint = u"POZOR: elektrolytická disociace je rozdělení molekuly na nosiče volného náboje!"},
        {.text = u"Elektrická kapacita", .lookUp = 520},
    }},
};

} // namespace

Form818::Form818(Program& program)
    : QuestionPage(818, program, question)
{
}

} // namespace veloran
