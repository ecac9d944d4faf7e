/*
 * Supplies the wording, layout and feedback of quiz page 813, a question about how the diode in a
 * circuit picture is biased, for QuestionPage to build.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{D}ioda je součástka, se kterou se setkáme v mnoha oborech. Její charakteristickou vlastností je jednosměrná
    vodivost, kterou jí dává přechod PN.
)";

// Only the first answer has no hint, and that alone marks it correct; giving it one would turn it
// into a wrong answer. The question text is as wide as the heading, so it ends at x = 20 + 302 =
// 322, clear of the picture that starts at 384.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 37},
    .headingTop = 245,
    .heading = {302, 18},
    .text = u"Určete podle obrázku stav zapojené diody:",
    .answerX = 155,
    .rowTops = {429, 485, 541, 597},
    .answers = {{
        {.text = u"Přechod PN je polarizován v propustném směru - diodou prochází proud", .lookUp = 510},
        {.text = u"Přechod PN je polarizován v závěrném směru - diodou neprochází až na nepatrný zbytkový proud žádný proud",
         .hint = u"NÁPOVĚDA: uvědomte si stav diody (přechodu PN), kdybychom zaměnili polaritu zdroje.",
         .lookUp = 510},
        {.text = u"Přechod PN není polarizován - diodou neprochází žádný proud",
         .hint = u"POZOR: je-li přechod PN diody připojen ke zdroji el. napětí, dochází u něj k polarizaci!",
         .lookUp = 510},
        {.text = u"Přechod PN je polarizován ve střídavém směru - diodou prochází proud střídavě",
         .hint = u"POZOR: v obvodu s diodou je použit SS zdroj napětí!",
         .lookUp = 510},
    }},
    .pictures = {
        {{384, 192, 237, 188}, u"data\\fyzika024.bmp"},
    },
};

} // namespace

Form813::Form813(Program& program)
    : QuestionPage(813, program, question)
{
}

} // namespace veloran
