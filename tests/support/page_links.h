#pragma once

#include <QPoint>
#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

#include "support/program_fixture.h"

namespace veloran::testing {

// The shown pages, top first, ending on the intro page that is always there.
std::vector<int> onTop(std::initializer_list<int> numbers);

// A link of a page (an active link, a topic button): a point over it on its
// page, and the page it opens.
struct LinkCase {
    int page;
    QPoint at;
    int target;
};

// A glossary label: a point over it on its page, and its explanation.
struct GlossaryLabelCase {
    int page;
    QPoint at;
    QString hint;
};

// Each link's page is shown over whatever is shown now, and the link pressed
// with each mouse button in turn: the pointer is a hand and no tooltip shows
// there; the press alone puts the target on top of the link's page.
void expectActiveLinksOpenOnAnyButton(ProgramFixture& f, std::span<const LinkCase> links);

// Each topic button's page is shown over whatever is shown now: the pointer
// is a hand there, and a left click puts the topic's page on top of it.
void expectTopicButtonsOpen(ProgramFixture& f, std::span<const LinkCase> topics);

// Each label's page is shown over whatever is shown now: the pointer is a
// hand, the tooltip is the label's explanation, and clicks of every button
// leave the shown pages as they were.
void expectGlossaryLabelsOnlyExplain(ProgramFixture& f, std::span<const GlossaryLabelCase> labels);

} // namespace veloran::testing
