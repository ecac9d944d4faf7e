#pragma once

#include <QString>

namespace veloran {

// The terms that glossary labels explain, on the pages and in the index.
enum class Term {
    Anode,
    Capacitance,
    Cathode,
    Conductor,
    Dielectric,
    Dye,
    Electrode,
    Electron,
    FreeCharge,
    Hole,
    Inductance,
    Insulator,
    Interpolation,
    LaserBeam,
    Liquid,
    Luminophore,
    MagneticField,
    Polarization,
    Rgb,
    Solid,
};

// What a term's glossary label says in its tooltip. Every label of one term
// reads the same, wherever it stands.
QString explanation(Term term);

} // namespace veloran
