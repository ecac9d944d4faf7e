#pragma once

#include <QColor>

#include "app/page_kind.h"

namespace veloran::colors {

// The palette the pages are drawn with.
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor band{0xF5, 0xF4, 0xED};        // frame bands, intro and dialog background
inline const QColor boxFill{0xEC, 0xE9, 0xD8};     // small boxes before topics and captions
inline const QColor logoBlue{0x00, 0x4E, 0x98};
inline const QColor border{0xAC, 0xA8, 0x99};      // page border lines, panel outlines
inline const QColor arrowGrey{0xAC, 0xAA, 0x9B};
inline const QColor titleStrip{0xA8, 0xD6, 0xFF};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor orange{0xFF, 0x80, 0x00};
inline const QColor glossary{0xD6, 0xF4, 0xB3};
inline const QColor activeLink{0xFF, 0xCE, 0xCE};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor olive{0x80, 0x80, 0x00};
inline const QColor grey{0x80, 0x80, 0x80};
inline const QColor maroon{0x80, 0x00, 0x00};
inline const QColor bodyText{0x13, 0x15, 0x16};

// The platform's system colours. The program sets none of them; these are the
// values of a classic desktop theme.
inline const QColor windowText{0x00, 0x00, 0x00};
inline const QColor buttonHighlight{0xFF, 0xFF, 0xFF};
inline const QColor buttonShadow{0x80, 0x80, 0x80};
inline const QColor tooltipBackground{0xFF, 0xFF, 0xE1};
inline const QColor tooltipText{0x00, 0x00, 0x00};
inline const QColor inactiveCaptionText{0xD8, 0xE4, 0xF8};

// What a page is painted on: the intro page and dialogs on the band colour,
// every other page on white.
inline QColor ground(PageKind kind)
{
    return kind == PageKind::Intro || kind == PageKind::Dialog ? band : white;
}

} // namespace veloran::colors
