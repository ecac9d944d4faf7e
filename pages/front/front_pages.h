/*
 * Declares the front pages as final subclasses of Page that add only a constructor. A form such as
 * Form005 passes its page number and the program's address to Page, then adds its content in the
 * constructor body, so there is no separate build step to call.
 */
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

class Form002 final : public Page {
public:
    explicit Form002(Program& program);
};

class Form003 final : public Page {
public:
    explicit Form003(Program& program);
};

class Form004 final : public Page {
public:
    explicit Form004(Program& program);
};

class Form005 final : public Page {
public:
    explicit Form005(Program& program);
};

class Form006 final : public Page {
public:
    explicit Form006(Program& program);
};

class Form010 final : public Page {
public:
    explicit Form010(Program& program);
};

class Form021 final : public Page {
public:
    explicit Form021(Program& program);
};

class Form022 final : public Page {
public:
    explicit Form022(Program& program);
};

} // namespace veloran
