/*
 * Asks on page 808 for the path of the electron beam through a picture tube. Its constant table
 * has no lead-in, and its long answers carry their own wrapping values.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

// The first answer is right. Rows are about 80 px apart to hold three lines each. The rows at 345
// and 427 start above the picture's bottom edge, 120 + 336 = 456, so their widths are bounded by
// its left edge at 604: 123 + 477 = 600 and 123 + 475 = 598. The rows at 508 and 588 lie below the
// picture. Widening either of the first two by more than 4 px or so would run into it.
const Question question{
    .headingTop = 189,
    .heading = {461, 18},
    .text = u"Pokuste se podle obrázku stanovit cestu elektronového paprsku ve vakuové elektronkové obrazovce od jeho vzniku až k zániku:",
    .textHeight = 36,
    .answerX = 123,
    .rowTops = {345, 427, 508, 588},
    .answers = {{
        {.text = u"ELEKTRONOVÉ DĚLO › ELEKTRONOVÁ ČOČKA › ELEKTRONOVÁ OPTIKA › URYCHLOVACÍ ANODA › VYCHYLOVACÍ CÍVKY › STÍNÍCÍ MASKA › LUMINISCENČNÍ VRSTVA",
         .lookUp = 305,
         .wrapWidth = 477,
         .lines = 3,
         .markDrop = 21},
        {.text = u"ELEKTRONOVÉ DĚLO › ELEKTRONOVÁ OPTIKA › ELEKTRONOVÁ ČOČKA › VYCHYLOVACÍ CÍVKY › URYCHLOVACÍ ANODA › STÍNÍCÍ MASKA › LUMINISCENČNÍ VRSTVA",
         .hint = u"POZOR: uvědomte si funkci ELEKTRONOVÉ OPTIKY a ČOČKY a URYCHLOVACÍ ANODY a VYCHYLOVACÍ CÍVKY!",
         .lookUp = 305,
         .wrapWidth = 475,
         .lines = 3,
         .markDrop = 19},
        {.text = u"ELEKTRONOVÉ DĚLO › URYCHLOVACÍ ANODA › VYCHYLOVACÍ CÍVKY › ELEKTRONOVÁ ČOČKA › ELEKTRONOVÁ OPTIKA › LUMINISCENČNÍ VRSTVA › STÍNÍCÍ MASKA",
         .hint = u"NÁPOVĚDA: po vzniku jsou elektronové svazky vždy nejdříve soustředěny do KŘIŽIŠTĚ.",
         .lookUp = 305,
         .wrapWidth = 460,
         .lines = 3,
         .markDrop = 18},
        {.text = u"URYCHLOVACÍ ANODA › ELEKTRONOVÉ DĚLO › VYCHYLOVACÍ CÍVKY › ELEKTRONOVÁ ČOČKA › ELEKTRONOVÁ OPTIKA › STÍNÍCÍ MASKA › LUMINISCENČNÍ VRSTVA",
         .hint = u"NÁPOVĚDA: elektronový svazek je vždy nejdříve emitován ELEKTRONOVÝM DĚLEM.",
         .lookUp = 305,
         .wrapWidth = 460,
         .lines = 3,
         .markDrop = 18},
    }},
    .pictures = {
        // 36 px right of where the layout has it: the first two answers, set
        // in our wider face, need the room up to x = 600 to keep to three lines.
        {{604, 120, 366, 336}, u"data\\video075.bmp"},
    },
};

} // namespace

Form808::Form808(Program& program)
    : QuestionPage(808, program, question)
{
}

} // namespace veloran
