#pragma once
#include <cstddef>

namespace tween {

// At a board's set-up: at least `count` idle recycled blocks of each kind a
// move's tweens take (a tween, a timeline, a delayed call, their settings
// with one end value and one callback setting), all out at once, so a level's first
// moves with more tweens alive than any before take them instead of the
// heap. The blocks are memory only: no tween is made.
void keepIdleBlocks(std::size_t count);

}  // namespace tween
