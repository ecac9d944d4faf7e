/*
 * Describes quiz page 817, on the quantity that characterises a coil, and passes it to
 * QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{C}ívka je součástka tvořená izolovaným vodičem, který je navinut do ploché spirály nebo do závitů
    v jedné či více vrstvách.
)";

// The answers are those of page 816 in the same order, but here the first one goes without a hint
// and is correct. The question text ends at x = 20 + 379 = 399, before the picture at 480.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 36},
    .headingTop = 245,
    .heading = {379, 18},
    .text = u"Která fyzikální veličina je charakteristická pro CÍVKU?",
    .answerX = 243,
    .rowTops = {405, 461, 517, 573},
    .answers = {{
        {.text = u"Indukčnost L", .lookUp = 502},
        {.text = u"Impendance Z", .hint = u"POZOR: impedance Z je odpor při střídavém napětí!"},
        {.text = u"Kapacita C",
         .hint = u"POZOR: kapacita C je fyzikální veličina charakteristická pro KONDENZÁTOR!",
         .lookUp = 520},
        {.text = u"Odpor R", .hint = u"POZOR: odpor R je fyzikální veličina charakteristická pro REZISTOR!"},
    }},
    .pictures = {
        {{480, 184, 200, 197}, u"data\\fyzika016.jpg"},
    },
};

} // namespace

Form817::Form817(Program& program)
    : QuestionPage(817, program, question)
{
}

} // namespace veloran
