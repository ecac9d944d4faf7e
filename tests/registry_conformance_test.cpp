#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <map>
#include <set>

#include "pages/catalogue.h"
#include "support/program_fixture.h"

// The whole program held to its fixed figures: the pages and the order they
// are built in, every bound event by family and by where it is bound, and
// the picture loads.
namespace veloran {
namespace {

const std::vector<int> builtInThisOrder = {
    0,   50,  20,  800, 5,   308, 21,  101, 206, 109, 508, 312, 310, 306, 307, 305, 314, 309,
    354, 311, 313, 890, 302, 303, 103, 154, 105, 102, 104, 151, 304, 350, 106, 107, 108, 152,
    153, 351, 352, 353, 501, 513, 150, 200, 201, 202, 203, 204, 205, 802, 899, 808, 301, 900,
    503, 507, 504, 506, 505, 520, 510, 511, 512, 502, 801, 803, 804, 805, 806, 810, 807, 815,
    809, 811, 812, 813, 818, 814, 816, 819, 817, 2,   22,  6,   4,   10,  3,
};

bool isQuestion(const Page& page) { return page.number() >= 801 && page.number() <= 819; }

// What a bound event does, by the names of its families.
QString familyOf(const Action& action)
{
    switch (action.family) {
    case ActionFamily::Show: return QStringLiteral("show");
    case ActionFamily::Back: return QStringLiteral("back");
    case ActionFamily::Modal: return QStringLiteral("modal");
    case ActionFamily::RightClickShow: return QStringLiteral("right-click show");
    case ActionFamily::PressShow: return QStringLiteral("press show");
    case ActionFamily::Switch: return QStringLiteral("switch");
    case ActionFamily::PressSwitch: return QStringLiteral("press switch");
    case ActionFamily::ExitConfirmation: return QStringLiteral("exit confirmation");
    case ActionFamily::Custom: return action.customKind;
    }
    return {};
}

struct Binding {
    const Page* page;
    const Element* element;  // none for a page's own events
    QString family;
    const Action* action;
};

void collect(const Page& page, const ElementList& elements, std::vector<Binding>& out)
{
    for (const auto& element : elements) {
        for (const QString* handler : {&element->onClick, &element->onMouseDown}) {
            if (handler->isEmpty())
                continue;
            const Action* action = page.handler(*handler);
            out.push_back({&page, element.get(), action ? familyOf(*action) : QStringLiteral("unbound name"), action});
        }
        if (element->kind() == Element::Kind::ScrollBox)
            collect(page, static_cast<const ScrollBox&>(*element).children, out);
    }
}

// Every event bound in the program: element events, then OnCreate and OnActivate.
std::vector<Binding> bindings(const Program& program)
{
    std::vector<Binding> out;
    for (const auto& page : program.pages()) {
        collect(*page, page->elements(), out);
        if (page->hasOnCreate())
            out.push_back({page.get(), nullptr,
                           page->number() == 800 ? QStringLiteral("quiz start page creation")
                                                 : QStringLiteral("picture loading"),
                           nullptr});
        if (page->hasOnActivate())
            out.push_back({page.get(), nullptr, QStringLiteral("question page activation"), nullptr});
    }
    return out;
}

TEST(RegistryConformance, EightySevenPagesAreBuiltInTheirFixedOrder)
{
    testing::ProgramFixture f;
    std::vector<int> built;
    std::map<PageKind, int> kinds;
    for (const auto& page : f.program.pages()) {
        built.push_back(page->number());
        ++kinds[page->kind()];
    }
    EXPECT_EQ(built, builtInThisOrder);
    EXPECT_EQ(kinds[PageKind::Content], 70);
    EXPECT_EQ(kinds[PageKind::Intro], 1);
    EXPECT_EQ(kinds[PageKind::Dialog], 3);
    EXPECT_EQ(kinds[PageKind::Concept], 13);
}

// The bound events by family and by the pages they are bound on.
TEST(RegistryConformance, BoundEventsByFamily)
{
    using Where = std::function<bool(const Page&)>;
    const Where content = [](const Page& p) { return p.kind() == PageKind::Content; };
    const Where intro = [](const Page& p) { return p.kind() == PageKind::Intro; };
    const Where exitDialog = [](const Page& p) { return p.number() == 20; };
    const Where dialogs = [](const Page& p) { return p.kind() == PageKind::Dialog; };
    const Where conceptWindows = [](const Page& p) { return p.kind() == PageKind::Concept; };
    const Where questions = [](const Page& p) { return isQuestion(p); };
    const Where quizStart = [](const Page& p) { return p.number() == 800; };
    const Where anyPage = [](const Page&) { return true; };
    const struct Row {
        const char* family;
        const char* where;
        const Where& on;
        int count;
        // Where the total disagrees with what the pages' own tables add up to,
        // the number the tables give (see the note with each row).
        int program = -1;
        int expected() const { return program >= 0 ? program : count; }
    } rows[] = {
        // The pages' tables add up to 617: chrome 6 on a standard content page
        // (5 on 002, 010, 021, 050 and 101), plus the body links of each page;
        // by group 73 front and main-menu pages, 64 index, 78 audio overview and
        // microphones, 41 loudspeakers, 64 media, 127 video overview and
        // displays, 44 camera sensors, 126 quiz pages. The total says 624.
        {"show", "content pages", content, 624, 617},
        {"show", "intro page", intro, 2},
        {"show", "exit dialog", exitDialog, 1},
        // The chrome table gives 54: 51 "<" buttons with an action (all content
        // pages but the 19 question pages) and the corner buttons of 010, 021
        // and 101; no page names another back action. The figure says 55.
        {"back", "content pages", content, 55, 54},
        {"back", "concept windows", conceptWindows, 26},
        {"back", "dialog pages", dialogs, 5},
        {"back", "intro page", intro, 1},
        {"modal", "content pages", content, 70},
        {"right-click show", "question pages", questions, 57},
        {"press show", "content pages", content, 55},
        {"switch", "concept windows", conceptWindows, 16},
        {"press switch", "concept windows", conceptWindows, 3},
        {"exit confirmation", "exit dialog", exitDialog, 1},
        {"picture loading", "any page", anyPage, 75},
        {"quiz start page creation", "page 800", quizStart, 1},
        {"quiz start", "page 800", quizStart, 1},
        {"next question", "question pages", questions, 19},
        {"correct answer", "question pages", questions, 19},
        {"wrong answer", "question pages", questions, 57},
        {"question page activation", "question pages", questions, 19},
    };

    testing::ProgramFixture f;
    const std::vector<Binding> all = bindings(f.program);
    int figures = 0;
    for (const Row& row : rows) {
        figures += row.count;
        const QString family = QString::fromLatin1(row.family);
        int inPlace = 0, elsewhere = 0;
        for (const Binding& binding : all)
            if (binding.family == family)
                ++(row.on(*binding.page) ? inPlace : elsewhere);
        EXPECT_EQ(inPlace, row.expected()) << row.family << " on " << row.where << " (figure " << row.count << ")";
        EXPECT_NE(row.program, row.count) << "a known difference that is gone: drop `program` from the row";
        // Rows of one family together account for all of it.
        int otherRows = 0;
        for (const Row& other : rows)
            if (&other != &row && QString::fromLatin1(other.family) == family)
                otherRows += other.expected();
        EXPECT_LE(elsewhere, otherRows) << row.family << " bound outside " << row.where;
    }
    EXPECT_EQ(figures, 1107);
    int programFigures = 0;
    for (const Row& row : rows)
        programFigures += row.expected();

    std::map<QString, int> unknown;
    for (const Binding& binding : all) {
        bool known = false;
        for (const Row& row : rows)
            known = known || binding.family == QLatin1String(row.family);
        if (!known)
            ++unknown[binding.family];
    }
    EXPECT_TRUE(unknown.empty()) << unknown.begin()->first.toStdString();

    EXPECT_EQ(int(all.size()), programFigures);
}

// Every action that shows a page shows one that exists, and never the page
// itself, except from a disabled element, which cannot run it.
TEST(RegistryConformance, EveryShowTargetExistsAndIsAnotherPage)
{
    testing::ProgramFixture f;
    int targets = 0;
    for (const Binding& binding : bindings(f.program)) {
        if (!binding.action || binding.action->family == ActionFamily::Custom
            || binding.action->family == ActionFamily::Back)
            continue;
        ++targets;
        const int target = binding.action->target;
        const std::string where = binding.page->name().toStdString() + " " + binding.element->name.toStdString();
        EXPECT_NE(f.program.findPage(target), nullptr) << where << " shows page " << target;
        if (target == binding.page->number()) {
            EXPECT_FALSE(binding.element->enabled) << where << " shows its own page";
        }
    }
    EXPECT_GT(targets, 0);
}

// 213 loads of 188 files by 76 pages: 131 JPEG and 82 bitmap loads, 19 of
// them into images that size themselves to the picture.
TEST(RegistryConformance, PictureLoads)
{
    testing::ProgramFixture f;
    int loads = 0, jpeg = 0, bitmap = 0, autoSized = 0, pages = 0;
    std::set<QString> files;
    for (const auto& page : f.program.pages()) {
        pages += page->loads().empty() ? 0 : 1;
        for (const PictureLoad& load : page->loads()) {
            ++loads;
            files.insert(load.path);
            jpeg += load.path.endsWith(QStringLiteral(".jpg")) ? 1 : 0;
            bitmap += load.path.endsWith(QStringLiteral(".bmp")) ? 1 : 0;
            const Image* image = page->imageNamed(load.image);
            autoSized += image && image->autoSize ? 1 : 0;
        }
    }
    EXPECT_EQ(loads, 213);
    EXPECT_EQ(files.size(), 188u);
    EXPECT_EQ(pages, 76);
    EXPECT_EQ(jpeg, 131);
    EXPECT_EQ(bitmap, 82);
    EXPECT_EQ(autoSized, 19);
}

} // namespace
} // namespace veloran
