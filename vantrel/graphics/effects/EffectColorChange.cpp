#include "vantrel/graphics/effects/EffectColorChange.h"

#include <algorithm>
#include <string>
#include <vector>

#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::effects {

namespace {

// The clip of each level, named once: a colour burst plays for every cell
// that takes a colour.
const std::string& clipName(int level) {
  static std::vector<std::string> names;
  if (level < 0 || level > 64) {
    static std::string other;
    other = EffectColorChange::CLIP + std::to_string(level);
    return other;
  }
  const auto at = static_cast<std::size_t>(level);
  if (names.size() <= at) names.resize(at + 1);
  if (names[at].empty()) names[at] = EffectColorChange::CLIP + std::to_string(level);
  return names[at];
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
  static const std::string sound = "cell_color_create";
  playSound(sound);
}

void EffectColorChange::updateCellGFX(game::GameCell* cell, layers::CellsLayer* grid) {
  if (cell && grid) grid->updateCellGfx(cell);
}

}  // namespace vantrel::graphics::effects
