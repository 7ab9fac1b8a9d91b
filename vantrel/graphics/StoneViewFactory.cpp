/*
 * Picks a visual for a stone kind from static tables copied out of the title's class map, then
 * copies the stone's state into it. Before initialize, and again after reset, the tables are empty
 * and getView falls back to SimpleStoneGfx for every kind. StoneWrapper uses isCompatible to
 * decide whether a view can be kept, update to dress it and explodeUpdate just before it explodes.
 */
#include "vantrel/graphics/StoneViewFactory.h"

#include "foundation/errors/Error.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/gfx/ChestGfx.h"
#include "vantrel/graphics/gfx/FlowerGfx.h"
#include "vantrel/graphics/gfx/GhostGfx.h"
#include "vantrel/graphics/gfx/MechanicStoneGfx.h"
#include "vantrel/graphics/gfx/PlatformBtnGfx.h"
#include "vantrel/graphics/gfx/RuneGfx.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"

namespace vantrel::graphics {

StoneViewClassMap::ClassMap StoneViewFactory::_stoneClassMap;
StoneViewClassMap::MotionClassMap StoneViewFactory::_motionClassMap;

void StoneViewFactory::initialize(StoneViewClassMap& classMap) {
  // Outside the try on purpose: a map without stone classes raises its error to the caller, and
  // both tables keep their former contents.
  _stoneClassMap = classMap.classMap();
  // Motion views: the title's map (an engine map has none).
  try {
    _motionClassMap = classMap.classMotionMap();
  } catch (const foundation::errors::Error&) {
    _motionClassMap.clear();
  }
}

void StoneViewFactory::reset() {
  _stoneClassMap.clear();
  _motionClassMap.clear();
}

// The pointer leads into the static table, so it must not be kept across initialize or reset.
const StoneGfxClass* StoneViewFactory::getStoneClass(const game::StoneType* type) {
  auto it = _stoneClassMap.find(type);
  return it == _stoneClassMap.end() ? nullptr : &it->second;
}

std::shared_ptr<gfx::BaseStoneGfx> StoneViewFactory::getView(const game::StoneType* type) {
  if (const StoneGfxClass* cls = getStoneClass(type)) return cls->make();
  return std::make_shared<gfx::SimpleStoneGfx>();
}

bool StoneViewFactory::isCompatible(const gfx::BaseStoneGfx* visual, const game::StoneType* type) {
  const StoneGfxClass* cls = getStoneClass(type);
  return cls && visual && cls->isInstance(visual);
}

void StoneViewFactory::update(gfx::BaseStoneGfx& visual, const game::GameStone& stone, StoneAssets& stoneAssets) {
  const game::StoneType* type = stone.stoneType();
  const game::StoneEffect* effect = stone.effect();
  const int level = stone.getLevel();
  // The other visual classes of the stone graphics add their branches here.
  if (auto* simple = dynamic_cast<gfx::SimpleStoneGfx*>(&visual)) {
    simple->setGfx(stoneAssets.getName(type, effect, level), stoneAssets.needPlay(type, effect));
    simple->setDefaulLayer(getDeafaultLayer(stone));
    simple->updateMark(stone.mark);
    simple->updateBonus(game::StoneEffect::isBonus(effect));
    simple->updateBlocker(effect ? std::string(effect->name()) : std::string(), stone.getBlockersLevel() > 0);
  }
  // These are separate ifs, not an else chain: a visual that derives from several of the classes
  // gets each matching branch, and a later one overrides what they share, such as the layer.
  if (auto* chest = dynamic_cast<gfx::ChestGfx*>(&visual)) {
    chest->setChestData(stone.chestData);
    chest->setDefaulLayer(getDeafaultLayer(stone));
  }
  if (auto* rune = dynamic_cast<gfx::RuneGfx*>(&visual)) {
    rune->setGfx(stoneAssets.getName(type, effect, level), false);
    rune->setDefaulLayer(getDeafaultLayer(stone));
    rune->updateBlocker(stone.getBlockersLevel() > 0);
  }
  if (auto* trigger = dynamic_cast<gfx::PlatformBtnGfx*>(&visual)) {
    trigger->platformTrigger(stone.platformTrigger);
    trigger->setDefaulLayer(getDeafaultLayer(stone));
  }
  if (auto* flower = dynamic_cast<gfx::FlowerGfx*>(&visual)) flower->setColors(stone.flowerColors, stone.removedColorIndexes);
  // The ghost wants a shared pointer, which is recovered from the stone's own weak reference; a
  // stone that no shared pointer owns gives null.
  if (auto* ghost = dynamic_cast<gfx::GhostGfx*>(&visual))
    ghost->setGhostStone(std::const_pointer_cast<game::GameStone>(
        std::dynamic_pointer_cast<const game::GameStone>(stone.weak_from_this().lock())));
  if (auto* milk = dynamic_cast<gfx::MilkGfx*>(&visual)) milk->setFriend(stone.friend_);
  visual.setEffect(effect ? std::string(effect->name()) : std::string());
  visual.setLevel(level);
}

const std::string& StoneViewFactory::getDeafaultLayer(const game::GameStone& stone) {
  // Built once on the first call, which is what lets the method return references that stay valid.
  static const std::string top(LAYER_TOP), middle(LAYER_MIDDLE), lever(LAYER_LEVER);
  const game::StoneType* own = stone.getStoneType();
  // A cover outranks the kind. A rune with netLevel 1 is drawn in the middle layer and goes to the
  // lever layer once the net is 0; a chest goes from middle to top in the same way.
  const bool blocked = stone.netLevel != 0 || stone.amberLevel != 0 || stone.sandLevel != 0 || stone.inkElementLevel != 0;
  if (own == game::StoneType::CHEST) return blocked ? middle : top;
  if (blocked) return middle;
  if (stone.effect() == game::StoneEffect::CLIMB || own == game::StoneType::PLATFORM_BTN ||
      own == game::StoneType::PLATFORM_LEVER || game::StoneType::isRune(own))
    return lever;
  return middle;
}

void StoneViewFactory::explodeUpdate(gfx::BaseStoneGfx& visual, const game::GameStone& stone) {
  visual.setColors(stone.flowerColors, stone.removedColorIndexes);
  visual.setEscaped(stone.getEscaped());
}

}  // namespace vantrel::graphics
