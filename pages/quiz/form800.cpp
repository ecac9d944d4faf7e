/*
 * Provides the quiz start page, number 800, which also owns the state of the run. Pressing the
 * start box calls startRun, which starts run_ and lets showNextQuestion open the first question;
 * recordWrongAnswer raises the count in run_ and copies it to a hidden label. The run is seeded in
 * onCreate, ahead of any start.
 */
#include "pages/quiz/quiz_pages.h"

#include "app/program.h"
#include "drawing/text_picture.h"
#include "pages/builders.h"
#include "pages/chrome.h"

namespace veloran {

namespace {

constexpr QStringView welcome = uR"(
    \drop{V}ítejte v části *KONTROLNÍ OTÁZKY*, kde si můžete ověřit, co jste se v programu naučili. Otázky se týkají
    teorie, kterou program vykládá, a během odpovídání ji můžete libovolně procházet.
    Otázky přicházejí v náhodném pořadí. Každá nabízí čtyři odpovědi *O1–O4*, z nichž je správná vždy právě jedna.
    Zvolíte-li nesprávnou odpověď, objeví se zpráva napsaná právě pro ni: vysvětlí vám, co zvolená odpověď ve skutečnosti
    znamená, nabídne nápovědu a vyzve vás, abyste zvolili znovu. Po správné odpovědi můžete pokračovat další otázkou.

    Kontrolní otázky můžete kdykoli opustit a k výkladu se vrátit.
)";

constexpr QStringView tip = uR"(
    Chcete-li si během odpovídání přečíst teorii, ke které se odpověď vztahuje, stiskněte na odpovědi *O1–O4* pravé tlačítko myši.
    K otázce se vrátíte tlačítkem zpět, podle potřeby i opakovaně:
)";

} // namespace

Form800* quizStartPage(Program& program)
{
    // Yields null when findPage returns null or a page of another type, so callers must check the
    // result.
    return dynamic_cast<Form800*>(program.findPage(800));
}

Form800::Form800(Program& program)
    : Page(800, &program)
{
    shape(*this, {.box = {20, 626, 985, 63}, .type = ShapeType::RoundRect, .fill = QColor(0xFE, 0xFF, 0xD9),
                  .outline = std::nullopt});
    // The typeset size repeats the image box, 884 by 36; change both together or the text no
    // longer fits its place.
    image(*this, {.box = {62, 636, 884, 36}, .picture = typeset(tip, TextStyle{.size = {884, 36}})});
    text(*this, {.at = {616, 528}, .caption = QStringLiteral("Po4et 3patn7c odpovědí:"), .usePageFont = true,
                 .size = {121, 13}, .visible = false});
    // The wrong-answer count is kept here as text and never shown.
    text(*this, {.at = {744, 528}, .caption = QStringLiteral("0"), .usePageFont = true, .size = {6, 13},
                 .visible = false, .name = QStringLiteral("LErr")});

    // This is the page the quiz button shows; the button stays bound to it.
    contentChrome(*this, {.quiz = disabledButton()});
    quizTitleBar(*this);

    const QColor startFill(0xFF, 0xD9, 0xAE);
    shape(*this, {.box = {474, 427, 385, 80}, .type = ShapeType::RoundRect, .fill = startFill, .outline = std::nullopt});
    // Over the picture it leaves only a frame line; over the start box it darkens the fill.
    shape(*this, {.box = {112, 354, 407, 214}, .type = ShapeType::RoundRect, .outline = colors::border, .mask = true});
    text(*this, {.at = {555, 452}, .caption = QStringLiteral("KONTROLNÍ OTÁZKY"), .font = arial(-27, colors::windowText, true)});
    shape(*this, {.box = {494, 443, 47, 47}, .fill = colors::band, .outline = colors::border});
    text(*this, {.at = {508, 448}, .caption = QStringLiteral("?"), .font = arial(-35, colors::windowText, true)});
    shape(*this, {.box = {380, 458, 114, 18}, .fill = colors::band, .outline = colors::border});
    // Both images start without a picture and receive it through addPictureLoad. The side
    // picture's load is added first, although its image is created second.
    Image& framed = image(*this, {.box = {112, 354, 300, 214}});
    Image& side = image(*this, {.box = {823, 114, 181, 230}});
    addPictureLoad(*this, side, QStringLiteral("data\\uvod009.jpg"));
    addPictureLoad(*this, framed, QStringLiteral("data\\uvod008.jpg"));
    // The handler casts without a check, which holds as long as it receives the page it was
    // registered on. The area is 1 px smaller each way than the start box under it.
    clickArea(*this, {.box = {474, 427, 384, 79},
                      .onClick = Action::custom(QStringLiteral("quiz start"),
                                                [](Page& page, MouseButton) { static_cast<Form800&>(page).startRun(); }),
                      .hint = QStringLiteral("> Spustit kontrolní otázky")});
    image(*this, {.box = {20, 138, 783, 134}, .picture = typeset(welcome, TextStyle{.size = {783, 134}}), .autoSize = true});

    // A drawing of the back button, to show which one the tip means; it does nothing.
    band(*this, {486, 656, 47, 24}, colors::black);
    text(*this, {.at = {515, 654}, .caption = QStringLiteral("<"), .font = arrowGlyphFont()});
    text(*this, {.at = {28, 636}, .caption = QStringLiteral("TIP:"), .font = arial(-15, colors::windowText, true)});
}

void Form800::onCreate()
{
    // Seeding comes before the base class step, so the run is ready before anything that
    // Page::onCreate sets off.
    run_.seed();
    Page::onCreate();
}

void Form800::startRun()
{
    // The run must be started first, because showNextQuestion asks it which page is current.
    run_.start();
    showNextQuestion();
}

// The position moves on only after the page is shown.
void Form800::showNextQuestion()
{
    // Page number 0 means there is no question to show: the current page stays up and the position
    // does not move.
    const int question = run_.currentQuestionPage();
    if (question == 0)
        return;
    program().show(question);
    run_.advance();
}

void Form800::recordWrongAnswer()
{
    // The count in run_ is the one that matters; the label only mirrors it. If no label is named
    // LErr, the answer is still counted and just the text update is skipped.
    run_.countWrongAnswer();
    if (Label* count = labelNamed(QStringLiteral("LErr")))
        setCaption(*count, QString::number(run_.wrongAnswers()));
}

} // namespace veloran
