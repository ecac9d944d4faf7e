#pragma once

#include <QString>

namespace veloran {

class Page;

// The chrome and content path every transducer window shares: the family
// entry leading back to the transducers, then the kind's own entry, and the
// band from the family's box down to the level band.
void transducerHead(Page& page, const QString& kind, int bandY);

} // namespace veloran
