/*
 * Holds the content of the index page as a constant table and works out where each row starts
 * horizontally. The page walks the rows in table order, takes the top from the row itself and asks
 * indexRowLeft for the left edge. Tops are absolute, so a row inserted into a column means moving
 * the rows beneath it by hand, while the other columns stay put. The type of a row's last argument
 * picks the constructor: a number sets the target page, a Term sets the term to explain.
 */
#include "pages/index/index_table.h"

#include <algorithm>
#include <array>

namespace veloran {

namespace {

using enum IndexRowKind;

// The synonyms lead to one page on purpose: a pupil may look for a microphone
// under "MIKROFONY" as well as under "SNÍMACÍ PRVKY".
constexpr IndexRow rows[] = {
    {1, 112, Heading, u"A"},
    {1, 136, Glossary, u"ANODA", Term::Anode},
    {1, 152, Topic, u"AUDIO TECHNIKA", 101},
    {1, 176, Heading, u"C"},
    {1, 200, Topic, u"CÍVKY (F)*", 502},
    {1, 224, Heading, u"D"},
    {1, 248, Glossary, u"DIELEKTRIKUM", Term::Dielectric},
    {1, 264, Topic, u"DIODY (F)*", 510},
    {1, 280, SubTopic, u"FOTO", 513},
    {1, 296, SubTopic, u"LASEROVÁ", 512},
    {1, 312, SubTopic, u"LED", 511},
    {1, 328, Glossary, u"DÍRA", Term::Hole},
    {1, 352, Heading, u"E"},
    {1, 376, Topic, u"ELEKTROAKUSTICKÉ MĚNIČE (F)*", 503},
    {1, 392, SubTopic, u"ELEKTRODYNAMICKÉ", 504},
    {1, 408, SubTopic, u"ELEKTROMAGNETICKÉ", 505},
    {1, 424, SubTopic, u"ELEKTROSTATICKÉ", 506},
    {1, 440, SubTopic, u"MAGNETOSTRIKČNÍ", 508},
    {1, 456, SubTopic, u"PIEZOELEKTRICKÉ", 507},
    {1, 472, Glossary, u"ELEKTRODA", Term::Electrode},
    {1, 488, Glossary, u"ELEKTRON", Term::Electron},
    {1, 512, Heading, u"F"},
    {1, 536, Glossary, u"FOTOSENZITIVNÍ BARVIVO", Term::Dye},
    {1, 560, Heading, u"I"},
    {1, 584, Glossary, u"INDUKČNOST", Term::Inductance},
    {1, 600, Glossary, u"INTERPOLACE", Term::Interpolation},
    {1, 616, Glossary, u"IZOLANT", Term::Insulator},

    {2, 112, Heading, u"K"},
    {2, 136, Topic, u"KAMERY (V)*", 350},
    {2, 152, Glossary, u"KAPACITA", Term::Capacitance},
    {2, 168, Glossary, u"KAPALINA", Term::Liquid},
    {2, 184, Topic, u"KAPALNÝ KRYSTAL (F)*", 501},
    {2, 200, Glossary, u"KATODA", Term::Cathode},
    {2, 216, Topic, u"KONDENZÁTORY (F)*", 520},
    {2, 232, Topic, u"KONTROLNÍ OTÁZKY", 800},
    {2, 256, Heading, u"L"},
    {2, 280, Glossary, u"LASEROVÝ PAPRSEK", Term::LaserBeam},
    {2, 296, Glossary, u"LUMINOFOR", Term::Luminophore},
    {2, 320, Heading, u"M"},
    {2, 344, Glossary, u"MAGNETICKÉ POLE", Term::MagneticField},
    {2, 360, Topic, u"MÉDIA (A)*", 200},
    {2, 376, SubTopic, u"GRAMOFONOVÉ DESKY", 201},
    {2, 392, SubTopic, u"KOMPAKTNÍ DISKY", 203},
    {2, 408, SubSubTopic, u"CD-R", 205},
    {2, 424, SubSubTopic, u"CD-ROM", 204},
    {2, 440, SubSubTopic, u"CD-RW", 206},
    {2, 456, SubTopic, u"MAGNETOFONOVÉ PÁSKY (AUDIOKAZETY)", 202},
    IndexRow{2, 472, Topic, u"MIKROFONY (A)*", 102}.at(378),
    {2, 496, Heading, u"P"},
    {2, 520, Glossary, u"PEVNÁ LÁTKA", Term::Solid},
    {2, 536, Topic, u"POLARIZACE (F)*", 501},
    {2, 552, Glossary, u"POLARIZACE SVĚTLA", Term::Polarization},
    {2, 584, Heading, u"R"},
    {2, 608, Topic, u"REPRODUKČNÍ PRVKY (A)*", 150},
    {2, 624, SubTopic, u"ELEKTRODYNAMICKÉ", 151},
    {2, 640, SubTopic, u"PIEZOELEKTRICKÉ", 153},
    {2, 656, SubTopic, u"TLAKOVÉ", 152},
    {2, 672, Topic, u"REPRODUKTORY (A)*", 150},
    {2, 688, Glossary, u"RGB", Term::Rgb},

    {3, 112, Heading, u"S"},
    {3, 136, Topic, u"SNÍMACÍ PRVKY (A)*", 102},
    {3, 152, SubTopic, u"CÍVKOVÉ", 104},
    {3, 168, SubTopic, u"ELEKTRETOVÉ", 106},
    {3, 184, SubTopic, u"ELEKTROMAGNETICKÉ", 108},
    {3, 200, SubTopic, u"ELEKTROSTATICKÉ", 105},
    {3, 216, SubTopic, u"PÁSKOVÉ", 107},
    {3, 232, SubTopic, u"PIEZOELEKTRICKÉ", 109},
    {3, 248, SubTopic, u"UHLÍKOVÉ", 103},
    {3, 264, Topic, u"SNÍMACÍ PRVKY (V)*", 350},
    {3, 280, SubTopic, u"CCD", 353},
    {3, 296, SubTopic, u"PLUMBIKON", 352},
    {3, 312, SubTopic, u"VIDIKON", 351},
    {3, 336, Heading, u"V"},
    {3, 360, Topic, u"VIDEO TECHNIKA", 301},
    {3, 376, Glossary, u"VODIČ", Term::Conductor},
    {3, 392, Glossary, u"VOLNÝ NÁBOJ", Term::FreeCharge},
    {3, 416, Heading, u"Z"},
    {3, 440, Topic, u"ZÁZNAM && SNÍMANÍ (A)*", 200},
    {3, 456, SubTopic, u"GRAMOFONOVÝ", 201},
    {3, 472, SubTopic, u"MAGNETOFONOVÝ", 202},
    {3, 488, SubTopic, u"OPTICKÝ", 203},
    {3, 504, Topic, u"ZOBRAZOVACÍ PRVKY (V)*", 302},
    {3, 520, SubTopic, u"ELEKTRONKOVÉ", 305},
    {3, 536, SubSubTopic, u"DELTA", 306},
    {3, 552, SubSubTopic, u"IN LINE", 307},
    {3, 568, SubSubTopic, u"TRINITRON", 308},
    {3, 584, SubTopic, u"LCD", 309},
    {3, 600, SubTopic, u"MATICOVÉ", 304},
    {3, 616, SubTopic, u"MOZAIKOVÉ", 314},
    {3, 632, SubTopic, u"PLASMOVÉ", 311},
    {3, 648, SubTopic, u"PROJEKČNÍ", 313},
    {3, 664, SubTopic, u"PROJEKTORY", 312},
    {3, 680, SubTopic, u"SEGMENTOVÉ", 303},
};

// Pixels from the column's edge. Topics and glossary terms share an indent, so they line up under
// a letter; each deeper level adds 8 more: 2, 10, 18.
int indent(IndexRowKind kind)
{
    switch (kind) {
    case Heading: return 0;
    case Topic:
    case Glossary: return 2;
    case SubTopic: return 10;
    case SubSubTopic: return 18;
    }
    // Reached only by a value outside the enumerators above. A new kind needs its own case, or its
    // rows would start at the column's edge like headings.
    return 0;
}

} // namespace

std::span<const IndexRow> indexRows()
{
    // The table is a constant with static storage, so the span stays valid for the whole run and
    // callers need not copy the rows.
    return rows;
}

int indexColumnLeft(int column)
{
    // The heading bars are 275 wide, so the first column's end at 45 + 275 = 320, well before the
    // next edge at 374.
    constexpr std::array<int, 3> lefts{45, 374, 704};
    // Columns count from 1 and the array from 0. Clamping comes before the cast, so column 0 gives
    // index 0 and not a huge unsigned number, and column 4 gives index 2, which is 704. A fourth
    // column needs a new edge, a larger array and a higher upper bound here.
    return lefts.at(static_cast<std::size_t>(std::clamp(column, 1, 3) - 1));
}

int indexRowLeft(const IndexRow& row)
{
    // A left of 0 means "not set", so a row cannot be placed at x = 0 this way. CD-R, a
    // sub-sub-topic in column 2, starts at 374 + 18 = 392. The topic MIKROFONY would start at 376,
    // but its own left edge of 378 takes precedence over column and indent.
    return row.left != 0 ? row.left : indexColumnLeft(row.column) + indent(row.kind);
}

} // namespace veloran
