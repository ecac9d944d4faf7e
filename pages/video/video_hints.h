/*
 * Holds the tooltip texts as inline constants, so that the files including this header share one
 * object for each term. QStringLiteral lays the characters down at compile time, so creating the
 * strings copies no text.
 */
#pragma once

#include <QString>

// The tooltips of the terms the video pages explain, one text per term.
namespace veloran::glossary {

// The leading "> " is part of each text here, so a new entry has to bring its own.
inline const QString electrode = QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí");
inline const QString anode = QStringLiteral("> kladný (+) pól zdroje");
inline const QString cathode = QStringLiteral("> záporný (-) pól zdroje");
// One string covers all three letters, each part with its own "> " and a closing semicolon.
inline const QString rgb = QStringLiteral("> Red - červená; > Green - zelená; > Blue - modrá;");
inline const QString electron = QStringLiteral("> nosič záporného elementárního náboje");
inline const QString hole = QStringLiteral("> prázdné místo s vlastnostmi kladného nosiče, na které může přejít elektron");
inline const QString interpolation = QStringLiteral("> výpočet hodnot funkce pro čísla ležící uvnitř daného intervalu");
inline const QString polarization = QStringLiteral("> ovlivňování povahy světla ve smyslu jeho změny orientace kmitání");
inline const QString luminophore = QStringLiteral("> látka, vyzařující po dopadu elektronu světlo");

} // namespace veloran::glossary
