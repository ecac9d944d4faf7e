/*
 * Asks on page 804 to match sound carriers to recording methods; the constructor gives the
 * constant table to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{Z}vukové nosiče uchovávají zaznamenaný zvuk. Při přehrávání se záznam z nosiče sejme a zvuk se z něj
    tak opět získá.
)";

// Each answer lists carriers in the order in which the question names the methods, so reordering
// the methods means rewriting answers and hints. The second answer is right. The first swaps the
// last two carriers, the third swaps the first and third, and the fourth has none in place, which
// is just what their hints say. All four look up page 200.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 37},
    .headingTop = 229,
    .heading = {540, 16},
    .text = u"Přiřaďte odpovídající pořadí zvukových nosičů podle následujícího způsobu záznamu: MECHANICKÝ; MAGNETICKÝ; MAGNETO-OPTICKÝ; OPTICKÝ;",
    .textHeight = 36,
    .answerX = 187,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"GRAMOFONOVÉ DESKY; MAGNETOFONOVÉ PÁSKY; KOMPAKTNÍ DISKY; MINIDISKY;",
         .hint = u"NÁPOVĚDA: pozor na záměnu MAGNETO-OPTICKÉHO a OPTICKÉHO zvukového nosiče.",
         .lookUp = 200},
        {.text = u"GRAMOFONOVÉ DESKY; MAGNETOFONOVÉ PÁSKY; MINIDISKY; KOMPAKTNÍ DISKY;", .lookUp = 200},
        {.text = u"MINIDISKY; MAGNETOFONOVÉ PÁSKY; GRAMOFONOVÉ DESKY; KOMPAKTNÍ DISKY;",
         .hint = u"NÁPOVĚDA: pozor na záměnu MECHANICKÉHO a MAGNETO-OPTICKÉHO zvukového nosiče.",
         .lookUp = 200},
        {.text = u"MAGNETOFONOVÉ PÁSKY; MINIDISKY; KOMPAKTNÍ DISKY; GRAMOFONOVÉ DESKY;",
         .hint = u"POZOR: ani náznak jediného správného přiřazení! NÁPOVĚDA: MECHANICKÝ = GRAMOFONOVÉ DESKY",
         .lookUp = 200},
    }},
    .pictures = {
        {{632, 160, 300, 214}, u"data\\audio002.jpg"},
    },
};

} // namespace

Form804::Form804(Program& program)
    : QuestionPage(804, program, question)
{
}

} // namespace veloran
