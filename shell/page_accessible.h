#pragma once

#include <QString>

class QWidget;

namespace veloran {

class PageWindow;

// Screen readers read the page windows through Qt's accessibility: each page
// window tells its title and, in reading order, what its page shows; each
// button and link can be pressed, with the effect of a left click. Installed
// once, before the first window; costs nothing until a reader asks.
void installPageAccessibility();

// The page of `window` changed: what it tells is read again.
void pageReadingChanged(PageWindow& window);

// `popup` now shows a tooltip saying `text`: readers announce it.
void announceTooltip(QWidget& popup, const QString& text);

} // namespace veloran
