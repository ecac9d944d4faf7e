/*
 * Describes the magnetostrictive transducer in text alone: an introduction with one glossary
 * label, and a low panel for receiving and transmitting. With no figures to fill the window, both
 * stand near the middle of its height.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/transducer_head.h"
#include "pages/body/glossary.h"

namespace veloran {

// The magnetostrictive transducer; the window has no pictures.
Form508::Form508(Program& program)
    : Page(508, &program)
{
    transducerHead(*this, QStringLiteral("MAGNETOSTRIKČNÍ"), 279);

    textPicture(*this, {.box = {144, 148, 553, 34}, .markup = uR"(
        \drop{M}agnetostrikční měniče jsou založeny na deformaci některých
        feromagnetických látek v \at{199}\span{116}[magnetickém poli] (magnetostrikci).)"});
    glossaryLabel(*this, {.box = {342, 164, 118, 16}, .word = QStringLiteral("magnetickém poli"),
                          .hint = explanation(Term::MagneticField)});

    // Sets bottom itself, unlike the other transducer pages, so that the panel closes soon after
    // its text, which ends at 307 + 85 = 392. The bandY has to equal the 279 given to the head.
    conceptPanel(*this, {.top = 288, .bottom = 407, .bandY = 279});

    textPicture(*this, {.box = {31, 307, 812, 85}, .markup = uR"(
        \drop{P}ři příjmu zvuku akustický tlak deformuje feromagnetické jádro měniče. Deformace mění jeho magnetické vlastnosti,
        mění se magnetický tok procházející vinutím a ve vinutí se indukuje elektrické napětí.

        \drop{P}ři vysílání zvuku protéká budicím vinutím proud signálu. Jeho magnetické pole deformuje feromagnetický materiál,
        který svými kmity vytváří zvuk (nejčastěji ultrazvuk).)"});
}

} // namespace veloran
