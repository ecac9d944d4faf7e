/*
 * Asks on page 807 which ability a CCD sensor relies on, with texts and layout in a constant table
 * passed to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{S}nímací prvky videotechniky převádějí obraz snímané scény na elektrické signály. Dnes se používá výhradně
    polovodičový prvek CCD, který je spolehlivější než dříve používané snímací elektronky.
)";

// The second and fourth answers differ only in the closing words about moving the charges, and
// that makes the second one right; shortening it would leave two equal answers. The first and
// fourth describe the VIDIKON and PLUMBIKON tubes and look up their pages, 351 and 352. The third
// fits no sensor named here and has no look-up page.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 37},
    .headingTop = 229,
    .heading = {530, 18},
    .text = u"Jaké schopnosti využívá prvek CCD jakož to převodník světelných signálů na signály elektrické?",
    .textHeight = 36,
    .answerX = 179,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"Měnit elektrickou vodivost v závislosti na jeho osvětlení.",
         .hint = u"POZOR: této schopnosti využívá snímací elektronkový prvek typu VIDIKON!",
         .lookUp = 351},
        {.text = u"Uvolňovat volné páry elektrických nábojů v závislosti na jeho osvětlení a přesouvat je.",
         .lookUp = 353},
        {.text = u"Vytvářet odlišné hladiny absorpce polarizačními filtry. ",
         .hint = u"NÁPOVĚDA: jde o prvek závislý na míře osvětlení."},
        {.text = u"Uvolňovat volné páry elektrických nábojů v závislosti na jeho osvětlení.",
         .hint = u"POZOR: této schopnosti využívá snímací elektronkový prvek typu PLUMBIKON!",
         .lookUp = 352},
    }},
    .pictures = {
        {{648, 184, 320, 240}, u"data\\video068.jpg"},
    },
};

} // namespace

Form807::Form807(Program& program)
    : QuestionPage(807, program, question)
{
}

} // namespace veloran
