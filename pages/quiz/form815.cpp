/*
 * Describes quiz page 815, which asks for the names of four component symbols, and passes it to
 * QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

// The question needs two lines, hence 36 px: it runs from y = 229 + 18 + 10 = 257 to 293. Pictures
// and captions are separate lists paired only by their positions, so moving a symbol to another
// letter means changing the letters in the answers too. The second answer is correct.
const Question question{
    .headingTop = 229,
    .heading = {462, 18},
    .text = u"Přiřaďte podle obrázku a), b), c), d) odpovídající typy jednotlivých grafických značek elektronických součástek:",
    .textHeight = 36,
    .answerX = 155,
    .rowTops = {413, 469, 525, 581},
    .answers = {{
        {.text = u"a) CÍVKA; b) KONDENZÁTOR; c) DIODA; d) FOTODIODA;",
         .hint = u"NÁPOVĚDA: pozor na záměnu grafické značky CÍVKY a KONDENZÁTORU."},
        {.text = u"a) KONDENZÁTOR; b) CÍVKA; c) DIODA; d) DIODA LED;"},
        {.text = u"a) KONDENZÁTOR; b) CÍVKA; c) FOTODIODA; d) DIODA LED;",
         .hint = u"NÁPOVĚDA: pozor na záměnu grafické značky FOTODIODY."},
        {.text = u"a) FOTODIODA; b) DIODA; c) CÍVKA; d) KONDENZÁTOR;",
         .hint = u"POZOR: špatná přiřazení všech grafických značek elektronických součástek!"},
    }},
    .pictures = {
        {{744, 144, 75, 31}, u"data\\fyzika033.bmp"},
        {{744, 208, 75, 30}, u"data\\fyzika018.bmp"},
        {{744, 280, 128, 37}, u"data\\fyzika023.bmp"},
        {{744, 344, 125, 57}, u"data\\fyzika026.bmp"},
    },
    .captions = {
        {{656, 152}, u"obrázek a)"},
        {{656, 216}, u"obrázek b)"},
        {{656, 288}, u"obrázek c)"},
        {{656, 368}, u"obrázek d)"},
    },
};

} // namespace

Form815::Form815(Program& program)
    : QuestionPage(815, program, question)
{
}

} // namespace veloran
