#pragma once

#include "app/page.h"
#include "pages/quiz/question_page.h"
#include "pages/quiz/quiz_run.h"

namespace veloran {

// The quiz start page. It keeps the quiz run and carries it forward.
class Form800 final : public Page {
public:
    explicit Form800(Program& program);

    // The generator is seeded here, once per process, before the pictures load.
    void onCreate() override;

    QuizRun& run() { return run_; }
    const QuizRun& run() const { return run_; }

    // Draws a new order, rewinds the run and shows its first question.
    void startRun();
    // Shows the question at the position and moves past it; nothing when the
    // position holds no question.
    void showNextQuestion();
    // After a wrong-answer dialog: one more wrong answer, written into LErr.
    void recordWrongAnswer();

private:
    QuizRun run_;
};

// The start page, or none while its content is missing (a bare program).
Form800* quizStartPage(Program& program);

// The 19 question pages; each file holds its question's content.
class Form801 final : public QuestionPage {
public:
    explicit Form801(Program& program);
};

class Form802 final : public QuestionPage {
public:
    explicit Form802(Program& program);
};

class Form803 final : public QuestionPage {
public:
    explicit Form803(Program& program);
};

class Form804 final : public QuestionPage {
public:
    explicit Form804(Program& program);
};

class Form805 final : public QuestionPage {
public:
    explicit Form805(Program& program);
};

class Form806 final : public QuestionPage {
public:
    explicit Form806(Program& program);
};

class Form807 final : public QuestionPage {
public:
    explicit Form807(Program& program);
};

class Form808 final : public QuestionPage {
public:
    explicit Form808(Program& program);
};

class Form809 final : public QuestionPage {
public:
    explicit Form809(Program& program);
};

class Form810 final : public QuestionPage {
public:
    explicit Form810(Program& program);
};

class Form811 final : public QuestionPage {
public:
    explicit Form811(Program& program);
};

class Form812 final : public QuestionPage {
public:
    explicit Form812(Program& program);
};

class Form813 final : public QuestionPage {
public:
    explicit Form813(Program& program);
};

class Form814 final : public QuestionPage {
public:
    explicit Form814(Program& program);
};

class Form815 final : public QuestionPage {
public:
    explicit Form815(Program& program);
};

class Form816 final : public QuestionPage {
public:
    explicit Form816(Program& program);
};

class Form817 final : public QuestionPage {
public:
    explicit Form817(Program& program);
};

class Form818 final : public QuestionPage {
public:
    explicit Form818(Program& program);
};

class Form819 final : public QuestionPage {
public:
    explicit Form819(Program& program);
};

// The evaluation page: built with the others, shown by nothing.
class Form890 final : public Page {
public:
    explicit Form890(Program& program);
};

// The correct-answer dialog.
class Form899 final : public Page {
public:
    explicit Form899(Program& program);
};

// The wrong-answer dialog; its message label is rewritten before each showing.
class Form900 final : public Page {
public:
    explicit Form900(Program& program);
    Label& message() const { return *message_; }

private:
    Label* message_ = nullptr;
};

} // namespace veloran
