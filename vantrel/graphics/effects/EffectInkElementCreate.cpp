/*
 * Chooses the growth clip for a stone and shows it with the ink sound. The level gives a first
 * choice, which the stone standing on the cell may replace at level 1. Names for levels 0 to 3 are
 * built once and only pointed to.
 */
#include "vantrel/graphics/effects/EffectInkElementCreate.h"

#include <iterator>
#include <string>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::effects {

EffectInkElementCreate::EffectInkElementCreate() = default;
EffectInkElementCreate::~EffectInkElementCreate() = default;

namespace {
// The names are made before the first move: each soaked stone shows one.
const std::string LEVEL_CLIPS[] = {EffectInkElementCreate::CLIP + std::string("0"),
                                   EffectInkElementCreate::CLIP + std::string("1"),
                                   EffectInkElementCreate::CLIP + std::string("2"),
                                   EffectInkElementCreate::CLIP + std::string("3")};
const std::string MARK_CLIP_NAME = EffectInkElementCreate::MARK_CLIP;
const std::string CRAFT_CLIP_NAME = EffectInkElementCreate::CRAFT_CLIP;
const std::string TRANSFORM_SOUND = "ink_blocker_transform";
}  // namespace

void EffectInkElementCreate::show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>&,
                                  const game::Direction*) {
  // Declared outside the branch because id may point to it until showExplosion has run.
  std::string other;
  const std::string* id = nullptr;
  if (level >= 0 && level < static_cast<int>(std::size(LEVEL_CLIPS))) {
    id = &LEVEL_CLIPS[level];
  } else {
    // Level 4 is past the four ready names, so inkElementCreateLvl4 is built here.
    other = CLIP + std::to_string(level);
    id = &other;
  }
  if (level == 1) {
    // With no layer, wrapper or stone the plain level 1 clip chosen above stays. A mark takes
    // precedence over a crate's level.
    StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getWrapper(pX, pY) : nullptr;
    if (const game::GameStone* stone = wrapper ? wrapper->stone().get() : nullptr) {
      if (stone->mark)
        id = &MARK_CLIP_NAME;
      else if (stone->stoneType() == game::StoneType::CRAFT && stone->getLevel() >= 2)
        id = &CRAFT_CLIP_NAME;
    }
  }
  showExplosion(pX, pY, *id, 0);
  playSound(TRANSFORM_SOUND);
}

}  // namespace vantrel::graphics::effects
