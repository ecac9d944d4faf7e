#pragma once

#include <QString>

namespace veloran {

class Page;

// The chrome and content path every diode kind shares: the family entry
// leading back to the diodes, the kind's own entry beside it, and the band
// from that entry down and across into the body at height `bandY`.
struct DiodeHeadSpec {
    QString kind;
    QString subtitle;  // "> ..."; empty: none
    int bandY = 100;
    int bandRight = 0;  // where the band meets the body
};
void diodeHead(Page& page, const DiodeHeadSpec& spec);

} // namespace veloran
