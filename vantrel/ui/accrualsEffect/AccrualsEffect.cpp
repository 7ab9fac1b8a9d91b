#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

#include <cctype>

#include "display/display/DisplayObject.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenTarget.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::ui::accrualsEffect {

namespace {

// WITH_LEVEL without a regex engine per flight: the digits after "Lvl" must
// run to the end, so the group is the name less its trailing digits, when
// that ends in "lvl" (any case) with something before it.
bool withLevel(std::string_view name, std::string_view& group) {
  std::size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  if (end == name.size() || end < 4) return false;
  const std::string_view tail = name.substr(end - 3, 3);
  if (std::tolower(static_cast<unsigned char>(tail[0])) != 'l' ||
      std::tolower(static_cast<unsigned char>(tail[1])) != 'v' ||
      std::tolower(static_cast<unsigned char>(tail[2])) != 'l')
    return false;
  group = name.substr(0, end);
  return true;
}

}  // namespace

const char* AccrualsEffect::colorAccrualsId(const game::CellColor* color) {
  if (color == game::CellColor::LIGHT) return COLOR_LIGHT;
  if (color == game::CellColor::DARKNESS) return COLOR_DARKNESS;
  return "";
}

std::string AccrualsEffect::colorToAccruals(const game::CellColor* color) { return colorAccrualsId(color); }

std::string AccrualsEffect::getArmatureName(std::string_view effectName) {
  if (effectName == WATER_LVL_2) return std::string(game::StoneType::WATER->name());
  std::string_view group;
  if (withLevel(effectName, group)) return std::string(group);
  return std::string(effectName);
}

std::shared_ptr<lumen::display::DisplayObject> AccrualsEffect::getEffect(const std::string& effectName) {
  const std::string id = getArmatureName(effectName);
  // Taken as a looping clip so that it never gives itself back mid-flight;
  // its armature then plays once as its data counts.
  auto clip = graphics::layers::takeEffectClip(id, true);
  if (clip && clip->armature()) {
    graphics::pools::ArmaturePoolObject* armature = clip->armature();
    armature->play(armature->key == effectName ? armature->defaultAnimation : effectName, false);
  }
  return clip;
}

void AccrualsEffect::putEffect(const std::shared_ptr<lumen::display::DisplayObject>& effect) {
  if (!effect) return;
  effect->removeFromParent(false);
  tween::RepeatTween::killTweensOf(tween::TweenTarget(effect), false);
  // A pooled clip goes back by cleaning itself; anything else ends here.
  effect->dispose();
}

void AccrualsEffect::init() { getArmatureName("test"); }

}  // namespace vantrel::ui::accrualsEffect
