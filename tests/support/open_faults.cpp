#include "support/open_faults.h"

#include <cstdio>
#include <cstdlib>

namespace veloran::testing {

std::vector<std::string> unexpectedFaults(const OpenFaults& open, const std::vector<std::string>& found)
{
    // VELORAN_LIST_FAULTS=1 prints every fault, to take mended ones off the lists.
    if (std::getenv("VELORAN_LIST_FAULTS"))
        for (const std::string& fault : found)
            std::printf("FAULT\t%s\t%s\n", open.check, fault.c_str());
    std::vector<std::string> out;
    std::vector<bool> used(open.entries.size(), false);
    for (const std::string& fault : found) {
        bool known = false;
        for (std::size_t i = 0; i < open.entries.size(); ++i)
            if (fault.find(open.entries[i]) != std::string::npos)
                known = used[i] = true;
        if (!known)
            out.push_back(fault);
    }
    for (std::size_t i = 0; i < open.entries.size(); ++i)
        if (!used[i])
            out.push_back(std::string(open.check) + " mended, take it off the open list: " + open.entries[i]);
    return out;
}

const OpenFaults openHighlightFaults{"highlight", {
    "Form104 Shape41 \"elektrodynamického měniče\"",
    "Form104 Shape42 \"cívkou\"",
    "Form104 Shape43 \"magnetickém poli\"",
    "Form105 Shape41 \"elektrostatického měniče\"",
    "Form105 Shape42 \"elektrod\"",
    "Form105 Shape43 \"kondenzátoru\"",
    "Form105 Shape44 \"kapacitu\"",
    "Form106 Shape42 \"elektrostatického mikrofonu\"",
    "Form107 Shape41 \"elektrodynamického měniče\"",
    "Form108 Shape42 \"elektrodynamického mikrofonu\"",
    "Form109 Shape41 \"piezoelektrického měniče\"",
    "Form109 Shape42 \"elektrodami\"",
    "Form502 Shape13 \"vodiče\"",
    "Form504 Shape15 \"vodičem\"",
    "Form506 Shape18 \"elektrodami\"",
}};

const OpenFaults openWordGaps{"word gap", {
}};

const OpenFaults openLabelFaults{"label", {
    "Form000 label \"OVLÁDÁNÍ\" at 419,397 79 x 17",
    "Form000 label \"UPOZORNĚNÍ:\" at 77,297 106 x 17",
    "Form002 label \"////\" at 579,670 32 x 30",
    "Form002 label \"FYZIKÁLNÍ ROVINA \" at 20,432 537 x 16",
    "Form002 label \"OBECNÁ ROVINA \" at 20,273 137 x 16",
    "Form002 label \"OVLÁDÁNÍ\" at 123,677 79 x 17",
    "Form002 label \"TECHNOLOGICKO-FYZIKÁLNÍ ROVINA \" at 20,344 321 x 16",
    "Form003 label \"////\" at 579,670 32 x 30",
    "Form003 label \"OBSAHOVÁ CESTA \" at 20,466 145 x 16",
    "Form003 label \"OVLÁDACÍ PRVKY \" at 20,178 137 x 16",
    "Form003 label \"OVLÁDÁNÍ\" at 123,677 79 x 17",
    "Form003 label \"VÝKLADOVÁ ČÁST \" at 20,539 145 x 16",
    "Form004 label \"////\" at 579,670 32 x 30",
    "Form004 label \"OVLÁDÁNÍ\" at 123,677 79 x 17",
    "Form004 label \"autor\" at 956,576 33 x 17",
    "Form005 label \"////\" at 579,670 32 x 30",
    "Form005 label \"OVLÁDÁNÍ\" at 123,677 79 x 17",
    "Form006 label \"////\" at 579,670 32 x 30",
    "Form006 label \"OVLÁDÁNÍ\" at 123,677 79 x 17",
    "Form022 label \"////\" at 579,670 32 x 30",
    "Form022 label \"OBSAHOVÁ CESTA \" at 20,466 145 x 16",
    "Form022 label \"OVLÁDACÍ PRVKY \" at 20,178 137 x 16",
    "Form022 label \"OVLÁDÁNÍ\" at 123,677 79 x 17",
    "Form022 label \"VÝKLADOVÁ ČÁST \" at 20,539 145 x 16",
    "Form103 label \"+\" at 22,571 16 x 30",
    "Form103 label \"POUŽITÍ\" at 340,686 664 x 16",
    "Form104 label \"+\" at 682,369 16 x 30",
    "Form104 label \"POUŽITÍ\" at 680,467 324 x 16",
    "Form105 label \"+\" at 735,536 16 x 30",
    "Form105 label \"POUŽITÍ\" at 733,670 271 x 16",
    "Form106 label \"POUŽITÍ\" at 20,667 346 x 16",
    "Form107 label \"+\" at 471,599 16 x 30",
    "Form107 label \"POUŽITÍ\" at 469,700 344 x 16",
    "Form108 label \"+\" at 310,571 16 x 30",
    "Form108 label \"POUŽITÍ\" at 308,686 277 x 16",
    "Form109 label \"POUŽITÍ\" at 20,653 317 x 16",
    "Form151 label \"POUŽITÍ\" at 592,702 412 x 16",
    "Form152 label \"POUŽITÍ\" at 405,592 343 x 16",
    "Form153 label \"POUŽITÍ\" at 389,644 295 x 16",
    "Form154 label \"POUŽITÍ\" at 405,592 343 x 16",
    "Form202 label \"+\" at 723,556 16 x 30",
    "Form202 label \"FERRO (NORMAL) \" at 721,381 117 x 15",
    "Form202 label \"Obr. 1 Magnetofonová kazeta\" at 662,338 160 x 14",
    "Form202 label \"POUŽITÍ\" at 721,686 283 x 16",
    "Form204 label \"+\" at 339,534 16 x 30",
    "Form204 label \"POUŽITÍ\" at 337,683 368 x 16",
    "Form205 label \"+\" at 445,599 16 x 30",
    "Form205 label \"POUŽITÍ\" at 730,685 274 x 16",
    "Form206 label \"+\" at 22,660 16 x 30",
    "Form206 label \"POUŽITÍ\" at 674,668 330 x 16",
    "Form303 label \"+\" at 685,596 16 x 30",
    "Form303 label \"POUŽITÍ\" at 683,685 321 x 16",
    "Form304 label \"+\" at 713,543 16 x 30",
    "Form304 label \"POUŽITÍ\" at 711,629 293 x 16",
    "Form306 label \"POUŽITÍ\" at 21,671 484 x 16",
    "Form307 label \"+\" at 501,675 16 x 30",
    "Form307 label \"Luminoforové body stínítka\" at 370,384 146 x 14",
    "Form307 label \"POUŽITÍ\" at 20,683 481 x 16",
    "Form308 label \"+\" at 639,496 16 x 30",
    "Form308 label \"POUŽITÍ\" at 637,687 367 x 16",
    "Form310 label \"+\" at 22,576 16 x 30",
    "Form310 label \"POUŽITÍ\" at 20,660 324 x 16",
    "Form311 label \"+\" at 22,616 16 x 30",
    "Form311 label \"POUŽITÍ\" at 20,701 557 x 16",
    "Form311 label \"Plasmový televizní přijímač\" at 589,735 147 x 14",
    "Form312 label \"+\" at 22,661 16 x 30",
    "Form312 label \"Obr. 1\" at 776,619 33 x 14",
    "Form312 label \"POUŽITÍ\" at 628,669 376 x 16",
    "Form313 label \"+\" at 722,325 16 x 30",
    "Form313 label \"POUŽITÍ\" at 720,441 284 x 16",
    "Form314 label \"+\" at 420,629 16 x 30",
    "Form314 label \"POUŽITÍ\" at 20,683 399 x 16",
    "Form314 label \"Čtyřstranná konstrukce\" at 39,305 125 x 14",
    "Form351 label \"- setrvačnost, způsobující mazání a neostrost pohybujících se předmětů\" at 27,722 472 x 17",
    "Form352 label \"+\" at 499,677 16 x 30",
    "Form354 label \"+\" at 685,614 16 x 30",
    "Form354 label \"Obr. 2\" at 371,520 33 x 14",
    "Form354 label \"POUŽITÍ\" at 683,685 321 x 16",
    "Form510 label \"> LIGHT EMITTING DIODE\" at 36,412 136 x 12",
    "Form510 label \"Obr. 2\" at 550,586 33 x 14",
    "Form801 label \"POLARIZACE - ovlivňování povahy světla ve smyslu jeho změny orientace kmitání\" at 187,493 573 x 17",
    "Form808 label \"ELEKTRONOVÉ DĚLO › ELEKTRONOVÁ OPTIKA › ELEKTRONOVÁ ČOČKA › VYCHYLOVACÍ CÍVKY › URYCHLOVACÍ ANODA › STÍNÍCÍ MASKA › LUMINISCENČNÍ VRSTVA\" at 123,427 475 x 54",
    "Form808 label \"ELEKTRONOVÉ DĚLO › ELEKTRONOVÁ ČOČKA › ELEKTRONOVÁ OPTIKA › URYCHLOVACÍ ANODA › VYCHYLOVACÍ CÍVKY › STÍNÍCÍ MASKA › LUMINISCENČNÍ VRSTVA\" at 123,345 477 x 54",
    "Form810 label \"obrázek a)\" at 544,288 73 x 17",
    "Form810 label \"obrázek b)\" at 544,416 74 x 17",
    "Form810 label \"obrázek c)\" at 544,544 73 x 17",
}};

} // namespace veloran::testing
