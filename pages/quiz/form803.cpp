/*
 * Asks on page 803 for the loudspeaker type in a picture, with all content in a constant table
 * given to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{R}eproduktory jsou elektroakustické měniče, které přeměňují elektrické signály na signály akustické. Podle
    principu (konstrukce) je dělíme na několik typů, z nichž každý se hodí pro jiné použití.
)";

// TLAKOVÝ is right and has no hint. The first three rows run beside the picture, so their text has
// 496 - 203 = 293 px before it would reach the picture; the row at 573 lies below its bottom edge
// at 530. UHLÍKOVÝ is a microphone, hence its look-up page 103.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 36},
    .headingTop = 229,
    .heading = {333, 16},
    .text = u"Z obrázku určete konstrukční typ reproduktoru:",
    .answerX = 203,
    .rowTops = {405, 461, 517, 573},
    .answers = {{
        {.text = u"TLAKOVÝ", .lookUp = 152},
        {.text = u"PIEZOELEKTRICKÝ",
         .hint = u"NÁPOVĚDA: podle konstrukce reproduktoru si uvědomte způsob vyzařování.",
         .lookUp = 153},
        {.text = u"UHLÍKOVÝ",
         .hint = u"je MIKROFON! NÁPOVĚDA: zaměřte se na typy reproduktorů a podle konstrukce si uvědomte způsob vyzařování.",
         .lookUp = 103},
        {.text = u"ELEKTRODYNAMICKÝ",
         .hint = u"NÁPOVĚDA: podle konstrukce reproduktoru si uvědomte způsob vyzařování.",
         .lookUp = 151},
    }},
    .pictures = {
        {{496, 200, 438, 330}, u"data\\audio047.bmp"},
    },
};

} // namespace

Form803::Form803(Program& program)
    : QuestionPage(803, program, question)
{
}

} // namespace veloran
