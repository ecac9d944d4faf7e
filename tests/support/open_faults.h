#pragma once

#include <string>
#include <vector>

namespace veloran::testing {

// Faults that the page-wide text checks find and that are known and still to
// be mended, each named by a piece of its fault line (page and word). A check
// holds the pages to this list both ways: a fault not on it fails, and so
// does an entry that no longer matches any fault, so the list only shrinks.
struct OpenFaults {
    const char* check;
    std::vector<std::string> entries;
};

// The faults of `found` that no entry names, then one line per entry that
// names none of them ("mended: ...").
std::vector<std::string> unexpectedFaults(const OpenFaults& open, const std::vector<std::string>& found);

extern const OpenFaults openHighlightFaults;
extern const OpenFaults openWordGaps;
extern const OpenFaults openLabelFaults;

} // namespace veloran::testing
