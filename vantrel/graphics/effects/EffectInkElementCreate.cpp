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

void EffectInkElementCreate::show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>&,
                                  const game::Direction*) {
  // The names are made once: each soaked stone shows one.
  static const std::string levelClips[] = {CLIP + std::string("0"), CLIP + std::string("1"), CLIP + std::string("2"),
                                           CLIP + std::string("3")};
  static const std::string markClip = MARK_CLIP;
  static const std::string craftClip = CRAFT_CLIP;
  static const std::string sound = "ink_blocker_transform";
  std::string other;
  const std::string* id = nullptr;
  if (level >= 0 && level < static_cast<int>(std::size(levelClips))) {
    id = &levelClips[level];
  } else {
    other = CLIP + std::to_string(level);
    id = &other;
  }
  if (level == 1) {
    StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getWrapper(pX, pY) : nullptr;
    if (const game::GameStone* stone = wrapper ? wrapper->stone().get() : nullptr) {
      if (stone->mark)
        id = &markClip;
      else if (stone->stoneType() == game::StoneType::CRAFT && stone->getLevel() >= 2)
        id = &craftClip;
    }
  }
  showExplosion(pX, pY, *id, 0);
  playSound(sound);
}

}  // namespace vantrel::graphics::effects
