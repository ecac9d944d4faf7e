#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>

namespace veloran {

// Where the quiz gets its question order from: uniform integers in 0..18.
// Tests put in a fixed sequence.
class QuestionGenerator {
public:
    virtual ~QuestionGenerator() = default;
    virtual void seedFromClock() = 0;
    virtual int draw() = 0;
};

// The program's generator, seeded from the clock once per process.
class ClockSeededGenerator final : public QuestionGenerator {
public:
    void seedFromClock() override;
    int draw() override;

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> range_{0, 18};
};

// One quiz run: the order of the 19 questions, the position of the next
// question to show and the number of wrong answers. Question n is page 800 + n.
class QuizRun {
public:
    static constexpr int questionCount = 19;
    static constexpr int firstQuestionPage = 801;

    QuizRun();

    void setGenerator(std::unique_ptr<QuestionGenerator> generator);
    void seed() { generator_->seedFromClock(); }

    // Draws a new order and rewinds: the position becomes 1, the count 0.
    void start();

    // The page of the question at the position, or 0 when that entry holds no
    // question (before the first start, or past the last question).
    int currentQuestionPage() const;
    void advance() { ++position_; }
    bool questionsRemain() const { return position_ <= questionCount; }

    void countWrongAnswer() { ++wrongAnswers_; }

    int position() const { return position_; }
    int wrongAnswers() const { return wrongAnswers_; }
    // Entry k of the order (k = 1..19) is the question shown k-th.
    const std::array<std::uint8_t, questionCount>& order() const { return order_; }

private:
    bool drawn(std::uint8_t value, int count) const;

    std::unique_ptr<QuestionGenerator> generator_;
    std::array<std::uint8_t, questionCount> order_{};
    int position_ = 0;
    int wrongAnswers_ = 0;
};

} // namespace veloran
