/*
 * Declares the index page, which its constructor fills from the index table.
 */
#pragma once

#include "app/page.h"

namespace veloran {

class Form050 final : public Page {
public:
    explicit Form050(Program& program);
};

} // namespace veloran
