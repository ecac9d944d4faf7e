#pragma once

#include <memory>
#include <span>

#include "app/page_kind.h"

namespace veloran {

class Page;
class Program;

// One page of the program: its number, its kind, and what builds it, hidden,
// before its OnCreate has run.
struct CatalogueRow {
    int number;
    PageKind kind;
    std::unique_ptr<Page> (*build)(Program&);
};

// The pages in the order start-up builds them.
using PageCatalogue = std::span<const CatalogueRow>;

} // namespace veloran
