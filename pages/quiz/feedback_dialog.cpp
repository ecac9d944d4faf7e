#include "pages/quiz/feedback_dialog.h"

#include "pages/builders.h"

namespace veloran {

void feedbackHeader(Page& dialog, const QString& caption, QColor strip, const QString& closeHint)
{
    // The strip is a little wider than the dialog; its right end is cut off.
    text(dialog, {.at = {0, 15}, .caption = caption, .font = arial(-15, colors::white, true), .background = strip,
                  .size = {532, 18}, .autoSize = false, .alignment = Alignment::Center});
    text(dialog, {.at = {506, 8}, .caption = QStringLiteral("×"), .font = arial(-27, colors::white)});
    clickArea(dialog, {.box = {502, 15, 22, 18}, .onClick = Action::close(), .hint = closeHint});
}

void feedbackEdges(Page& dialog)
{
    line(dialog, {0, 0, 524, 1}, colors::border);
    line(dialog, {0, 192, 524, 1}, colors::border);
    line(dialog, {0, 0, 1, 193}, colors::border);
    line(dialog, {523, 0, 1, 193}, colors::border);
}

} // namespace veloran
