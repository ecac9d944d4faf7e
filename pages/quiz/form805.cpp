/*
 * Asks on page 805 for the compact disc type whose layers a picture shows, using a constant table
 * passed to QuestionPage.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{K}ompaktní disky nabízejí díky digitálnímu zpracování a optickému záznamu vysokou kvalitu a prakticky neomezenou
    životnost. Kromě přehrávání umožňují také záznam, a to jednorázový nebo opakovaný.
)";

// CD-RW is right and has no hint. Three answers each look up the page of their own disc type, 204
// to 206; CD-W names no page, and its hint explains the abbreviations R and RW instead.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {986, 35},
    .headingTop = 229,
    .heading = {333, 16},
    .text = u"Podle jednotlivých vrstev určete z obrázku typ kompaktního disku:",
    .textHeight = 36,
    .answerX = 203,
    .rowTops = {421, 477, 533, 589},
    .answers = {{
        {.text = u"CD-ROM", .hint = u"POZOR: uvědomte si strukturu CD-ROM!", .lookUp = 204},
        {.text = u"CD-R", .hint = u"POZOR: uvědomte si strukturu CD-R!", .lookUp = 205},
        {.text = u"CD-W", .hint = u"NÁPOVĚDA: vycházejte z termínů R = RECORDABLE; RW = REWRITABLE;"},
        {.text = u"CD-RW", .lookUp = 206},
    }},
    .pictures = {
        {{424, 216, 544, 236}, u"data\\audio080.bmp"},
    },
};

} // namespace

Form805::Form805(Program& program)
    : QuestionPage(805, program, question)
{
}

} // namespace veloran
