#pragma once

#include "app/page.h"

namespace veloran {

// Liquid crystal.
class Form501 final : public Page {
public:
    explicit Form501(Program& program);
};

// Coils.
class Form502 final : public Page {
public:
    explicit Form502(Program& program);
};

// Electroacoustic transducers, the parent of the five kinds below.
class Form503 final : public Page {
public:
    explicit Form503(Program& program);
};

class Form504 final : public Page {
public:
    explicit Form504(Program& program);
};

class Form505 final : public Page {
public:
    explicit Form505(Program& program);
};

class Form506 final : public Page {
public:
    explicit Form506(Program& program);
};

class Form507 final : public Page {
public:
    explicit Form507(Program& program);
};

class Form508 final : public Page {
public:
    explicit Form508(Program& program);
};

// Diodes, the parent of the three kinds below.
class Form510 final : public Page {
public:
    explicit Form510(Program& program);
};

// Light-emitting diodes.
class Form511 final : public Page {
public:
    explicit Form511(Program& program);
};

// Laser diodes.
class Form512 final : public Page {
public:
    explicit Form512(Program& program);
};

// Photodiodes.
class Form513 final : public Page {
public:
    explicit Form513(Program& program);
};

// Capacitors.
class Form520 final : public Page {
public:
    explicit Form520(Program& program);
};

} // namespace veloran
