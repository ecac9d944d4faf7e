#include "pages/quiz/quiz_pages.h"

#include "pages/builders.h"
#include "pages/chrome.h"

namespace veloran {

// The evaluation page: it exists with the other pages, but nothing shows it.
Form890::Form890(Program& program)
    : Page(890, &program)
{
    contentChrome(*this);
    quizTitleBar(*this);
    text(*this, {.at = {20, 128}, .caption = QStringLiteral("VYHODNOCENÍ"), .font = arial(-15, colors::white, true),
                 .background = colors::logoBlue, .size = {482, 18}, .autoSize = false, .alignment = Alignment::Center});
}

} // namespace veloran
