/*
 * Describes quiz page 814, on what an LED gives off when current flows, and passes it to
 * QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

// The photo beside it starts at x = 472, so the lines stop short of it.
constexpr QStringView leadIn = uR"(
    \drop{D}iod existuje celá řada druhů, které se od sebe
    liší konstrukcí i použitím.
)";

// The second answer is the correct one, as it alone carries no hint. The fourth leaves lookUp at
// 0, so no right press is bound to it, while the others lead to 512, 511 and 513. The question
// text ends at x = 20 + 359 = 379, left of the photo.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 36},
    .headingTop = 245,
    .heading = {359, 18},
    .text = u"Čím se vyznačuje při průchodu proudu dioda LED?",
    .answerX = 155,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"Emitujícím laserovým zářením",
         .hint = u"POZOR: tímto se vyznačuje LASEROVÁ DIODA! NÁPOVĚDA: LED = Light Emitting Diode",
         .lookUp = 512},
        {.text = u"Emitujícím světelným zářením", .lookUp = 511},
        {.text = u"Společně s osvitem světelných paprsků k zvětšení zbytkového proudu",
         .hint = u"POZOR: tímto se vyznačuje FOTODIODA! NÁPOVĚDA: LED = Light Emitting Diode",
         .lookUp = 513},
        {.text = u"Společně s osvitem světelných paprsků emitujícím laserovým zářením",
         .hint = u"NÁPOVĚDA: LED = Light Emitting Diode"},
    }},
    .pictures = {
        {{472, 128, 389, 269}, u"data\\fyzika029.jpg"},
    },
};

} // namespace

Form814::Form814(Program& program)
    : QuestionPage(814, program, question)
{
}

} // namespace veloran
