#pragma once

#include <memory>

#include "pictures/picture.h"

// The small pictures several pages share, drawn once on first use.
namespace veloran::artwork {

enum class Direction { Left, Right, Up, Down, DownLeft, DownRight };
enum class ArrowLength { Short, Long };

// Two meshing blue gears, 34 x 35: the sign of a technological-physical page.
std::shared_ptr<const Picture> gearIcon();

// A grey arrow pointing at a caption or button: 15 x 15 when short, 19 long
// along its direction when long (19 x 15 or 15 x 19); a slanting one is
// always 15 x 15.
std::shared_ptr<const Picture> arrowIcon(Direction direction, ArrowLength length = ArrowLength::Short);

// The quiz's right-pointing 19 x 15 arrow, on a white ground.
std::shared_ptr<const Picture> quizArrowIcon();

// The program's emblem, 55 x 53: a screen with a loudspeaker sounding in it,
// for audio and video technology.
std::shared_ptr<const Picture> programEmblem();

} // namespace veloran::artwork
