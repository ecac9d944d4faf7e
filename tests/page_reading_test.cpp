// What a screen reader is told about a page, read from its element model.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/hit_test.h"
#include "app/page.h"
#include "drawing/page_reading.h"
#include "drawing/text_picture.h"
#include "support/program_fixture.h"

using namespace veloran;
using veloran::testing::ProgramFixture;

namespace {

using Role = ReadItem::Role;

// Returns the first item with both this role and this name, or null. The pointer leads into the
// vector, so it holds only while that vector lives unchanged.
const ReadItem* findItem(const std::vector<ReadItem>& items, Role role, const QString& name)
{
    auto it = std::find_if(items.begin(), items.end(), [&](const ReadItem& i) { return i.role == role && i.name == name; });
    return it == items.end() ? nullptr : &*it;
}

// Pictures are looked up by their description instead of their name. The result is null when none
// matches, and is bound to the vector's lifetime as in findItem.
const ReadItem* findPicture(const std::vector<ReadItem>& items, const QString& description)
{
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ReadItem& i) { return i.role == Role::Picture && i.description == description; });
    return it == items.end() ? nullptr : &*it;
}

// Plain pointer subtraction, so the item must be an element of this very vector and not null: the
// third item gives 2. Tests compare these positions to check reading order.
std::ptrdiff_t position(const std::vector<ReadItem>& items, const ReadItem* item)
{
    return item - items.data();
}

TEST(PageReading, TitleIsWhatTheUserSeesAsTheTitle)
{
    ProgramFixture f;
    const struct {
        int page;
        const char16_t* title;
    } cases[] = {
        {0, u"TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA"},
        {20, u"Opravdu si přejete ukončit program TAVARIN VELORAN"},
        {104, u"CÍVKOVÉ"},    // the content path's entry of the page itself
        {501, u"KAPALNÝ KRYSTAL"},
        {801, u"Který fyzikální pojem popisuje jev, ke kterému dochází při průchodu světla zobrazovacími prvky z "
              u"kapalných krystalů?"},
    };
    // The page number is printed with a failure, since all cases share this one line.
    for (const auto& c : cases)
        EXPECT_EQ(pageTitle(f.program.page(c.page)), QString::fromUtf16(c.title)) << c.page;
}

// The moving-coil microphone: its text, links, glossary label, pictures and
// chrome, in the order a reader goes through them.
TEST(PageReading, ContentPageReadsTextLinksTermsAndPictures)
{
    ProgramFixture f;
    const std::vector<ReadItem> items = readPage(f.program.page(104));

    auto paragraph = std::find_if(items.begin(), items.end(), [](const ReadItem& i) { return i.role == Role::Paragraph; });
    ASSERT_NE(paragraph, items.end());
    // The literals are joined by the compiler, so the only line break expected is the one between
    // the two paragraphs. Lines that wrap on the page must not show up as breaks.
    EXPECT_EQ(paragraph->text, QStringLiteral(
        "Cívkový mikrofon pracuje na principu elektrodynamického měniče. Tvoří jej permanentní magnet a kovová "
        "membrána, která je napevno spojena s lehkou cívkou.\n"
        "Dopadající zvukové vlny rozkmitají membránu a s ní i cívku. Cívka se tak pohybuje v magnetickém poli "
        "magnetu a indukuje se v ní napětí."));

    const ReadItem* link = findItem(items, Role::Link, QStringLiteral("elektrodynamického měniče"));
    const ReadItem* term = findItem(items, Role::Term, QStringLiteral("magnetickém poli"));
    const ReadItem* use = findItem(items, Role::Label, QStringLiteral("POUŽITÍ"));
    // All three are asserted before their positions are taken, as position() must not be given
    // null.
    ASSERT_TRUE(link && term && use);
    EXPECT_EQ(term->description, QStringLiteral("prostor, v němž působí magnetické síly"));
    // The paragraph was found as an iterator, hence the &* to get a pointer. Link and term are
    // words of the paragraph's own text, yet they are also separate items, which come after the
    // whole paragraph.
    EXPECT_LT(position(items, &*paragraph), position(items, link));
    EXPECT_LT(position(items, link), position(items, term));
    EXPECT_LT(position(items, term), position(items, use));

    // By its figure caption, else by the subject of its picture file.
    EXPECT_TRUE(findPicture(items, QStringLiteral("Cívkový elektrodynamický mikrofon")));
    EXPECT_TRUE(findPicture(items, QStringLiteral("Stavba cívkového mikrofonu")));

    const ReadItem* index = findItem(items, Role::Button, QStringLiteral("Abc"));
    ASSERT_TRUE(index);
    // The button is named by its short caption, and what it opens is told in the description.
    EXPECT_EQ(index->description, QStringLiteral("Rejstřík"));
    EXPECT_TRUE(index->enabled);
    const ReadItem* path = findItem(items, Role::Button, QStringLiteral("SNÍMACÍ PRVKY SENSOR ELEMENTS"));
    ASSERT_TRUE(path) << "a content-path entry is named by its caption and subtitle";
    // Drawn glyphs without letters are decoration, not text.
    EXPECT_FALSE(findItem(items, Role::Label, QStringLiteral("<")));
}

TEST(PageReading, DisabledButtonsAndTheQuizLookUp)
{
    ProgramFixture f;
    const std::vector<ReadItem> items = readPage(f.program.page(801));
    const ReadItem* quiz = findItem(items, Role::Button, QStringLiteral("Kontrolní otázky"));
    const ReadItem* next = findItem(items, Role::Button, QStringLiteral("Dále"));
    ASSERT_TRUE(quiz && next);
    // These two buttons are still listed although they are disabled: a reader is told of them,
    // with the enabled flag cleared.
    EXPECT_FALSE(quiz->enabled);
    EXPECT_FALSE(next->enabled);
    const ReadItem* polarisation = findItem(items, Role::Button, QStringLiteral(
        "POLARIZACE - ovlivňování povahy světla ve smyslu jeho změny orientace kmitání"));
    const ReadItem* isolation = findItem(items, Role::Button, QStringLiteral(
        "IZOLACE - ovlivňování povahy světla ve smyslu jeho oddělení do jednotlivých spekter RGB"));
    ASSERT_TRUE(polarisation && isolation);
    // Only the right answer carries the look-up flag; the wrong one, checked next, is a plain
    // button.
    EXPECT_TRUE(polarisation->lookUp);
    EXPECT_FALSE(isolation->lookUp);
    // The number before each answer is read just before it.
    EXPECT_EQ(position(items, polarisation) - 1, position(items, findItem(items, Role::Label, QStringLiteral("02"))));
}

// The index is read column by column, not across its columns.
TEST(PageReading, IndexReadsDownItsColumns)
{
    ProgramFixture f;
    const std::vector<ReadItem> items = readPage(f.program.page(50));
    const ReadItem* anode = findItem(items, Role::Label, QStringLiteral("ANODA"));
    const ReadItem* audio = findItem(items, Role::Link, QStringLiteral("AUDIO TECHNIKA"));
    const ReadItem* cameras = findItem(items, Role::Link, QStringLiteral("KAMERY (V)*"));
    ASSERT_TRUE(anode && audio && cameras);
    EXPECT_EQ(anode->description, QStringLiteral("kladný (+) pól zdroje"));
    // Adjacent positions are required here, not just the right order: reading across the columns
    // would put an entry of another column between these two.
    EXPECT_EQ(position(items, anode) + 1, position(items, audio));
    // Only the order matters for this entry, so any number of entries may stand between.
    EXPECT_LT(position(items, audio), position(items, cameras));
}

// Pressing through a reader is a left click where the element takes the
// mouse: every enabled button and link of every page has such a point, and a
// click there on a link shows its page.
TEST(PageReading, EveryButtonAndLinkCanBeClickedWhereItTakesTheMouse)
{
    ProgramFixture f;
    // Pages are read straight from the program here without being shown, so every page is covered
    // whether or not a user could reach it from the start.
    for (const auto& page : f.program.pages()) {
        for (const ReadItem& item : readPage(*page)) {
            if (item.role != Role::Link && item.role != Role::Button)
                continue;
            const std::optional<QPoint> point = clickPoint(*page, item);
            // Checks both directions: an enabled item without a point fails, and so does a
            // disabled item that offers one.
            EXPECT_EQ(point.has_value(), item.enabled) << page->name().toStdString() << " " << item.name.toStdString();
            if (point) {
                // Hit testing the point must lead back to the item's own element. A point where
                // another element lies on top would pass the check above but fail here.
                EXPECT_EQ(mouseTarget(page->elements(), *point).element, item.element);
            }
        }
    }

    // The page is shown before the click, which is sent to page 104 at a point found from its
    // items. The link's target must then be at the front of the stack.
    f.program.show(104);
    const std::vector<ReadItem> items = readPage(f.program.page(104));
    const ReadItem* coil = findItem(items, Role::Link, QStringLiteral("cívkou"));
    ASSERT_TRUE(coil);
    const std::optional<QPoint> point = clickPoint(f.program.page(104), *coil);
    ASSERT_TRUE(point);
    f.click(104, *point);
    EXPECT_EQ(f.stack().front(), 502);
}

TEST(PageReading, TypesetTextKeepsWordsPinnedApartAndParagraphs)
{
    // Each piece of markup tests one joining rule. The dropped initial joins its word, giving
    // "Cívka"; the brackets vanish around "vodič"; the pinned position adds no second space before
    // "navinutý"; the subscript closes up to "U1". A single line break becomes a space, and the
    // empty line becomes the one break between paragraphs.
    const auto picture = typeset(u"\\drop{C}ívka je\n"
                                 u"[vodič] \\at{150}navinutý\n"
                                 u"do U\\sub{1} závitů.\n"
                                 u"\n"
                                 u"Druhý odstavec.");
    EXPECT_EQ(typesetText(*picture), QStringLiteral("Cívka je vodič navinutý do U1 závitů.\nDruhý odstavec."));
}

TEST(PageReading, PictureSubjectsComeFromTheManifest)
{
    EXPECT_EQ(pictureSubject(QStringLiteral("audio001.jpg")), QStringLiteral("Mikrofony – snímací prvky"));
    // The file name is matched without regard to case, so both spellings give the same subject.
    EXPECT_EQ(pictureSubject(QStringLiteral("AUDIO001.JPG")), QStringLiteral("Mikrofony – snímací prvky"));
    // A name that is not listed gives an empty string and no error, so a caller can test for it
    // and go without a subject.
    EXPECT_TRUE(pictureSubject(QStringLiteral("chybí.jpg")).isEmpty());
}

} // namespace
