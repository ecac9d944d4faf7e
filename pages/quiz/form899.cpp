/*
 * Lays out the dialog that praises a correct answer, with a drawn button whose click closes it;
 * unlocking the next button is left to the question page that showed the dialog.
 */
#include "pages/quiz/quiz_pages.h"

#include "pages/builders.h"
#include "pages/quiz/feedback_dialog.h"

namespace veloran {

// The correct-answer dialog.
Form899::Form899(Program& program)
    : Page(899, &program)
{
    const QString onward = QStringLiteral("> Dále");
    feedbackHeader(*this, QStringLiteral("SPRÁVNÁ ODPOVĚĎ"), colors::green, onward);

    text(*this, {.at = {150, 72}, .caption = QStringLiteral("Výborně! Vaše odpověď je správná."), .font = arial(-15)});
    // The line ends where the arrows begin.
    text(*this, {.at = {44, 89}, .caption = QStringLiteral("Pokračujte prosím stisknutím tlačítka DÁLE a volbou"),
                 .font = arial(-15), .size = {385 - 44, 18}, .autoSize = false});
    text(*this, {.at = {385, 89}, .caption = QString(12, QLatin1Char('>')), .font = arial(-15, colors::green, true)});

    // The button is put together from parts: a black plate from x = 217 to 274, a shape from 273
    // to 313 and a white strip where they meet.
    band(*this, {217, 141, 57, 25}, colors::black);
    text(*this, {.at = {226, 145}, .caption = QStringLiteral("DÁLE"), .font = arial(-15, colors::white, true)});
    shape(*this, {.box = {273, 141, 40, 25}});
    for (int x : {285, 295})
        text(*this, {.at = {x, 138}, .caption = QStringLiteral(">"), .font = arialBlack(-21, colors::green)});
    band(*this, {274, 141, 2, 25}, colors::white);

    feedbackEdges(*this);
    // One click area spans all the parts, 217 to 217 + 96 = 313, so the word and the arrows both
    // close the dialog.
    clickArea(*this, {.box = {217, 141, 96, 25}, .onClick = Action::close(), .hint = onward});
}

} // namespace veloran
