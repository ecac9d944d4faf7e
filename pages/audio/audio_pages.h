/*
 * Declares the pages of the audio branch, one class for each page number listed by audioPages().
 * The classes add only a constructor to Page: it passes on the page's number and the program, then
 * fills the page with its content. No page keeps state of its own here, so what sets one apart is
 * found in its constructor.
 */
#pragma once

#include "app/page.h"

namespace veloran {

// The root of the branch; its buttons lead to 102, 150 and 200.
class Form101 final : public Page {
public:
    explicit Form101(Program& program);
};

// The microphone topic, whose buttons lead to pages 103 to 109.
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

// The page that speakersEntry() leads to.
class Form150 final : public Page {
public:
    explicit Form150(Program& program);
};

class Form151 final : public Page {
public:
    explicit Form151(Program& program);
};

class Form152 final : public Page {
public:
    explicit Form152(Program& program);
};

class Form153 final : public Page {
public:
    explicit Form153(Program& program);
};

class Form154 final : public Page {
public:
    explicit Form154(Program& program);
};

// The page that mediaEntry() leads to.
class Form200 final : public Page {
public:
    explicit Form200(Program& program);
};

class Form201 final : public Page {
public:
    explicit Form201(Program& program);
};

class Form202 final : public Page {
public:
    explicit Form202(Program& program);
};

// The page that discsEntry() leads to, one level below 200.
class Form203 final : public Page {
public:
    explicit Form203(Program& program);
};

class Form204 final : public Page {
public:
    explicit Form204(Program& program);
};

class Form205 final : public Page {
public:
    explicit Form205(Program& program);
};

class Form206 final : public Page {
public:
    explicit Form206(Program& program);
};

} // namespace veloran
