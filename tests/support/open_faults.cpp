/*
 * Compares found faults with a list of known ones by substring search, and returns what fails on
 * either side: faults no entry matches, in the order found, then entries that matched nothing.
 */
#include "support/open_faults.h"

#include <cstdio>
#include <cstdlib>

namespace veloran::testing {

std::vector<std::string> unexpectedFaults(const OpenFaults& open, const std::vector<std::string>& found)
{
    // VELORAN_LIST_FAULTS=1 prints every fault, to take mended ones off the lists.
    if (std::getenv("VELORAN_LIST_FAULTS"))
        for (const std::string& fault : found)
            std::printf("FAULT\t%s\t%s\n", open.check, fault.c_str());
    std::vector<std::string> out;
    std::vector<bool> used(open.entries.size(), false);
    for (const std::string& fault : found) {
        bool known = false;
        // Runs through all entries without stopping at a match, so that each one matching this
        // fault counts as used. One entry may also cover several faults.
        for (std::size_t i = 0; i < open.entries.size(); ++i)
            if (fault.find(open.entries[i]) != std::string::npos)
                known = used[i] = true;
        if (!known)
            out.push_back(fault);
    }
    for (std::size_t i = 0; i < open.entries.size(); ++i)
        if (!used[i])
            out.push_back(std::string(open.check) + " mended, take it off the open list: " + open.entries[i]);
    return out;
}

const OpenFaults openHighlightFaults{"highlight", {
}};

const OpenFaults openWordGaps{"word gap", {
}};

const OpenFaults openLabelFaults{"label", {
}};

} // namespace veloran::testing
