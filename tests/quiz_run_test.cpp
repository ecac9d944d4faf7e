/*
 * Checks a quiz run: a shuffled order of questions 1 to 19, a position in it and a count of wrong
 * answers. The first tests drive a QuizRun alone, the later ones the run held by the start page of
 * a whole program. Replacing the generator makes the order known in advance, since a start draws
 * from whichever generator is set. A draw d stands for question d + 1, whose page is 800 + d + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "pages/quiz/quiz_pages.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

// Replays fixed draws (0..18 stand for questions 1..19), over and over.
class FixedDraws final : public QuestionGenerator {
public:
    // If seeds is given, each seeding is counted in the caller's int, which must outlive the
    // generator; null means no counting.
    FixedDraws(std::vector<int> draws, int* seeds = nullptr) : draws_(std::move(draws)), seeds_(seeds) {}
    void seedFromClock() override
    {
        if (seeds_)
            ++*seeds_;
    }
    // The list must not be empty, as its size is the divisor. For a start it must also hold enough
    // different values to fill 19 places, or the redrawing of repeats would never end.
    int draw() override { return draws_[next_++ % draws_.size()]; }

private:
    std::vector<int> draws_;
    int* seeds_;
    std::size_t next_ = 0;
};

// Appending 0 to 18 lets a start finish after any prefix, since values already drawn are refused.
// inOrder({4, 0}) gives questions 5, 1, 2, 3, 4, 6 and so on.
std::vector<int> inOrder(std::vector<int> firstDraws)
{
    for (int q = 0; q < 19; ++q)
        firstDraws.push_back(q);
    return firstDraws;
}

std::vector<int> orderOf(const QuizRun& run)
{
    return {run.order().begin(), run.order().end()};
}

// The first case spends 22 draws on 19 places: 4 gives question 5, two more 4s are refused, 0
// gives question 1, the next 0 is refused, and 18 gives question 19.
TEST(QuizRun, DrawsByRejectionAndRewinds)
{
    const struct {
        std::vector<int> draws;
        std::vector<int> order;
    } cases[] = {
        // Repeats are drawn again; the first draw needs no test.
        {{4, 4, 4, 0, 0, 18, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
         {5, 1, 19, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {{18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
         {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        QuizRun run;
        EXPECT_EQ(run.position(), 0);
        EXPECT_EQ(run.currentQuestionPage(), 0) << "before the first start";
        int seeds = 0;
        run.setGenerator(std::make_unique<FixedDraws>(c.draws, &seeds));
        // Counted before the start, to show that the start clears the count.
        run.countWrongAnswer();
        run.start();
        EXPECT_EQ(orderOf(run), c.order);
        EXPECT_EQ(run.position(), 1);
        EXPECT_EQ(run.wrongAnswers(), 0);
        EXPECT_EQ(run.currentQuestionPage(), 800 + c.order[0]);
        EXPECT_EQ(seeds, 0) << "a start never reseeds";
    }
}

TEST(QuizRun, ClockGeneratorGivesPermutationsAndGoesOnWithoutReseeding)
{
    QuizRun run;
    run.seed();
    std::vector<int> previous;
    int differing = 0;
    for (int i = 0; i < 200; ++i) {
        run.start();
        std::vector<int> order = orderOf(run);
        // Compared before the sort destroys the drawn order. The first round counts as differing
        // in any case, because previous is still empty.
        differing += order != previous;
        previous = order;
        std::sort(order.begin(), order.end());
        std::vector<int> all(19);
        std::iota(all.begin(), all.end(), 1);
        ASSERT_EQ(order, all);
    }
    EXPECT_GT(differing, 190);
}

TEST(QuizRun, PositionWalksPastTheLastQuestionAndAnOddEntryShowsNothing)
{
    QuizRun run;
    run.setGenerator(std::make_unique<FixedDraws>(inOrder({})));
    run.start();
    for (int k = 1; k <= 19; ++k) {
        EXPECT_TRUE(run.questionsRemain());
        EXPECT_EQ(run.currentQuestionPage(), 800 + k);
        run.advance();
    }
    EXPECT_EQ(run.position(), 20);
    EXPECT_FALSE(run.questionsRemain());
    EXPECT_EQ(run.currentQuestionPage(), 0);

    // A generator out of its range puts 20 first: that entry names no page.
    run.setGenerator(std::make_unique<FixedDraws>(inOrder({19})));
    run.start();
    EXPECT_EQ(run.order()[0], 20);
    EXPECT_EQ(run.currentQuestionPage(), 0);
}

TEST(QuizRun, StartPageSeedsOnceBeforeItsPictures)
{
    testing::ProgramFixture f;
    auto& start = dynamic_cast<Form800&>(f.program.page(800));
    std::vector<Image*> images;
    for (const PictureLoad& load : start.loads())
        images.push_back(start.imageNamed(load.image));
    ASSERT_EQ(images.size(), 2u);
    // The fixture has already created the page with its pictures. They are taken away here so that
    // the second onCreate() below can show when they come back.
    for (Image* image : images) {
        ASSERT_NE(image->picture(), nullptr);
        start.assignPicture(*image, nullptr);
    }

    // Looks at the images at the moment of seeding; the flag stays false only if none of them has
    // a picture by then.
    struct Watch final : QuestionGenerator {
        std::vector<Image*>* images;
        int seeds = 0;
        bool picturesBeforeSeed = false;
        void seedFromClock() override
        {
            ++seeds;
            for (Image* image : *images)
                picturesBeforeSeed |= image->picture() != nullptr;
        }
        int draw() override { return 0; }
    };
    auto watch = std::make_unique<Watch>();
    watch->images = &images;
    // Taken before the move: the object stays at its address when the run takes ownership, so its
    // counts can still be read through this reference.
    Watch& seen = *watch;
    start.run().setGenerator(std::move(watch));
    start.onCreate();
    EXPECT_EQ(seen.seeds, 1);
    EXPECT_FALSE(seen.picturesBeforeSeed);
    for (Image* image : images)
        EXPECT_NE(image->picture(), nullptr);
}

TEST(QuizRun, StartPageShowsNothingForAnEntryThatNamesNoQuestion)
{
    testing::ProgramFixture f;
    auto& start = dynamic_cast<Form800&>(f.program.page(800));
    start.run().setGenerator(std::make_unique<FixedDraws>(inOrder({19})));
    f.program.show(800);
    f.click(800, {600, 470});
    EXPECT_EQ(f.stack(), (std::vector<int>{800, 0}));
    // The first entry is 20, so no page opens and the position does not move on; a start that
    // opens a question leaves it at 2.
    EXPECT_EQ(start.run().position(), 1);
}

// Question 1 of the first run is answered and left open; the user comes back
// to the start page through the main menu and starts again.
TEST(QuizRun, RestartInTheMiddleLeavesOldPagesBelowUntilTheNewRunReachesThem)
{
    testing::ProgramFixture f;
    auto& start = dynamic_cast<Form800&>(f.program.page(800));
    start.run().setGenerator(std::make_unique<FixedDraws>(inOrder({1, 0})));  // 802, 801, 803, ... 819
    auto nextOf = [&](int page) { return dynamic_cast<QuestionPage&>(f.program.page(page)).nextButton().box.center(); };
    // The click that closes the dialog is queued before the click that opens it. Page 899 follows
    // a right answer, page 900 a wrong one.
    auto answerRight = [&](int page, int row) {
        f.platform.script.push_back([&] { f.click(899, {260, 152}); });
        f.click(page, dynamic_cast<QuestionPage&>(f.program.page(page)).answerLabel(row).box.center());
    };
    auto answerWrong = [&](int page, int row) {
        f.platform.script.push_back([&] { f.click(900, {260, 152}); });
        f.click(page, dynamic_cast<QuestionPage&>(f.program.page(page)).answerLabel(row).box.center());
    };

    f.program.show(800);
    f.click(800, {600, 470});
    EXPECT_EQ(f.stack(), (std::vector<int>{802, 800, 0}));
    EXPECT_EQ(start.run().position(), 2);
    answerWrong(802, 1);
    // The right answer enables the next button; without it the click below would do nothing.
    answerRight(802, 4);
    f.click(802, nextOf(802));
    EXPECT_EQ(f.stack(), (std::vector<int>{801, 800, 0}));
    answerWrong(801, 1);
    EXPECT_EQ(start.run().wrongAnswers(), 2);

    f.click(801, {800, 45});  // "<<": the main menu
    f.click(10, {900, 45});   // its "?": the start page, which changes nothing
    // Page 800 was lying below 801; showing it again moves it to the top instead of adding a
    // second entry.
    EXPECT_EQ(f.stack(), (std::vector<int>{800, 10, 801, 0}));
    EXPECT_EQ(start.run().position(), 3);

    start.run().setGenerator(std::make_unique<FixedDraws>(inOrder({4, 0})));  // 805, 801, 802, 803, 804, 806, ...
    f.click(800, {600, 470});
    EXPECT_EQ(f.stack(), (std::vector<int>{805, 800, 10, 801, 0}));
    EXPECT_EQ(start.run().position(), 2);
    EXPECT_EQ(start.run().wrongAnswers(), 0);
    EXPECT_EQ(start.labelNamed(QStringLiteral("LErr"))->caption(), QStringLiteral("2")) << "kept until a wrong answer";

    const std::vector<int> expected = {805, 801, 802, 803, 804, 806, 807, 808, 809, 810,
                                       811, 812, 813, 814, 815, 816, 817, 818, 819};
    const int correct[] = {2, 4, 1, 2, 4, 3, 2, 1, 1, 2, 4, 4, 1, 2, 2, 3, 1, 4, 1};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const int page = expected[k];
        ASSERT_EQ(f.stack().front(), page) << "question " << k + 1;
        // Closing 805 leaves 800, 10, 801, 0. Showing 801 then lifts the page that the first run
        // left open, so it is in the stack only once.
        if (page == 801) {
            EXPECT_EQ(f.stack(), (std::vector<int>{801, 800, 10, 0})) << "the old page comes up from below";
        }
        // The rows are stored by page number, not by place in the run: page 805 reads entry 4,
        // which is row 4.
        answerRight(page, correct[page - 801]);
        f.click(page, nextOf(page));
    }
    EXPECT_EQ(f.stack(), (std::vector<int>{800, 10, 0}));
    EXPECT_EQ(start.run().position(), 20);
    EXPECT_TRUE(f.platform.script.empty());
}

} // namespace
} // namespace veloran
