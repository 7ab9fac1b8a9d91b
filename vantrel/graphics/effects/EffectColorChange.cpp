#include "vantrel/graphics/effects/EffectColorChange.h"

#include <algorithm>
#include <string>
#include <vector>

#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::effects {

namespace {

// The clip of each level, named before the first move: a colour burst plays
// for every cell that takes a colour.
constexpr int NAMED_LEVELS = 65;
const std::vector<std::string> CLIP_NAMES = [] {
  std::vector<std::string> names;
  names.reserve(NAMED_LEVELS);
  for (int level = 0; level < NAMED_LEVELS; ++level) names.push_back(EffectColorChange::CLIP + std::to_string(level));
  return names;
}();
const std::string SOUND = "cell_color_create";

const std::string& clipName(int level) {
  if (level < 0 || level >= NAMED_LEVELS) {
    static std::string other;
    other = EffectColorChange::CLIP + std::to_string(level);
    return other;
  }
  return CLIP_NAMES[static_cast<std::size_t>(level)];
}
}  // namespace

EffectColorChange::EffectColorChange() = default;
// The cells are the level's: the redraws still waiting go with the effect.
EffectColorChange::~EffectColorChange() = default;

void EffectColorChange::show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>&,
                             const game::Direction*) {
  ClipPtr clip = showOnCells(pX, pY, clipName(level), true, -1, true);
  const float length = clip ? clip->totalTime() : 0.f;
  // On one of the effect's own calls: a cascade colours many cells at once.
  if (game::GameCell* cell = cellAt(pX, pY))
    delayedCall(std::max(0.f, length - REDRAW_ADVANCE), nullptr,
                [this, cell](const std::shared_ptr<game::Explosion>&) { updateCellGFX(cell, _grid); });
  playSound(SOUND);
}

void EffectColorChange::updateCellGFX(game::GameCell* cell, layers::CellsLayer* grid) {
  if (cell && grid) grid->updateCellGfx(cell);
}

}  // namespace vantrel::graphics::effects
