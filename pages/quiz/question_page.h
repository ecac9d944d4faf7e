#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>
#include <vector>

#include "app/page.h"

namespace veloran {

// One answer row of a question page.
struct Answer {
    QStringView text;
    QStringView hint;          // what the wrong-answer dialog says; empty for the correct answer
    int lookUp = 0;            // page a right press shows; 0: none
    int wrapWidth = 0;         // a label that wraps at this width instead of sizing to one line
    int lines = 1;             // a wrapping label's box holds this many lines, 18 px each
    int markDrop = 1;          // the arrow icon and number sit this far below the row top
    bool correct() const { return hint.isEmpty(); }
};

struct QuizPicture {
    QRect box;
    QStringView path;  // as written: u"data\\fyzika001.jpg"
};

struct PictureCaption {
    QPoint at;
    QStringView text;
};

// The content of one question page; the layout they all share is built from it.
struct Question {
    QStringView leadIn;   // text-picture markup; empty: the page has no lead-in
    QSize leadInSize;
    int headingTop = 0;
    QSize heading;        // the "OTÁZKA" strip; the question text below is as wide
    QStringView text;
    int textHeight = 18;
    int answerX = 0;
    std::array<int, 4> rowTops{};
    std::array<Answer, 4> answers;
    std::vector<QuizPicture> pictures;  // in load order
    std::vector<PictureCaption> captions;
    QStringView nextHint = u"> Dále";
};

// A question page of the quiz: four answers, the feedback dialogs and the next
// button, which only a correct answer on this visit unlocks.
class QuestionPage : public Page {
public:
    QuestionPage(int number, Program& program, const Question& question);

    bool hasOnActivate() const override { return true; }
    // Coming to this page from another one locks the next button again.
    void onActivate() override;

    Label& answerLabel(int row) const { return *answers_.at(row - 1); }
    Label& nextButton() const { return *next_; }

private:
    void addAnswerRow(const Question& question, int row);

    std::array<Label*, 4> answers_{};
    Label* next_ = nullptr;
};

// The orange bar under the header that the quiz pages share.
void quizTitleBar(Page& page);

} // namespace veloran
