/*
 * Builds the question pages from their Question data and gives their labels the quiz behaviour. A
 * click on an answer opens the dialog for a correct or a wrong answer; the first unlocks the next
 * button, the second adds to the count reached through the start page. The next button closes the
 * page and asks the start page for the following question, so a question page knows nothing of the
 * order.
 */
#include "pages/quiz/question_page.h"

#include "app/page_numbers.h"
#include "app/program.h"
#include "drawing/artwork.h"
#include "drawing/text_picture.h"
#include "pages/builders.h"
#include "pages/chrome.h"
#include "pages/quiz/quiz_pages.h"

namespace veloran {

namespace {

const FontSpec answerFont = arial(-15, colors::windowText, true);

Action correctAnswer()
{
    return Action::custom(QStringLiteral("correct answer"), [](Page& page, MouseButton) {
        page.program().showModal(899);
        // The button unlocks only once the dialog has been closed. The cast holds because this
        // action is bound only to the answer labels of a QuestionPage.
        page.setEnabled(static_cast<QuestionPage&>(page).nextButton(), true);
    });
}

// The count changes only once the dialog has been closed.
Action wrongAnswer(const QString& hint)
{
    // The hint is captured by value because the action runs long after the answer row was built.
    return Action::custom(QStringLiteral("wrong answer"), [hint](Page& page, MouseButton) {
        Program& program = page.program();
        // Without a Form900 under that number the caption step is skipped, but the dialog call and
        // the count still follow.
        if (auto* dialog = dynamic_cast<Form900*>(program.findPage(pageNumber::wrongAnswer)))
            dialog->setCaption(dialog->message(), hint);
        program.showModal(900);
        if (Form800* start = quizStartPage(program))
            start->recordWrongAnswer();
    });
}

Action nextQuestion()
{
    return Action::custom(QStringLiteral("next question"), [](Page& page, MouseButton) {
        Program& program = page.program();
        program.close(page);
        Form800* start = quizStartPage(program);
        // Showing the 19th question moves the position to 20, so questionsRemain is false and the
        // page closes with no question after it.
        if (start && start->run().questionsRemain())
            start->showNextQuestion();
    });
}

} // namespace

void quizTitleBar(Page& page)
{
    text(page, {.at = {60, 69}, .caption = QStringLiteral("KONTROLNÍ OTÁZKY"), .font = arial(-15, colors::white, true),
                .background = colors::orange, .size = {964, 17}, .autoSize = false, .alignment = Alignment::Center});
    // The plate ends at x = 11 + 47 = 58, which leaves a 2 px gap before the title strip at 60.
    band(page, {11, 69, 47, 17}, colors::orange);
    text(page, {.at = {46, 65}, .caption = QStringLiteral("?"), .font = quizGlyphFont()});
}

QuestionPage::QuestionPage(int number, Program& program, const Question& q)
    : Page(number, &program)
{
    // A question is left only through the main menu, the index, the about page or the exit.
    contentChrome(*this, {.quiz = disabledButton(), .back = disabledUnbound()});
    quizTitleBar(*this);

    if (!q.leadIn.isEmpty())
        image(*this, {.box = {{20, 128}, q.leadInSize}, .picture = typeset(q.leadIn, TextStyle{.size = q.leadInSize})});
    text(*this, {.at = {20, q.headingTop}, .caption = QStringLiteral("OTÁZKA"), .font = arial(-15, colors::white, true),
                 .background = colors::logoBlue, .size = q.heading, .autoSize = false, .alignment = Alignment::Center});
    // The text starts 10 px below the heading strip: a headingTop of 245 and a height of 18 put it
    // at y = 273.
    text(*this, {.at = {20, q.headingTop + q.heading.height() + 10}, .caption = q.text.toString(), .font = answerFont,
                 .size = {q.heading.width(), q.textHeight}, .autoSize = false, .wordWrap = true});

    for (const QuizPicture& picture : q.pictures)
        loadedImage(*this, picture.box, picture.path.toString());
    // A caption laid over its picture's lower edge stands on a plate of the
    // page colour, so the picture's frame stops at it instead of crossing it.
    for (const PictureCaption& caption : q.captions)
        text(*this, {.at = caption.at, .caption = caption.text.toString(), .font = answerFont, .background = colors::ground(kind())});

    for (int row = 1; row <= 4; ++row)
        addAnswerRow(q, row);

    next_ = &text(*this, {.at = {733, 672}, .caption = QString(22, QLatin1Char('>')),
                          .font = arialBlack(-20, colors::green), .size = {286, 28}, .autoSize = false,
                          .enabled = false, .hint = q.nextHint.toString(), .cursor = Cursor::Hand,
                          .name = QStringLiteral("LNext")});
    bindClick(*next_, nextQuestion());
}

void QuestionPage::addAnswerRow(const Question& q, int row)
{
    // Rows count from 1; at() throws for a row outside 1 to 4.
    const Answer& answer = q.answers.at(row - 1);
    const int top = q.rowTops.at(row - 1);
    const int markTop = top + answer.markDrop;
    image(*this, {.box = {q.answerX - 50, markTop, 19, 15}, .picture = artwork::quizArrowIcon()});
    text(*this, {.at = {q.answerX - 21, markTop}, .caption = QStringLiteral("0%1").arg(row), .font = arial(-11)});

    // Nothing measures the text: a wrapping label gets 18 px for each stated line, so lines = 2
    // makes a 36 px box and must agree with how the text really breaks.
    const bool wraps = answer.wrapWidth > 0;
    Label& label = text(*this, {.at = {q.answerX, top}, .caption = answer.text.toString(), .font = answerFont,
                                .size = wraps ? QSize(answer.wrapWidth, 18 * answer.lines) : QSize(),
                                .autoSize = !wraps, .wordWrap = wraps,
                                .cursor = Cursor::Hand});
    // An empty hint means correct, so a wrong answer entered without a hint would unlock the next
    // button.
    bindClick(label, answer.correct() ? correctAnswer() : wrongAnswer(answer.hint.toString()));
    if (answer.lookUp > 0)
        bindMouseDown(label, Action::rightClickShow(answer.lookUp));
    answers_.at(row - 1) = &label;
}

void QuestionPage::onActivate()
{
    // Drops the unlock left from an earlier visit, so the question has to be answered again.
    setEnabled(*next_, false);
}

} // namespace veloran
