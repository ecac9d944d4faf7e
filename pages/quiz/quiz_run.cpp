/*
 * Draws the random question order for a quiz run and turns the current position into a page
 * number, which stays 0 until start has run.
 */
#include "pages/quiz/quiz_run.h"

#include <algorithm>
#include <chrono>

namespace veloran {

void ClockSeededGenerator::seedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // The engine's seed keeps 32 bits, so the upper part of the tick count is folded into the
    // lower.
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int ClockSeededGenerator::draw()
{
    return range_(engine_);
}

QuizRun::QuizRun()
    : generator_(std::make_unique<ClockSeededGenerator>())
{
}

void QuizRun::setGenerator(std::unique_ptr<QuestionGenerator> generator)
{
    // A null generator is ignored and the current one stays in use.
    if (generator)
        generator_ = std::move(generator);
}

bool QuizRun::drawn(std::uint8_t value, int count) const
{
    return std::find(order_.begin(), order_.begin() + count, value) != order_.begin() + count;
}

// Rejection: a value already taken is drawn again, so every order of the 19
// questions is equally likely. The first draw needs no test.
void QuizRun::start()
{
    int count = 1;
    order_[0] = static_cast<std::uint8_t>(generator_->draw() + 1);
    // Ends only after 19 different values, so a fixed test sequence must supply that many.
    do {
        const auto value = static_cast<std::uint8_t>(generator_->draw() + 1);
        if (!drawn(value, count))
            order_[count++] = value;
    } while (count < questionCount);
    position_ = 1;
    wrongAnswers_ = 0;
}

int QuizRun::currentQuestionPage() const
{
    if (position_ < 1 || position_ > questionCount)
        return 0;
    const int question = order_[position_ - 1];
    // An entry of 7 gives page 801 - 1 + 7 = 807.
    return question >= 1 && question <= questionCount ? firstQuestionPage - 1 + question : 0;
}

} // namespace veloran
