/*
 * Supplies question 801, about the optical effect in liquid-crystal displays, as a constant table
 * that the constructor hands to QuestionPage, adding no behaviour of its own.
 */
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

constexpr QStringView leadIn = uR"(
    \drop{K}apalné krystaly jsou součástí mnoha zobrazovacích prvků. Setkáme se s nimi u segmentových a maticových
    zobrazovačů, u displejů LCD i u projektorů LCD, které obraz vytvořený kapalnými krystaly promítají na velkou plochu.
)";

// POLARIZACE is the right answer and the one entry without a hint; it alone names a theory page,
// 501. The rows lie 56 px apart, and the first, at 437, starts 70 px below the picture's bottom
// edge at 192 + 175 = 367.
const Question question{
    .leadIn = leadIn,
    .leadInSize = {982, 35},
    .headingTop = 245,
    .heading = {482, 16},
    .text = u"Který fyzikální pojem popisuje jev, ke kterému dochází při průchodu světla zobrazovacími prvky z kapalných krystalů?",
    .textHeight = 36,
    .answerX = 187,
    .rowTops = {437, 493, 549, 605},
    .answers = {{
        {.text = u"IZOLACE - ovlivňování povahy světla ve smyslu jeho oddělení do jednotlivých spekter RGB",
         .hint = u"POZOR: IZOLACE představuje vzájemné oddělení např. elektrických vodičů apod.! NÁPOVĚDA: jde o optický jev."},
        {.text = u"POLARIZACE - ovlivňování povahy světla ve smyslu jeho změny orientace kmitání", .lookUp = 501},
        {.text = u"IONIZACE - vytváření kladného iontu oddělením jednoho, nebo více elektronů od elektricky neutrálního atomu",
         .hint = u"NÁPOVĚDA: bavíme se o určitém optickém jevu."},
        {.text = u"FRAGMENTACE - ovlivňování povahy světla ve smyslu jeho vlnové separace",
         .hint = u"POZOR: FRAGMENTACE představuje určitý druh členění např. dat! NÁPOVĚDA: jde o optický jev."},
    }},
    .pictures = {
        {{600, 192, 233, 175}, u"data\\fyzika001.jpg"},
    },
};

} // namespace

// The table has static storage duration, so it outlives the page even if the base class keeps a
// reference to it.
Form801::Form801(Program& program)
    : QuestionPage(801, program, question)
{
}

} // namespace veloran
