#pragma once

#include "app/page.h"

namespace veloran {

class Form309 final : public Page {
public:
    explicit Form309(Program& program);
};

class Form310 final : public Page {
public:
    explicit Form310(Program& program);
};

class Form311 final : public Page {
public:
    explicit Form311(Program& program);
};

class Form312 final : public Page {
public:
    explicit Form312(Program& program);
};

class Form313 final : public Page {
public:
    explicit Form313(Program& program);
};

class Form350 final : public Page {
public:
    explicit Form350(Program& program);
};

class Form351 final : public Page {
public:
    explicit Form351(Program& program);
};

class Form352 final : public Page {
public:
    explicit Form352(Program& program);
};

class Form353 final : public Page {
public:
    explicit Form353(Program& program);
};

class Form354 final : public Page {
public:
    explicit Form354(Program& program);
};

} // namespace veloran
