#pragma once

#include <QString>

namespace veloran {

// The three lines that name the publisher in the heading of the intro page
// and of the credits page.
inline QString publisherHeading()
{
    return QStringLiteral("PROJEKT VELORAN\nvzdělávací programy z fyziky\na elektrotechniky");
}

inline QString courseTitle()
{
    return QStringLiteral("TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA");
}

} // namespace veloran
