#pragma once

#include "app/page_catalogue.h"

namespace veloran {

// The program's 87 pages, handed to the program when it is made.
PageCatalogue pageCatalogue();

} // namespace veloran
