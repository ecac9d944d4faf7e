/*
 * Lays out the exit dialog: a question and two buttons, each drawn in steps and then given a click
 * area that carries its action. The yes button runs the exit confirmation, the no button closes
 * the dialog, and the emblem leads to page 10.
 */
#include "pages/front/front_pages.h"

#include "pages/chrome.h"
#include "pages/front/dialog_button.h"

namespace veloran {

namespace {

// The cell is 40 wide and the black part 39; they overlap by one pixel, giving the 78 that the
// click areas below repeat. Change them together.
const DialogButton yesButton{{86, 139, 40, 25}, 39, {129, 143}, QStringLiteral("ANO")};
const DialogButton noButton{{341, 139, 40, 25}, 39, {389, 143}, QStringLiteral("NE")};

} // namespace

// The exit dialog, opened modally by the "×" of every content page.
Form020::Form020(Program& program)
    : Page(20, &program)
{
    emblem(*this, {239, 16});
    const QString mainMenu = QStringLiteral("> Hlavní menu");
    clickArea(*this, {.box = {239, 16, 42, 40}, .hint = mainMenu});
    // The upper area keeps the arrow pointer. While the dialog is open its show
    // action first closes the dialog (see Program::runAction).
    clickArea(*this, {.box = {239, 16, 42, 40}, .onClick = Action::show(10), .hint = mainMenu, .cursor = Cursor::Arrow});

    text(*this, {.at = {147, 72}, .caption = QStringLiteral("Opravdu si přejete ukončit program"), .font = arial(-15)});
    text(*this, {.at = {13, 95}, .caption = QStringLiteral("TAVARIN VELORAN"), .font = arial(-15, colors::windowText, true)});

    dialogButtonCells(*this, yesButton);
    text(*this, {.at = {104, 133}, .caption = QStringLiteral("×"), .font = arial(-32, colors::red), .showHint = false});
    dialogButtonWord(*this, yesButton);
    dialogButtonCells(*this, noButton);
    // Two single signs, 10 pixels apart, make up the double arrow.
    text(*this, {.at = {352, 136}, .caption = QStringLiteral("<"), .font = arialBlack(-21, colors::green)});
    text(*this, {.at = {362, 136}, .caption = QStringLiteral("<"), .font = arialBlack(-21, colors::green)});
    dialogButtonWord(*this, noButton);

    line(*this, {0, 0, 530, 1}, colors::border);
    line(*this, {0, 192, 524, 1}, colors::border);
    line(*this, {0, 0, 1, 220}, colors::border);
    // One pixel wide and 193 high, it meets the bottom line at (523, 192).
    line(*this, {523, 0, 1, 193}, colors::border);

    clickArea(*this, {.box = {86, 139, 78, 25}, .onClick = Action::exitConfirmation(), .hint = QStringLiteral("> Ukončí aplikaci")});
    clickArea(*this, {.box = {341, 139, 78, 25}, .onClick = Action::close(), .hint = QStringLiteral("> Zpět")});
}

} // namespace veloran
