/*
 * Asks on page 810 to match three picture tube types to pictures a), b) and c), from a constant
 * table given to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{E}lektronkové obrazovky dosáhly během svého vývoje nejvyšší kvality. Největšími změnami prošlo umístění
    elektronových děl, tvar stínící masky a uspořádání luminiscenční vrstvy.
)";

// The second answer is right. The list order of the pictures is not their order on the page: by
// height, the third entry, at y = 320, is picture b), and the second, at 448, is c). Each caption
// starts 11 or 12 px above its picture's bottom edge, as 288 against 192 + 107 = 299, so the two
// must move together.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 36},
    .headingTop = 229,
    .heading = {436, 18},
    .text = u"Přiřaďte podle obrázku a), b), c) odpovídající typy jednotlivých elektronkových obrazovek:",
    .textHeight = 36,
    .answerX = 139,
    .rowTops = {413, 469, 525, 581},
    .answers = {{
        {.text = u"a) DELTA; b) IN LINE; c) TRINITRON;",
         .hint = u"POZOR: uvědomte si tvar a jednotlivé uspořádání IN LINE a TRINITRON!",
         .lookUp = 305},
        {.text = u"a) DELTA; b) TRINITRON; c) IN LINE;", .lookUp = 305},
        {.text = u"a) IN LINE; b) DELTA; c) TRINITRON;",
         .hint = u"POZOR: uvědomte si tvar a jednotlivé uspořádání všech prvků!",
         .lookUp = 305},
        {.text = u"a) VIDIKON; b) PLUMBIKON; c) CCD;",
         .hint = u"POZOR: jde o SNÍMACÍ PRVKY! NÁPOVĚDA: ujasněte si jednotlivé odvětví video techniky.",
         .lookUp = 350},
    }},
    .pictures = {
        {{544, 192, 438, 107}, u"data\\video027.bmp"},
        {{544, 448, 438, 108}, u"data\\video028.bmp"},
        {{544, 320, 438, 108}, u"data\\video031.bmp"},
    },
    .captions = {
        {{544, 288}, u"obrázek a)"},
        {{544, 416}, u"obrázek b)"},
        {{544, 544}, u"obrázek c)"},
    },
};

} // namespace

Form810::Form810(Program& program)
    : QuestionPage(810, program, question)
{
}

} // namespace veloran
