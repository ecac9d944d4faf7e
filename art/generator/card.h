#pragma once

#include <QImage>

#include "manifest.h"
#include "registry.h"

namespace veloran::art {

// An illustration card: a neutral frame, the subject drawn in the middle and,
// when the entry asks for it, the Czech subject line beside or below it.
// Bitmaps get a plain white panel like a technical drawing, JPEG files a soft
// studio backdrop like a photograph.
QImage renderCard(const PictureEntry& entry, const Kind& kind);

} // namespace veloran::art
