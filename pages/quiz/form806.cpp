/*
 * Asks on page 806 for the microphone type in a picture; the class only binds its constant table
 * to the page number.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{M}ikrofony jsou elektroakustické měniče, které přeměňují akustické signály na signály elektrické. Podle principu
    je dělíme na typy, které se liší citlivostí, kmitočtovou charakteristikou a dalšími vlastnostmi.
)";

// CÍVKOVÝ is right. The hints grade the errors: two call the principle entirely different and name
// the electrodynamic family, while ELEKTROMAGNETICKÝ is called similar in principle but different
// in construction. Each answer looks up a page of its own, so a wrong choice can be compared with
// the right one on page 104.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 38},
    .headingTop = 229,
    .heading = {310, 16},
    .text = u"Z obrázku určete konstrukční typ mikrofonu:",
    .answerX = 187,
    .rowTops = {405, 461, 517, 573},
    .answers = {{
        {.text = u"UHLÍKOVÝ",
         .hint = u"POZOR: UHLÍKOVÝ mikrofon je založen na zcela odlišném principu! NÁPOVĚDA: jde o ELEKTRODYNAMICKÝ mikrofon.",
         .lookUp = 103},
        {.text = u"ELEKTROMAGNETICKÝ",
         .hint = u"POZOR: ELEKTROMAGNETICKÝ mikrofon je principiálně obdobný, líší se však konstrukcí!",
         .lookUp = 108},
        {.text = u"CÍVKOVÝ", .lookUp = 104},
        {.text = u"ELEKTRETOVÝ",
         .hint = u"POZOR: ELEKTRETOVÝ mikrofon je založen na zcela odlišném principu! NÁPOVĚDA: jde o ELEKTRODYNAMICKÝ mikrofon.",
         .lookUp = 106},
    }},
    .pictures = {
        {{464, 200, 362, 281}, u"data\\audio012.bmp"},
    },
};

} // namespace

Form806::Form806(Program& program)
    : QuestionPage(806, program, question)
{
}

} // namespace veloran
