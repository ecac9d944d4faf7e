#pragma once

#include <memory>

#include "ui/picture.h"

namespace veloran::artwork {

enum class Diagonal { DownRight, DownLeft };

// The grey arrow of a photo's corner that points across to its caption, 15 x 15.
std::shared_ptr<const Picture> diagonalArrowIcon(Diagonal diagonal);

} // namespace veloran::artwork
