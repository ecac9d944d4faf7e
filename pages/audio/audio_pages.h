#pragma once

#include "app/page.h"

namespace veloran {

class Form101 final : public Page {
public:
    explicit Form101(Program& program);
};

class Form102 final : public Page {
public:
    explicit Form102(Program& program);
};

class Form103 final : public Page {
public:
    explicit Form103(Program& program);
};

class Form104 final : public Page {
public:
    explicit Form104(Program& program);
};

class Form105 final : public Page {
public:
    explicit Form105(Program& program);
};

class Form106 final : public Page {
public:
    explicit Form106(Program& program);
};

class Form107 final : public Page {
public:
    explicit Form107(Program& program);
};

class Form108 final : public Page {
public:
    explicit Form108(Program& program);
};

class Form109 final : public Page {
public:
    explicit Form109(Program& program);
};

} // namespace veloran
