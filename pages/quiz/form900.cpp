#include "pages/quiz/quiz_pages.h"

#include "pages/builders.h"
#include "pages/quiz/feedback_dialog.h"

namespace veloran {

// The wrong-answer dialog. Each wrong answer writes its own hint into the
// message label before showing it, so the stored caption is never seen.
Form900::Form900(Program& program)
    : Page(900, &program)
{
    const QString backToQuestion = QStringLiteral("> Zpět na otázku");
    feedbackHeader(*this, QStringLiteral("NESPRÁVNÁ ODPOVĚĎ"), colors::red, backToQuestion);

    message_ = &text(*this, {.at = {18, 72}, .caption = QStringLiteral("Label1"), .font = arial(-15), .size = {486, 49},
                             .autoSize = false, .alignment = Alignment::Center, .wordWrap = true,
                             .name = QStringLiteral("LMessage")});

    shape(*this, {.box = {209, 141, 40, 25}});
    for (int x : {220, 230})
        text(*this, {.at = {x, 138}, .caption = QStringLiteral("<"), .font = arialBlack(-21, colors::green)});
    band(*this, {248, 141, 67, 25}, colors::black);
    text(*this, {.at = {257, 145}, .caption = QStringLiteral("ZNOVU"), .font = arial(-15, colors::white, true)});
    band(*this, {246, 141, 2, 25}, colors::white);

    feedbackEdges(*this);
    clickArea(*this, {.box = {209, 141, 106, 25}, .onClick = Action::close(), .hint = backToQuestion});
}

} // namespace veloran
