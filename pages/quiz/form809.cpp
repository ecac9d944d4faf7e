/*
 * Asks on page 809 for the display element in a picture; the constructor hands its constant table
 * to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{Z}obrazovací prvky jsou elektrooptické měniče, které přeměňují elektrické signály na signály optické, tedy
    na obraz, který vnímáme zrakem.
)";

// PLASMOVÝ is right. The three wrong answers share one hint, about discharges in gas, written out
// three times, so a change of wording has to be made in each. Their look-up pages differ, each
// leading to the type that was chosen.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 34},
    .headingTop = 229,
    .heading = {356, 18},
    .text = u"Podle obrázku určete název zobrazovacího prvku:",
    .answerX = 259,
    .rowTops = {413, 469, 525, 581},
    .answers = {{
        {.text = u"PLASMOVÝ", .lookUp = 311},
        {.text = u"ELEKTRONKOVÝ",
         .hint = u"NÁPOVĚDA: námi hledaný prvek je založen na výbojích v plynu.",
         .lookUp = 305},
        {.text = u"SEGMENTOVÝ", .hint = u"NÁPOVĚDA: námi hledaný prvek je založen na výbojích v plynu.", .lookUp = 303},
        {.text = u"LCD", .hint = u"NÁPOVĚDA: námi hledaný prvek je založen na výbojích v plynu.", .lookUp = 309},
    }},
    .pictures = {
        {{504, 184, 310, 236}, u"data\\video042.bmp"},
    },
};

} // namespace

Form809::Form809(Program& program)
    : QuestionPage(809, program, question)
{
}

} // namespace veloran
