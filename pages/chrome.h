#pragma once

#include <QPoint>

#include <optional>

#include "app/action.h"
#include "drawing/fonts.h"

namespace veloran {

class Page;

// One button of the content-page chrome as a page has it.
struct ChromeButton {
    bool enabled = true;
    bool bound = true;             // false: the button has no action at all
    std::optional<Action> action;  // instead of the button's standard action
};

// A disabled button shows its tooltip, keeps the arrow pointer and never runs
// the binding it may still carry.
inline ChromeButton disabledButton(std::optional<Action> binding = {}) { return {false, true, binding}; }
inline ChromeButton disabledUnbound() { return {false, false, {}}; }
inline ChromeButton actingAs(Action action) { return {true, true, action}; }

// The chrome of a content page and the page's deviations from the standard.
struct ContentChrome {
    ChromeButton logo, info, mainMenu, index, quiz, back, exit, corner;
    bool wideExitBox = false;  // the white box behind "×" drawn from x = 784; looks the same
};

// The faces of the navigation bar's white glyphs, also used where a page shows
// them elsewhere (the controls help's legend, the signs of the title bars).
FontSpec arrowGlyphFont();  // "<", and "<<" set as two of them
FontSpec indexGlyphFont();  // "Abc"
FontSpec quizGlyphFont();   // "?"

// The chrome of the pages below the two branch overviews.
inline ContentChrome branchPageChrome() { return {.wideExitBox = true}; }

// Adds the frame, logo button, header title, navigation bar and corner button,
// with their click areas, in their drawing order, at this point of the list;
// `chrome` holds the page's deviations from the standard buttons.
void contentChrome(Page& page, const ContentChrome& chrome = {});

// The frame and the two close buttons of a concept window.
void conceptChrome(Page& page);

// The emblem: the blue square with its small circuit drawing, then the
// "ORBEKA" label; `topLeft` is the square's corner.
void emblemDrawing(Page& page, QPoint topLeft);
void emblemLabel(Page& page, QPoint topLeft);
void emblem(Page& page, QPoint topLeft);

} // namespace veloran
