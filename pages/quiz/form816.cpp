/*
 * Describes quiz page 816, on the quantity that characterises a capacitor, and passes it to
 * QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{K}ondenzátor je součástka tvořená vodivými elektrodami, které od sebe odděluje dielektrikum, tedy
    nevodivá vrstva.
)";

// The third answer, the one without a hint, is correct. The picture ends at y = 184 + 200 = 384,
// above the first answer row at 405, and the question text ends at x = 469, left of the picture at
// 520.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 35},
    .headingTop = 245,
    .heading = {449, 18},
    .text = u"Která fyzikální veličina je charakteristická pro KONDENZÁTOR?",
    .answerX = 243,
    .rowTops = {405, 461, 517, 573},
    .answers = {{
        {.text = u"Indukčnost L",
         .hint = u"POZOR: indukčnost L je fyzikální veličina charakteristická pro CÍVKU!",
         .lookUp = 502},
        {.text = u"Impendance Z", .hint = u"POZOR: impedance Z je odpor při střídavém napětí!"},
        {.text = u"Kapacita C", .lookUp = 520},
        {.text = u"Odpor R", .hint = u"POZOR: odpor R je fyzikální veličina charakteristická pro REZISTOR!"},
    }},
    .pictures = {
        {{520, 184, 238, 200}, u"data\\fyzika038.jpg"},
    },
};

} // namespace

Form816::Form816(Program& program)
    : QuestionPage(816, program, question)
{
}

} // namespace veloran
