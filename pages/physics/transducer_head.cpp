/*
 * Lays out the head of a transducer page, with page 503 as the parent entry; callers choose only
 * the kind and the band's y.
 */
#include "pages/physics/transducer_head.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"

namespace veloran {

void transducerHead(Page& page, const QString& kind, int bandY)
{
    conceptChrome(page);
    connectorDown(page, {11, 48}, bandY);
    conceptPath(page, {.caption = QStringLiteral("ELEKTROAKUSTICKÉ MĚNIČE"),
                       .subtitle = QStringLiteral("> ELECTROACOUSTIC TRANSDUCER"),
                       .parent = 503,
                       .kind = kind});
}

} // namespace veloran
