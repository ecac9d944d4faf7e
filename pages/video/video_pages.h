#pragma once

#include "app/page.h"

namespace veloran {

class Form301 final : public Page {
public:
    explicit Form301(Program& program);
};

class Form302 final : public Page {
public:
    explicit Form302(Program& program);
};

class Form303 final : public Page {
public:
    explicit Form303(Program& program);
};

class Form304 final : public Page {
public:
    explicit Form304(Program& program);
};

class Form305 final : public Page {
public:
    explicit Form305(Program& program);
};

class Form306 final : public Page {
public:
    explicit Form306(Program& program);
};

class Form307 final : public Page {
public:
    explicit Form307(Program& program);
};

class Form308 final : public Page {
public:
    explicit Form308(Program& program);
};

class Form314 final : public Page {
public:
    explicit Form314(Program& program);
};

} // namespace veloran
