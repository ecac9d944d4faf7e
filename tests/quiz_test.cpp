/*
 * Plays the nineteen question pages and their start page against two tables: answerKey has the
 * right row and the messages for the wrong ones, lookUps the page that a right press opens. The
 * tests click and press on a program fixture, and answer() does one left click and hands back what
 * its dialog showed. The question pages share the run held by page 800, whose position and count
 * of wrong answers are read between the steps. Rows are numbered from 1, so both tables are read
 * at row - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/hit_test.h"
#include "pages/quiz/quiz_pages.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

// A point on page 800. Like the points below, it is relative to the page that takes the click.
constexpr QPoint startBox{600, 470};
// Serves all question pages, 801 to 819, since their next buttons all cover this point.
constexpr QPoint nextButton{800, 685};
// One point for both feedback dialogs: it hits the button of page 899 as well as that of page 900,
// so answer() can close either without telling them apart.
constexpr QPoint dialogButton{260, 152};
constexpr QPoint exitButton{1000, 45};
// The "NE" button on page 20; declining leads back to the page that opened the dialog.
constexpr QPoint exitDialogNo{350, 150};

// For each question page: the correct row, and the message every wrong row
// writes into the wrong-answer dialog.
struct KeyRow {
    int page;
    // Counted from 1, as answerLabel() counts.
    int correct;
    // UTF-8 text for each row. The right row holds null, because it opens page 899, which is given
    // no message.
    const char* hints[4];
};
// Each entry has one null, at the place of its correct row: page 801 has row 2 and its second text
// is null. Three wrong rows on 19 pages make 57 messages. Some rows share a text, as the three on
// page 809 do, so a text does not always tell the row.
const KeyRow answerKey[] = {
    {801, 2,
     {"POZOR: IZOLACE představuje vzájemné oddělení např. elektrických vodičů apod.! NÁPOVĚDA: jde o optický jev.",
      nullptr,
      "NÁPOVĚDA: bavíme se o určitém optickém jevu.",
      "POZOR: FRAGMENTACE představuje určitý druh členění např. dat! NÁPOVĚDA: jde o optický jev."}},
    {802, 4,
     {"NÁPOVĚDA: zaměřte se na NEMATICKÉ a SMEKTICKÉ uspořádání.",
      "POZOR: druh polovodičové součástky TRANZISTOR! NÁPOVĚDA: jde o uspořádání.",
      "POZOR: nesprávné přiřazení! NÁPOVĚDA: SMEKTICKÉ = rovnoběžné; NEMATICKÉ = nepravidelné;",
      nullptr}},
    {803, 1,
     {nullptr,
      "NÁPOVĚDA: podle konstrukce reproduktoru si uvědomte způsob vyzařování.",
      "je MIKROFON! NÁPOVĚDA: zaměřte se na typy reproduktorů a podle konstrukce si uvědomte způsob vyzařování.",
      "NÁPOVĚDA: podle konstrukce reproduktoru si uvědomte způsob vyzařování."}},
    {804, 2,
     {"NÁPOVĚDA: pozor na záměnu MAGNETO-OPTICKÉHO a OPTICKÉHO zvukového nosiče.",
      nullptr,
      "NÁPOVĚDA: pozor na záměnu MECHANICKÉHO a MAGNETO-OPTICKÉHO zvukového nosiče.",
      "POZOR: ani náznak jediného správného přiřazení! NÁPOVĚDA: MECHANICKÝ = GRAMOFONOVÉ DESKY"}},
    {805, 4,
     {"POZOR: uvědomte si strukturu CD-ROM!",
      "POZOR: uvědomte si strukturu CD-R!",
      "NÁPOVĚDA: vycházejte z termínů R = RECORDABLE; RW = REWRITABLE;",
      nullptr}},
    {806, 3,
     {"POZOR: UHLÍKOVÝ mikrofon je založen na zcela odlišném principu! NÁPOVĚDA: jde o ELEKTRODYNAMICKÝ mikrofon.",
      "POZOR: ELEKTROMAGNETICKÝ mikrofon je principiálně obdobný, líší se však konstrukcí!",
      nullptr,
      "POZOR: ELEKTRETOVÝ mikrofon je založen na zcela odlišném principu! NÁPOVĚDA: jde o ELEKTRODYNAMICKÝ mikrofon."}},
    {807, 2,
     {"POZOR: této schopnosti využívá snímací elektronkový prvek typu VIDIKON!",
      nullptr,
      "NÁPOVĚDA: jde o prvek závislý na míře osvětlení.",
      "POZOR: této schopnosti využívá snímací elektronkový prvek typu PLUMBIKON!"}},
    {808, 1,
     {nullptr,
      "POZOR: uvědomte si funkci ELEKTRONOVÉ OPTIKY a ČOČKY a URYCHLOVACÍ ANODY a VYCHYLOVACÍ CÍVKY!",
      "NÁPOVĚDA: po vzniku jsou elektronové svazky vždy nejdříve soustředěny do KŘIŽIŠTĚ.",
      "NÁPOVĚDA: elektronový svazek je vždy nejdříve emitován ELEKTRONOVÝM DĚLEM."}},
    {809, 1,
     {nullptr,
      "NÁPOVĚDA: námi hledaný prvek je založen na výbojích v plynu.",
      "NÁPOVĚDA: námi hledaný prvek je založen na výbojích v plynu.",
      "NÁPOVĚDA: námi hledaný prvek je založen na výbojích v plynu."}},
    {810, 2,
     {"POZOR: uvědomte si tvar a jednotlivé uspořádání IN LINE a TRINITRON!",
      nullptr,
      "POZOR: uvědomte si tvar a jednotlivé uspořádání všech prvků!",
      "POZOR: jde o SNÍMACÍ PRVKY! NÁPOVĚDA: ujasněte si jednotlivé odvětví video techniky."}},
    {811, 4,
     {"POZOR: definice CHARAKTERISTICKÉ CITLIVOSTI!",
      "POZOR: definice IMPEDANCE! NÁPOVĚDA: uvědomte si, že jde o závislost.",
      "POZOR: definice ÚČINNOSTI! NÁPOVĚDA: uvědomte si, že jde o závislost.",
      nullptr}},
    {812, 4,
     {"POZOR: definice KMITOČTOVÉ CHARAKTERISTIKY! NÁPOVĚDA: uvědomte si, že jde o poměr.",
      "POZOR: definice SMĚROVÉ CHARAKTERISTIKY! NÁPOVĚDA: uvědomte si, že jde o poměr.",
      "POZOR: definice IMPEDANCE! NÁPOVĚDA: uvědomte si, že jde o poměr.",
      nullptr}},
    {813, 1,
     {nullptr,
      "NÁPOVĚDA: uvědomte si stav diody (přechodu PN), kdybychom zaměnili polaritu zdroje.",
      "POZOR: je-li přechod PN diody připojen ke zdroji el. napětí, dochází u něj k polarizaci!",
      "POZOR: v obvodu s diodou je použit SS zdroj napětí!"}},
    {814, 2,
     {"POZOR: tímto se vyznačuje LASEROVÁ DIODA! NÁPOVĚDA: LED = Light Emitting Diode",
      nullptr,
      "POZOR: tímto se vyznačuje FOTODIODA! NÁPOVĚDA: LED = Light Emitting Diode",
      "NÁPOVĚDA: LED = Light Emitting Diode"}},
    {815, 2,
     {"NÁPOVĚDA: pozor na záměnu grafické značky CÍVKY a KONDENZÁTORU.",
      nullptr,
      "NÁPOVĚDA: pozor na záměnu grafické značky FOTODIODY.",
      "POZOR: špatná přiřazení všech grafických značek elektronických součástek!"}},
    {816, 3,
     {"POZOR: indukčnost L je fyzikální veličina charakteristická pro CÍVKU!",
      "POZOR: impedance Z je odpor při střídavém napětí!",
      nullptr,
      "POZOR: odpor R je fyzikální veličina charakteristická pro REZISTOR!"}},
    {817, 1,
     {nullptr,
      "POZOR: impedance Z je odpor při střídavém napětí!",
      "POZOR: kapacita C je fyzikální veličina charakteristická pro KONDENZÁTOR!",
      "POZOR: odpor R je fyzikální veličina charakteristická pro REZISTOR!"}},
    {818, 4,
     {"POZOR: elektrický výboj je soubor jevů, které vznikají při průchodu el. proudu plynem!",
      "POZOR: elektrická vodivost je veličina vyjadřující schopnost vodiče vést el. proud!",
      "POZOR: elektrolytická disociace je rozdělení molekuly na nosiče volného náboje!",
      nullptr}},
    {819, 1,
     {nullptr,
      "POZOR: uvědomte si princip ELEKTRODYNAMICKÉHO měniče!",
      "POZOR: uvědomte si princip ELEKTROSTATICKÉHO měniče!",
      "POZOR: princip PIEZOELEKTRICKÉHO měniče je založen na deformaci krystalů s piezoelektrickými vlastnostmi!"}},
};

// The page a right press on each row shows; 0: none.
struct LookUpRow {
    int page;
    // 0 can stand for "none" although a page 0 exists, because no row looks that page up.
    int targets[4];
};
// The entries other than 0 number 57, the sum checked at the end of the right-press test. That
// there are also 57 wrong answers is a coincidence: here page 803 has four targets and page 815
// has none.
const LookUpRow lookUps[] = {
    {801, {0, 501, 0, 0}},
    {802, {0, 0, 501, 501}},
    {803, {152, 153, 103, 151}},
    {804, {200, 200, 200, 200}},
    {805, {204, 205, 0, 206}},
    {806, {103, 108, 104, 106}},
    {807, {351, 353, 0, 352}},
    {808, {305, 305, 305, 305}},
    {809, {311, 305, 303, 309}},
    {810, {305, 305, 305, 350}},
    {811, {150, 150, 150, 150}},
    {812, {102, 102, 102, 102}},
    {813, {510, 510, 510, 510}},
    {814, {512, 511, 513, 0}},
    {815, {0, 0, 0, 0}},
    {816, {502, 0, 520, 0}},
    {817, {502, 0, 520, 0}},
    {818, {0, 0, 0, 520}},
    {819, {505, 504, 506, 507}},
};

// The cast to a reference throws for a page of another class, so a wrong number ends the test
// there instead of handing on a null pointer.
QuestionPage& questionPage(testing::ProgramFixture& f, int number)
{
    return dynamic_cast<QuestionPage&>(f.program.page(number));
}

// The run is reached through this page, which exists from start-up on, even when it is not in the
// stack.
Form800& startPage(testing::ProgramFixture& f)
{
    return dynamic_cast<Form800&>(f.program.page(800));
}

// Reads the label rather than the run. The two can differ: a new start clears the run's count, but
// the label keeps its old text until the next wrong answer.
QString wrongCountText(testing::ProgramFixture& f)
{
    return f.program.page(800).labelNamed(QStringLiteral("LErr"))->caption();
}

// Gives 0, which is no row, for a page that answerKey does not list.
int correctRow(int page)
{
    for (const KeyRow& row : answerKey)
        if (row.page == page)
            return row.correct;
    return 0;
}

// What a left click on an answer opened, seen while its dialog was up.
struct Feedback {
    // Stays -1 if the queued step never ran or found no modal page.
    int dialog = -1;
    QString message;
    // Taken before the dialog closes, to tell a count made at the click from one made afterwards.
    int countWhileOpen = -1;
};

// Clicks a row of a page already shown and closes the dialog this opens. The queued step runs
// within f.click(), so the result is complete when that call returns. By then the run may hold a
// higher count than the one recorded here.
Feedback answer(testing::ProgramFixture& f, int page, int row)
{
    Feedback seen;
    f.platform.script.push_back([&] {
        const Page* modal = f.program.stack().modal();
        seen.dialog = modal ? modal->number() : -1;
        // Read from page 900 whichever dialog is up. After a right answer it is only what that
        // label happened to hold, so it has a meaning for wrong answers alone.
        seen.message = dynamic_cast<Form900&>(f.program.page(900)).message().caption();
        seen.countWhileOpen = startPage(f).run().wrongAnswers();
        f.click(seen.dialog, dialogButton);
    });
    f.click(page, questionPage(f, page).answerLabel(row).box.center());
    EXPECT_TRUE(f.platform.script.empty()) << "no dialog opened on " << page << " row " << row;
    // A step left in the queue would be taken by the next dialog, and it refers to seen, a local
    // that is gone once this function returns.
    f.platform.script.clear();
    return seen;
}

// Gives 19 x 4 = 76 answers in one program. The count therefore builds up from page to page, and
// each check compares it with the value read just before the click.
TEST(Quiz, EveryAnswerGetsItsOwnFeedbackAndWrongOnesCountAfterTheDialog)
{
    testing::ProgramFixture f;
    for (const KeyRow& key : answerKey) {
        SCOPED_TRACE(key.page);
        f.program.show(key.page);
        const QuestionPage& page = questionPage(f, key.page);
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE(row);
            const int before = startPage(f).run().wrongAnswers();
            const Feedback seen = answer(f, key.page, row);
            if (row == key.correct) {
                EXPECT_EQ(key.hints[row - 1], nullptr);
                EXPECT_EQ(seen.dialog, 899);
                EXPECT_EQ(startPage(f).run().wrongAnswers(), before);
                EXPECT_TRUE(page.nextButton().enabled);
            } else {
                ASSERT_NE(key.hints[row - 1], nullptr);
                EXPECT_EQ(seen.dialog, 900);
                EXPECT_EQ(seen.message, QString::fromUtf8(key.hints[row - 1]));
                // The old count still stands while the dialog is up; the run and the label move on
                // once it has closed.
                EXPECT_EQ(seen.countWhileOpen, before);
                EXPECT_EQ(startPage(f).run().wrongAnswers(), before + 1);
                EXPECT_EQ(wrongCountText(f), QString::number(before + 1));
            }
            EXPECT_EQ(f.stack().front(), key.page);
        }
    }
    // Three wrong rows on each of 19 pages; the right answers in between added nothing.
    EXPECT_EQ(startPage(f).run().wrongAnswers(), 57);
    EXPECT_TRUE(f.platform.errors.isEmpty()) << f.platform.errors.join(QLatin1Char('\n')).toStdString();
}

TEST(Quiz, RightPressLooksUpWithoutAnsweringAndOtherButtonsDoNothing)
{
    testing::ProgramFixture f;
    int bound = 0;
    for (const LookUpRow& row : lookUps) {
        f.program.show(row.page);
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE(QStringLiteral("page %1 row %2").arg(row.page).arg(r).toStdString());
            const QPoint at = questionPage(f, row.page).answerLabel(r).box.center();
            // Comes before the right press, while the question page is still in front, so a page
            // opened by the middle button would show in the next check.
            f.press(row.page, at, MouseButton::Middle);
            EXPECT_EQ(f.stack().front(), row.page);
            f.press(row.page, at, MouseButton::Right);
            const int target = row.targets[r - 1];
            // For page 806, row 3, the table says 104, so page 104 must be on top; a 0 leaves the
            // question page there.
            EXPECT_EQ(f.stack().front(), target ? target : row.page);
            if (target) {
                ++bound;
                // Takes the looked-up page away, so that the next row is again pressed on a
                // question page in front.
                f.program.close(f.program.page(target));
            }
            EXPECT_EQ(f.stack().front(), row.page);
        }
    }
    EXPECT_EQ(bound, 57);
    // The presses went to wrong rows as well as right ones, so a press taken for an answer would
    // show here.
    EXPECT_EQ(startPage(f).run().wrongAnswers(), 0);
    EXPECT_TRUE(f.platform.errors.isEmpty()) << f.platform.errors.join(QLatin1Char('\n')).toStdString();
}

TEST(Quiz, AWholeRunThroughTheRealPagesEndsOnTheStartPage)
{
    // The order is not fixed by a generator of the test's own, so each page is read from the
    // stack, and the set catches one that comes twice.
    testing::ProgramFixture f;
    f.program.show(800);
    f.click(800, startBox);
    std::set<int> seen;
    for (int k = 1; k <= 19; ++k) {
        const int page = f.stack().front();
        // Ends the test before questionPage() would throw on a page of another class.
        ASSERT_TRUE(page >= 801 && page <= 819) << page;
        EXPECT_TRUE(seen.insert(page).second) << page << " came twice";
        // The position already points past the open question: 2 while the first is shown, 20 while
        // the last is.
        EXPECT_EQ(startPage(f).run().position(), k + 1);
        EXPECT_FALSE(questionPage(f, page).nextButton().enabled);
        EXPECT_EQ(answer(f, page, correctRow(page)).dialog, 899);
        ASSERT_TRUE(questionPage(f, page).nextButton().enabled);
        f.click(page, nextButton);
    }
    // At position 20 no question remains, so the last click on the next button closes its page and
    // uncovers the start page.
    EXPECT_EQ(f.stack(), (std::vector<int>{800, 0}));
    EXPECT_EQ(startPage(f).run().position(), 20);
    EXPECT_EQ(startPage(f).run().wrongAnswers(), 0);
}

TEST(Quiz, NextButtonIsEarnedOnEachVisit)
{
    testing::ProgramFixture f;
    f.program.show(800);
    // Shown directly, not by a click in the start box, so the run stays unstarted at position 0
    // for the check at the end.
    f.program.show(806);
    QuestionPage& page = questionPage(f, 806);
    const Label& next = page.nextButton();
    EXPECT_FALSE(next.enabled);
    // A disabled button still has its tooltip, although it takes no clicks.
    EXPECT_EQ(tooltipElement(page.elements(), nextButton), &next);
    f.click(806, nextButton);  // disabled: nothing happens
    EXPECT_EQ(f.stack(), (std::vector<int>{806, 800, 0}));

    EXPECT_EQ(answer(f, 806, 3).dialog, 899);
    EXPECT_TRUE(next.enabled);
    EXPECT_EQ(answer(f, 806, 1).dialog, 900);  // a later wrong answer keeps it
    EXPECT_TRUE(next.enabled);
    EXPECT_EQ(wrongCountText(f), QStringLiteral("1"));
    EXPECT_EQ(answer(f, 806, 3).dialog, 899);  // and a second right one shows its dialog again
    EXPECT_TRUE(next.enabled);

    // Declining the exit dialog does not count as coming back to the page.
    f.platform.script.push_back([&] { f.click(20, exitDialogNo); });
    f.click(806, exitButton);
    EXPECT_TRUE(next.enabled);

    // Row 3 of page 806 looks up page 104. Coming back from there is a new visit, unlike the
    // return from a dialog, so the button is off again and the right answer has to be given once
    // more.
    f.press(806, page.answerLabel(3).box.center(), MouseButton::Right);
    EXPECT_EQ(f.stack().front(), 104);
    f.click(104, {940, 45});  // its back button
    EXPECT_EQ(f.stack().front(), 806);
    EXPECT_FALSE(next.enabled);

    EXPECT_EQ(answer(f, 806, 3).dialog, 899);
    f.click(806, nextButton);
    EXPECT_EQ(f.stack(), (std::vector<int>{800, 0}));
    EXPECT_EQ(startPage(f).run().position(), 0) << "a page shown outside a run advances nothing";
}

TEST(Quiz, FeedbackDialogsHaveTheirTextsTooltipsAndCloseEitherWay)
{
    const struct {
        int page;
        const char* hint;
        // Listed in the order of the page's elements, with empty captions left out. "Label1" is
        // what the message label holds until a wrong answer writes into it, which is why each
        // dialog gets a new fixture.
        std::vector<const char*> captions;
    } dialogs[] = {
        {899, "> Dále",
         {"SPRÁVNÁ ODPOVĚĎ", "×", "Výborně! Vaše odpověď je správná.", "Pokračujte prosím stisknutím tlačítka DÁLE a volbou",
          ">>>>>>>>>>>>", "DÁLE", ">", ">"}},
        {900, "> Zpět na otázku", {"NESPRÁVNÁ ODPOVĚĎ", "×", "Label1", "<", "<", "ZNOVU"}},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.page);
        testing::ProgramFixture f;
        Page& page = f.program.page(dialog.page);
        QStringList captions;
        for (const auto& e : page.elements())
            if (e->kind() == Element::Kind::Label && !static_cast<Label&>(*e).caption().isEmpty())
                captions << static_cast<Label&>(*e).caption();
        QStringList expected;
        for (const char* caption : dialog.captions)
            expected << QString::fromUtf8(caption);
        EXPECT_EQ(captions, expected);

        // The first point is the "×", the second the button with the text; both must carry the
        // same hint and close the dialog.
        for (QPoint at : {QPoint(510, 24), dialogButton}) {
            EXPECT_EQ(tooltipElement(page.elements(), at)->hint, QString::fromUtf8(dialog.hint));
            EXPECT_EQ(cursorAt(page.elements(), at), Cursor::Hand);
            // Puts a known page under the dialog, so that the last check can tell that closing
            // leads back to it.
            f.program.show(806);
            bool modal = false;
            f.platform.script.push_back([&] {
                modal = f.program.stack().modal() == &page;
                f.click(dialog.page, at);
            });
            // The queued step has run and closed the dialog when this returns, so the flag it set
            // can be read on the next line.
            f.program.showModal(dialog.page);
            EXPECT_TRUE(modal);
            EXPECT_EQ(f.stack().front(), 806);
        }
    }
}

// Each point gets a new program, so that position 2 is the effect of a single click: the start
// sets it to 1, and showing the first question moves it to 2.
TEST(Quiz, StartPageHoldsTheHiddenCountAndStartsFromAnywhereInTheBox)
{
    for (QPoint at : {QPoint(476, 429), QPoint(600, 462), QPoint(856, 504)}) {
        testing::ProgramFixture f;
        Page& page = f.program.page(800);
        const Label* count = page.labelNamed(QStringLiteral("LErr"));
        ASSERT_NE(count, nullptr);
        EXPECT_FALSE(count->visible);
        EXPECT_EQ(count->caption(), QStringLiteral("0"));
        EXPECT_EQ(tooltipElement(page.elements(), at)->hint, QStringLiteral("> Spustit kontrolní otázky"));
        f.program.show(800);
        f.click(800, at);
        // The order is drawn, so the test knows only that some question page is in front, not
        // which.
        EXPECT_GE(f.stack().front(), 801);
        EXPECT_EQ(startPage(f).run().position(), 2);
    }
}

// The registry's view of the quiz: handlers by kind, activation and loads.
TEST(Quiz, PagesBindTheirHandlersAndLoadTheirPicturesInOrder)
{
    testing::ProgramFixture f;
    std::map<QString, int> kinds;
    int rightPresses = 0, activating = 0;
    for (int number = 800; number <= 819; ++number) {
        const Page& page = f.program.page(number);
        // Adds 1 for a page with an activation handler. The total of 19 over twenty pages fits the
        // later check that page 800 has none.
        activating += page.hasOnActivate();
        for (const auto& [name, action] : page.handlers()) {
            if (action.family == ActionFamily::Custom)
                ++kinds[action.customKind];
            if (action.family == ActionFamily::RightClickShow)
                ++rightPresses;
        }
    }
    // A question page has one next button, one right and three wrong answers, which makes 19, 19
    // and 57. Comparing the whole map also rules out custom kinds not named here.
    EXPECT_EQ(kinds, (std::map<QString, int>{{"quiz start", 1}, {"next question", 19}, {"correct answer", 19},
                                              {"wrong answer", 57}}));
    // The same number as the entries other than 0 in lookUps, this time counted from the handlers
    // instead of by pressing.
    EXPECT_EQ(rightPresses, 57);
    EXPECT_EQ(activating, 19);
    for (int number : {800, 890, 899, 900})
        EXPECT_FALSE(f.program.page(number).hasOnActivate()) << number;
    EXPECT_FALSE(f.program.page(818).hasOnCreate());

    // Pairs the place of each picture with its file, in load order. The vectors are compared
    // element by element below, so a changed order fails as well as a changed box or path.
    auto loads = [&](int number) {
        std::vector<std::pair<QRect, QString>> list;
        const Page& page = f.program.page(number);
        for (const PictureLoad& load : page.loads())
            list.emplace_back(page.imageNamed(load.image)->box, load.path);
        return list;
    };
    using Loads = std::vector<std::pair<QRect, QString>>;
    // Each box is x, y, width and height: the first picture is 181 wide and 230 high.
    EXPECT_EQ(loads(800), (Loads{{{823, 114, 181, 230}, "data\\uvod009.jpg"}, {{112, 354, 300, 214}, "data\\uvod008.jpg"}}));
    EXPECT_EQ(loads(802), (Loads{{{672, 344, 187, 85}, "data\\fyzika002.bmp"}, {{672, 216, 187, 85}, "data\\fyzika003.bmp"}}));
    EXPECT_EQ(loads(810), (Loads{{{544, 192, 438, 107}, "data\\video027.bmp"}, {{544, 448, 438, 108}, "data\\video028.bmp"},
                                 {{544, 320, 438, 108}, "data\\video031.bmp"}}));
    for (int number = 800; number <= 819; ++number) {
        const Page& page = f.program.page(number);
        for (const PictureLoad& load : page.loads())
            EXPECT_NE(page.imageNamed(load.image)->picture(), nullptr) << load.path.toStdString();
    }
    EXPECT_TRUE(f.platform.errors.isEmpty()) << f.platform.errors.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace veloran
