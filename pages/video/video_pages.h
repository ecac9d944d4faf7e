/*
 * Declares one final class for each video page, with an explicit constructor as its only member.
 * The classes add no fields or overrides, so what sets one page apart from another is what its
 * constructor builds. The page list in video_list.cpp names each class once, so a new page needs
 * an entry there too.
 */
#pragma once

#include "app/page.h"

namespace veloran {

class Form301 final : public Page {
public:
    explicit Form301(Program& program);
};

// Page 302 is where the path entry of the display pages leads.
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

// Page 305 is the target of the third path entry on the tube pages.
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

class Form314 final : public Page {
public:
    explicit Form314(Program& program);
};

// The numbers jump from 314 to 350 here; the path entry of the sensor pages leads to this one.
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

// This page and the next turn to each other through their black bands.
class Form353 final : public Page {
public:
    explicit Form353(Program& program);
};

class Form354 final : public Page {
public:
    explicit Form354(Program& program);
};

} // namespace veloran
