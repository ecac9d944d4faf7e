#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "app/hit_test.h"
#include "app/mouse_input.h"
#include "app/program.h"
#include "app/tooltip.h"
#include "pages/catalogue.h"
#include "pages/quiz/question_page.h"
#include "pages/quiz/quiz_pages.h"
#include "support/fake_platform.h"

// A long random storm of mouse input over the real pages, with the page
// stack's invariants checked after every event. A failure names the seed and
// the last events; VELORAN_STORM_SEED replays a seed.

namespace veloran {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int stormLength = 10'000;
#else
constexpr int stormLength = 100'000;
#endif

// Quiz orders drawn from the storm's own seed, so a run replays exactly.
class SeededDraws final : public QuestionGenerator {
public:
    explicit SeededDraws(unsigned seed) : engine_(seed) {}
    void seedFromClock() override {}
    int draw() override { return std::uniform_int_distribution<int>(0, 18)(engine_); }

private:
    std::mt19937 engine_;
};

// The tooltip's popup and timer, on a clock the storm moves by hand.
class FakeTooltipOutput final : public TooltipOutput {
public:
    void showTip(const QString&, QPoint) override { showing = true; }
    void hideTip() override { showing = false; }
    void startTimer(int) override { timerRunning = true; }
    void stopTimer() override { timerRunning = false; }
    bool showing = false;
    bool timerRunning = false;
};

class Storm;

// The fake platform whose event loops take their events from the storm, so a
// modal dialog's nested loop goes on with the same storm.
class StormPlatform final : public testing::FakePlatform {
public:
    void runEventsUntil(const std::function<bool()>& done) override;
    Storm* storm = nullptr;
};

class Storm {
public:
    explicit Storm(unsigned seed)
        : seed_(seed)
        , random_(seed)
        , program_(platform_, QStringLiteral("Veloran"), QCoreApplication::applicationDirPath(), pageCatalogue())
        , mouse_(program_)
        , tooltip_(tipOutput_)
    {
        platform_.storm = this;
        platform_.onReleaseCapture = [this] { mouse_.releaseCapture(); };
        platform_.onStackChanged = [this] { mouse_.stackChanged(); };
        program_.build();
        if (Form800* start = quizStartPage(program_))
            start->run().setGenerator(std::make_unique<SeededDraws>(seed));
        program_.start();
        for (const auto& page : program_.pages())
            if (auto* question = dynamic_cast<QuestionPage*>(page.get()))
                questions_.push_back(question);
    }

    // Runs events until `count` have been handled or an invariant broke.
    void run(int count)
    {
        remaining_ = count;
        while (remaining_ > 0 && failure_.isEmpty())
            step();
    }

    // One event of a nested loop; past the storm's end the dialog is closed.
    void stepInsideLoop()
    {
        if (remaining_ > 0 && failure_.isEmpty()) {
            step();
            return;
        }
        Page* dialog = program_.stack().modal();
        if (!dialog)
            throw std::logic_error("nested event loop without a modal page");
        program_.close(*dialog);
    }

    const QString& failure() const { return failure_; }
    // Pages shown at some point of the storm; a dialog that was modal also
    // appears negated.
    const std::set<int>& seen() const { return seen_; }
    int handled() const { return handled_; }

private:
    // A click is a press and a release at one point; presses and releases
    // also come alone, so buttons are held across other events.
    enum class Event { Move, Press, DoubleClick, Release, Wheel, TooltipWait, CloseRequest, Click, Click2, Count };

    void step()
    {
        --remaining_;
        ++handled_;
        const std::vector<Page*> shown = program_.stack().pages();
        // Mostly the page on top, sometimes one beneath.
        Page& page = *shown[random(4) == 0 ? random(int(shown.size())) : 0];
        const auto event = Event(eventKinds_(random_));
        const QPoint point = pointOn(page);
        const auto button = MouseButton(buttons_(random_));
        Element* target = mouseTarget(page.elements(), point).element;

        // Nothing here may end the program: no exit confirmation, no "KONEC",
        // no close request to the main window.
        const bool presses = event == Event::Press || event == Event::DoubleClick || event == Event::Click || event == Event::Click2;
        const bool quits = presses && endsProgram(page, target);
        if (quits || (event == Event::CloseRequest && &page == program_.stack().mainWindow())) {
            log(QStringLiteral("skip %1 on %2").arg(int(event)).arg(page.name()));
            return;
        }

        log(QStringLiteral("%1 %2 at %3,%4 button %5 (%6)")
                .arg(eventName(event), page.name())
                .arg(point.x()).arg(point.y()).arg(int(button))
                .arg(target ? target->name : QStringLiteral("-")));
        const std::set<int> before = shownNumbers();
        switch (event) {
        case Event::Move:
            platform_.pointer = page.position + point;
            if (const Element* tip = mouse_.move(page, point)) {
                tooltip_.pointerMoved(tip, point);
                tipPage_ = &page;
            } else {
                tooltip_.pointerMoved(nullptr, point);
            }
            break;
        case Event::Press:
        case Event::DoubleClick:
            tooltip_.dismiss();
            mouse_.press(page, point, button, event == Event::DoubleClick);
            break;
        case Event::Release:
            tooltip_.dismiss();
            mouse_.release(page, point, button);
            break;
        case Event::Wheel:
            tooltip_.dismiss();
            break;
        case Event::TooltipWait:
            if (tipOutput_.timerRunning) {
                tipOutput_.timerRunning = false;
                tooltip_.timerFired();
            }
            break;
        case Event::CloseRequest:
            program_.stack().userClose(page);
            break;
        case Event::Click:
        case Event::Click2:
            tooltip_.dismiss();
            mouse_.press(page, point, button);
            // The press may have opened a dialog whose loop ran the rest of
            // the storm; the release goes to the page all the same.
            mouse_.release(page, point, button);
            break;
        case Event::Count:
            break;
        }
        if (shownNumbers() != before) {
            // A page came or went: the element under a held button may be gone.
            tooltip_.dismiss();
        }
        check();
    }

    QPoint pointOn(Page& page)
    {
        // Half the time on an element that reacts, so the storm moves pages.
        std::vector<const Element*> live;
        for (const auto& element : page.elements())
            if (element->visible && element->enabled && (!element->onClick.isEmpty() || !element->onMouseDown.isEmpty()))
                live.push_back(element.get());
        if (!live.empty() && random(2) == 0) {
            const QRect box = live[random(int(live.size()))]->box;
            return box.topLeft() + QPoint(random(std::max(1, box.width())), random(std::max(1, box.height())));
        }
        return {random(page.clientSize().width()), random(page.clientSize().height())};
    }

    bool endsProgram(Page& page, const Element* target)
    {
        if (!target || page.disabled)
            return false;
        for (const QString& name : {target->onClick, target->onMouseDown}) {
            const Action* action = name.isEmpty() ? nullptr : page.handler(name);
            if (!action)
                continue;
            if (action->family == ActionFamily::ExitConfirmation)
                return true;
            if (action->family == ActionFamily::Back && &page == program_.stack().mainWindow())
                return true;
        }
        return false;
    }

    std::set<int> shownNumbers() const
    {
        std::set<int> numbers;
        for (const Page* page : const_cast<Program&>(program_).stack().pages())
            numbers.insert(page->number());
        return numbers;
    }

    void check()
    {
        PageStack& stack = program_.stack();
        const std::vector<Page*>& shown = stack.pages();
        for (const Page* page : shown)
            seen_.insert(page->number());
        if (stack.modal())
            seen_.insert(-stack.modal()->number());
        std::set<const Page*> distinct(shown.begin(), shown.end());
        if (distinct.size() != shown.size())
            return fail(QStringLiteral("a page is twice in the stack"));
        if (!stack.mainWindow() || !stack.mainWindow()->shown || !distinct.count(stack.mainWindow()))
            return fail(QStringLiteral("the intro page is not shown"));
        if (platform_.quitRequests > 0)
            return fail(QStringLiteral("the program was told to end"));
        for (const auto& page : program_.pages())
            if (page->shown != bool(distinct.count(page.get())))
                return fail(page->name() + QStringLiteral(" is shown but not in the stack, or the other way"));

        for (const Page* page : {stack.active(), stack.focused()})
            if (page && !page->shown)
                return fail(page->name() + QStringLiteral(" is active or focused while hidden"));

        if (Page* modal = stack.modal()) {
            if (shown.front() != modal)
                return fail(modal->name() + QStringLiteral(" is modal but not on top"));
            for (const Page* page : shown)
                if (page != modal && !page->disabled)
                    return fail(page->name() + QStringLiteral(" takes the mouse under a modal dialog"));
        } else {
            for (const Page* page : shown)
                if (page->disabled)
                    return fail(page->name() + QStringLiteral(" stays disabled without a modal dialog"));
        }

        if (tooltip_.state() == TooltipMachine::State::Showing && tipPage_ && tipPage_->disabled)
            return fail(tipPage_->name() + QStringLiteral(" shows a tooltip under a modal dialog"));

        checkQuiz(stack);
    }

    // A question page's next button opens only after a correct answer given
    // since the page was last activated; dialogs opened from it do not count
    // as leaving it.
    void checkQuiz(PageStack& stack)
    {
        Page* focused = stack.focused();
        const auto isDialog = [](const Page* page) { return page && page->kind() == PageKind::Dialog; };
        if (focused != lastFocused_) {
            if (auto* question = dynamic_cast<QuestionPage*>(focused); question && !isDialog(lastFocused_))
                earned_[question] = false;
            lastFocused_ = focused;
        }
        const std::vector<Page*>& shown = stack.pages();
        if (shown.size() > 1 && shown[0]->number() == 899)
            if (auto* question = dynamic_cast<QuestionPage*>(shown[1]))
                earned_[question] = true;
        for (QuestionPage* question : questions_)
            if (question->nextButton().enabled && !earned_[question])
                return fail(question->name() + QStringLiteral("'s next button is open without a correct answer"));

        if (Form800* start = quizStartPage(program_)) {
            const int position = start->run().position();
            if (position != 0 && (position < 1 || position > 20))
                return fail(QStringLiteral("quiz position %1").arg(position));
        }
    }

    void fail(const QString& what)
    {
        PageStack& stack = program_.stack();
        QString pages;
        for (const Page* page : stack.pages())
            pages += page->name() + (page->disabled ? QStringLiteral("(disabled) ") : QStringLiteral(" "));
        const auto nameOf = [](const Page* page) { return page ? page->name() : QStringLiteral("none"); };
        failure_ = QStringLiteral("seed %1, event %2: %3\nstack: %4; active %5, focused %6, modal %7\nlast events:\n")
                       .arg(seed_).arg(handled_).arg(what, pages, nameOf(stack.active()), nameOf(stack.focused()),
                            nameOf(stack.modal()));
        for (const QString& line : recent_)
            failure_ += QStringLiteral("  ") + line + QLatin1Char('\n');
    }

    void log(QString line)
    {
        recent_.push_back(std::move(line));
        if (recent_.size() > 25)
            recent_.pop_front();
    }

    static QString eventName(Event event)
    {
        static const char* names[] = {"move", "press", "double", "release", "wheel", "wait", "close", "click", "click"};
        return QString::fromLatin1(names[int(event)]);
    }

    int random(int bound) { return std::uniform_int_distribution<int>(0, std::max(0, bound - 1))(random_); }

    unsigned seed_;
    std::mt19937 random_;
    // Weighted so that the storm gets deep into the program: mostly clicks,
    // mostly with the left button.
    std::discrete_distribution<int> eventKinds_{20, 8, 5, 8, 5, 8, 6, 30, 10};
    std::discrete_distribution<int> buttons_{70, 20, 10};
    StormPlatform platform_;
    Program program_;
    MouseInput mouse_;
    FakeTooltipOutput tipOutput_;
    TooltipMachine tooltip_;
    std::vector<QuestionPage*> questions_;
    std::map<const QuestionPage*, bool> earned_;
    Page* lastFocused_ = nullptr;
    const Page* tipPage_ = nullptr;  // where the tooltip's element is
    std::deque<QString> recent_;
    std::set<int> seen_;
    QString failure_;
    int remaining_ = 0;
    int handled_ = 0;
};

void StormPlatform::runEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        storm->stepInsideLoop();
}

unsigned stormSeed()
{
    if (const char* given = std::getenv("VELORAN_STORM_SEED"))
        return unsigned(std::strtoul(given, nullptr, 10));
    return 20261215u;
}

TEST(ClickStorm, PageStackInvariantsHoldThroughARandomStorm)
{
    Storm storm(stormSeed());
    storm.run(stormLength);
    EXPECT_TRUE(storm.failure().isEmpty()) << storm.failure().toStdString();
    EXPECT_GE(storm.handled(), stormLength);
    // The storm must really wander: most pages, the exit dialog and both
    // quiz dialogs as modal pages.
    EXPECT_GE(storm.seen().size(), 60u) << [&] {
        std::string all;
        for (int number : storm.seen())
            all += std::to_string(number) + " ";
        return all;
    }();
    for (int dialog : {-20, -899, -900})
        EXPECT_TRUE(storm.seen().count(dialog)) << "never modal: Form" << -dialog;
}

} // namespace
} // namespace veloran
