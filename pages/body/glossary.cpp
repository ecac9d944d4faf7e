/*
 * Turns a term into its Czech tooltip text through a single switch, with no state and no table
 * that has to be filled first.
 */
#include "pages/body/glossary.h"

namespace veloran {

QString explanation(Term term)
{
    // Without a default label, compilers that check enum switches can point out a term that was
    // added to the enum but given no text here. Each case returns directly, so none runs on into
    // the next.
    switch (term) {
    // QStringLiteral lays out the string data at compile time, so a call converts no text. The
    // leading "> " is part of the text itself, and a new entry has to bring its own.
    case Term::Anode: return QStringLiteral("> kladný (+) pól zdroje");
    case Term::Capacitance: return QStringLiteral("> schopnost akumulovat elektrický náboj");
    case Term::Cathode: return QStringLiteral("> záporný (-) pól zdroje");
    case Term::Conductor:
        return QStringLiteral("> látka, umožňující díky nosičům volného náboje vedení el. proudu (např. kovy)");
    case Term::Dielectric: return QStringLiteral("> nevodivé prostředí mezi deskami kondenzátoru");
    case Term::Dye: return QStringLiteral("> organické barvivo citlivé na laserové záření");
    case Term::Electrode:
        return QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí");
    case Term::Electron: return QStringLiteral("> nosič záporného elementárního náboje");
    case Term::FreeCharge: return QStringLiteral("> el. náboj, který se může volně pohybovat daným prostředím");
    case Term::Hole:
        return QStringLiteral("> prázdné místo s vlastnostmi kladného nosiče, na které může přejít elektron");
    case Term::Inductance: return QStringLiteral("> charakteristika vodiče (cívky) z hlediska vlastní indukce");
    case Term::Insulator:
        return QStringLiteral("> látka s vysokým měrným odporem, která nevede el. proud (např. guma, sklo, umělá hmota)");
    case Term::Interpolation:
        return QStringLiteral("> výpočet hodnot funkce pro čísla ležící uvnitř daného intervalu");
    case Term::LaserBeam: return QStringLiteral("> zdroj úzkého svazku monochromatického světla");
    case Term::Liquid: return QStringLiteral("> látka, s pohyblivými molekulami");
    case Term::Luminophore: return QStringLiteral("> látka, vyzařující po dopadu elektronu světlo");
    case Term::MagneticField: return QStringLiteral("> prostor, v němž působí magnetické síly");
    case Term::Polarization:
        return QStringLiteral("> ovlivňování povahy světla ve smyslu jeho změny orientace kmitání");
    // Three explanations share one string here, so the mark stands before each of them and not
    // just at the start.
    case Term::Rgb: return QStringLiteral("> Red - červená; > Green - zelená; > Blue - modrá;");
    // Spelled as the authors wrote it.
    case Term::Solid: return QStringLiteral("> látka, s pravidělně uspořádanými molekulami");
    }
    // Reached only by a value outside the enumerators, such as an integer cast to Term; the result
    // is then a null QString, which also counts as empty.
    return {};
}

} // namespace veloran
