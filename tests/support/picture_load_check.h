#pragma once

#include <QRect>
#include <QString>

#include <utility>
#include <vector>

namespace veloran {
class Page;
}

namespace veloran::testing {

// A page's loads, in load order: file name in data/ and the image's place.
using ExpectedLoads = std::vector<std::pair<QString, QRect>>;

// Checks each load's path, that its image exists at the given place (an image
// that sizes itself keeps only its corner) and that it received its picture.
void expectPictureLoads(const Page& page, const ExpectedLoads& expected);

} // namespace veloran::testing
