#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/element.h"
#include "drawing/colors.h"
#include "pages/body/glossary.h"
#include "pages/index/index_table.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

bool isGlossaryLabel(const Element& element)
{
    if (element.kind() == Element::Kind::Shape)
        return static_cast<const Shape&>(element).brush == colors::glossary;
    if (element.kind() == Element::Kind::Label) {
        const auto& label = static_cast<const Label&>(element);
        return !label.transparent && label.color == colors::glossary;
    }
    return false;
}

// Every green term of every page, the index's included, explains itself in
// the words of the one glossary, and every term of the glossary is used.
TEST(Glossary, EveryLabelOfATermReadsTheSame)
{
    std::map<QString, Term> terms;
    for (int value = 0; value <= int(Term::Solid); ++value)
        terms.emplace(explanation(Term(value)), Term(value));
    ASSERT_EQ(terms.size(), std::size_t(int(Term::Solid) + 1)) << "two terms explained alike";

    testing::ProgramFixture f;
    std::set<Term> onPages;
    int labels = 0;
    for (const auto& page : f.program.pages())
        for (const auto& element : page->elements()) {
            // The help pages show what a glossary label looks like on a sample word.
            if (!isGlossaryLabel(*element) || element->hint == u"> tohle je popisek")
                continue;
            ++labels;
            SCOPED_TRACE(QStringLiteral("Form%1 %2").arg(page->number(), 3, 10, QLatin1Char('0')).arg(element->name).toStdString());
            const auto found = terms.find(element->hint);
            ASSERT_NE(found, terms.end()) << element->hint.toStdString();
            onPages.insert(found->second);
        }
    EXPECT_EQ(labels, 92);  // 94 with the two samples
    EXPECT_EQ(onPages.size(), terms.size());

    std::set<Term> inIndex;
    for (const IndexRow& row : indexRows())
        if (row.kind == IndexRowKind::Glossary)
            inIndex.insert(row.term);
    EXPECT_EQ(inIndex, onPages);
}

} // namespace
} // namespace veloran
