#pragma once

#include "app/page.h"

namespace veloran {

class Form000 final : public Page {
public:
    explicit Form000(Program& program);
};

class Form020 final : public Page {
public:
    explicit Form020(Program& program);
};

} // namespace veloran
