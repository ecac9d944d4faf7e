#pragma once

namespace veloran {

// Start-up builds every page: some megabytes of small objects. On a virtual
// machine each first touch of a fresh memory page traps to the host, about
// 14 µs apiece where this was measured, and those traps were most of the
// time start-up took; populating the heap in one call costs a tenth of that.
// Call first thing in main(). Where the system cannot populate, nothing changes.
void prepareStartupHeap();

} // namespace veloran
