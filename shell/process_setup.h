#pragma once

namespace veloran {

// What the process sets up before its QApplication exists; call it first
// thing in main():
// - the heap that start-up fills is populated in one call: on a virtual
//   machine each first touch of a fresh memory page traps to the host, about
//   14 µs apiece where this was measured, and those traps were most of the
//   time start-up took, while populating costs a tenth of that;
// - the threads that decode pictures share one heap, so that memory freed
//   by them is used again rather than kept in heaps of their own;
// - the bundled fonts become the only fonts the program sees;
// - without a session bus the D-Bus library, which Qt loads, would start one
//   (a dbus-launch process that records the bus under the home folder); the
//   program starts no process and writes no files, so it goes without;
// - no input method: the program takes no typed text.
void prepareProcess();

// Hands the memory pages that freed blocks leave inside the heap back to the
// system. Reading the picture files ahead unpacks and packs each bitmap in
// passing, so the heap reaches well above what it holds once that is done.
// Not for every lull: memory pages handed back are touched afresh by the
// next page shown, which costs that page's showing about a millisecond.
void returnFreedMemory();

} // namespace veloran
