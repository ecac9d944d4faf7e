/*
 * Asks on page 802 which molecular arrangements two pictures show; the constructor passes the
 * number and the constant table to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{K}apalné krystaly jsou součástí mnoha zobrazovacích prvků. Jejich tyčovité molekuly mají tu vlastnost, že
    v elektrickém poli mění své uspořádání a natočení, a tím i to, jak kapalným krystalem prochází světlo.
)";

// Captions belong to pictures by position, not by list order: a) at y = 232 stands beside the
// second picture, which spans 216 to 301, and b) at 360 beside the first, 344 to 429. Exchanging
// the two files alone would make the third answer right instead of the last, and its hint about a
// wrong pairing would then be false.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 38},
    .headingTop = 237,
    .heading = {480, 16},
    .text = u"Jaké dva základní typy uspořádání mohou zaujímat tyčovité molekuly kapalného krystalu podle obrázku a) a b)?",
    .textHeight = 36,
    .answerX = 227,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"a) ANOMÁLNÍ; b) NOMINÁLNÍ;", .hint = u"NÁPOVĚDA: zaměřte se na NEMATICKÉ a SMEKTICKÉ uspořádání."},
        {.text = u"a) UNIPOLÁRNÍ; b) BIPOLÁRNÍ;",
         .hint = u"POZOR: druh polovodičové součástky TRANZISTOR! NÁPOVĚDA: jde o uspořádání."},
        {.text = u"a) SMEKTICKÉ; b) NEMATICKÉ;",
         .hint = u"POZOR: nesprávné přiřazení! NÁPOVĚDA: SMEKTICKÉ = rovnoběžné; NEMATICKÉ = nepravidelné;",
         .lookUp = 501},
        {.text = u"a) NEMATICKÉ; b) SMEKTICKÉ;", .lookUp = 501},
    }},
    .pictures = {
        {{672, 344, 187, 85}, u"data\\fyzika002.bmp"},
        {{672, 216, 187, 85}, u"data\\fyzika003.bmp"},
    },
    .captions = {
        {{584, 232}, u"obrázek a)"},
        {{584, 360}, u"obrázek b)"},
    },
    .nextHint = u"> Další otázka",
};

} // namespace

Form802::Form802(Program& program)
    : QuestionPage(802, program, question)
{
}

} // namespace veloran
