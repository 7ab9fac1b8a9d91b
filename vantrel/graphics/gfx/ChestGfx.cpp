/*
 * Shows a chest's level and the stones of its next drop, which are small pooled armatures hung in
 * slots of the chest's own armature. updateChestRewards() runs the cycle: old items leave their
 * slots and return to the pool, new ones are created, then placed. _animations owns the items in
 * between, and its size decides which slots they use, so it must not change between addToSlot()
 * and removeFromSlot(). The chest passes time on to the items itself in advanceTime().
 */
#include "vantrel/graphics/gfx/ChestGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "animation/fast/FastArmature.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

namespace vantrel::graphics::gfx {

using game::StoneType;

ChestGfx::ChestGfx() = default;
ChestGfx::~ChestGfx() = default;

const std::string& ChestGfx::defaultLayer() const {
  static const std::string middle(StoneViewFactory::LAYER_MIDDLE);
  // A full chest sits under whatever may fly over it.
  if (_chestData && level() == _chestData->levelCount) return middle;
  return _defaultLayer;
}

// Writes the _defaultLayer declared in ChestGfx, which hides the base field of the same name.
// defaultLayer() reads this one, so the two overrides belong together.
void ChestGfx::setDefaulLayer(const std::string& name) { _defaultLayer = name; }

void ChestGfx::setChestData(std::shared_ptr<game::stonesComponents::ChestData> data) { _chestData = std::move(data); }

void ChestGfx::stoneLevel(int value) {
  ArmatureMultilevelGfx::stoneLevel(value);
  // The frame name, destroy animation and layer are all chosen from level(), so the stone's level
  // has to be copied there.
  setLevel(value);
}

// Level 2 shows "chestLvl2" and is destroyed with "chestDestroyLvl2".
std::string ChestGfx::graphicsName() const { return GRAPHICS_NAME + std::to_string(level()); }
std::string ChestGfx::explodeName() const { return ANIMATION_NAME + std::to_string(level()); }

void ChestGfx::beginCreate() {
  // Has to come before the base beginCreate(), which builds what was set here.
  setGfx(ASSET_ID, false);
  ArmatureMultilevelGfx::beginCreate();
  // The true flag builds the rewards at any level, so the 0 plays no part.
  updateChestRewards(0, true);
}

rig::fast::FastArmature* ChestGfx::armature() const {
  if (!_armatureObj) return nullptr;
  return dynamic_cast<rig::fast::FastArmature*>(_armatureObj->armature().get());
}

// The row is the total and the column the index: one item sits in "9", two in "10" and "11", three
// in "9", "10" and "11". The range check also keeps the null entries from reaching std::string.
std::string ChestGfx::getName(int index, int total) const {
  static const char* const NAMES[3][3] = {{"9", nullptr, nullptr}, {"10", "11", nullptr}, {"9", "10", "11"}};
  if (total < 1 || total > 3 || index < 0 || index >= total) return {};
  return NAMES[total - 1][index];
}

void ChestGfx::updateChestRewards(int level, bool immediately) {
  if (!_chestData || !_chestData->drop) return;
  // With a levelCount of 3, a call for level 2 without the flag returns here and leaves the
  // current items in place.
  if (level != _chestData->levelCount && !immediately) return;
  // Must run before createChestRewards() replaces the vector, because the old item count is needed
  // to find the old slots.
  removeFromSlot();
  createChestRewards();
  updateView();
  addToSlot();
  updateCurrentFrame();
}

void ChestGfx::createChestRewards() {
  _animations = std::make_unique<std::vector<ObjectPtr>>();
  if (!_chestData || !_chestData->drop) return;
  int left = 0;
  // Null, unnamed and unconfigured stones take no place, so a later stone can move up. A drop of
  // five drawable stones builds three and leaves 2 in the count for the warning.
  for (const auto& [item, stone] : *_chestData->drop) {
    if (!stone) continue;
    // The slot table ends at three: the rest are told, not drawn.
    if (static_cast<int>(_animations->size()) == MAX_SHOWN) {
      ++left;
      continue;
    }
    // An empty name is skipped, and the pool is asked about the id first because createArmature()
    // throws for one without configuration.
    const std::string name = getGfxName(*stone);
    if (name.empty()) continue;
    // Art the pack lacks shows nothing rather than stopping the board.
    if (!pools::ArmaturePool::exists(name)) {
      Cc::warnch("ChestGfx", "No graphics config for " + name);
      continue;
    }
    ObjectPtr object = createArmature(name, getAnimationName(*stone), true);
    if (!object) continue;
    // Shown on the entry's own animation; the chest advances it.
    object->armature()->animation()->gotoAndPlay(object->defaultAnimation);
    _animations->push_back(std::move(object));
  }
  if (left > 0)
    Cc::warnch("ChestGfx", "A chest shows " + std::to_string(MAX_SHOWN) + " rewards; " + std::to_string(left) +
                               " more not shown");
}

void ChestGfx::addToSlot() {
  if (!_animations) return;
  const int n = static_cast<int>(_animations->size());
  // n counts the items actually built, not the stones in the drop: if one of three could not be
  // drawn, the other two use "10" and "11".
  for (int i = 0; i < n; ++i) Utils::replaceFastSlotDisplayObject(armature(), getName(i, n), (*_animations)[i]);
}

void ChestGfx::removeFromSlot() {
  if (!_animations) return;
  const int n = static_cast<int>(_animations->size());
  for (int i = 0; i < n; ++i) {
    // The slot is emptied before the item goes back to the pool, so the chest does not keep
    // showing an armature that may be reused elsewhere.
    Utils::replaceFastSlotDisplayObject(armature(), getName(i, n), nullptr);
    destroyArmature((*_animations)[i]);
  }
  _animations.reset();
}

foundation::geom::Point ChestGfx::getPosition(int total, int index) {
  return Utils::getFastSlotPosition(armature(), getName(index, total));
}

void ChestGfx::explode() {
  // Cancels a pending delayed destroy callback before the next explosion starts, so that an
  // earlier one does not fire into it.
  game::Delayed::killCallsTo(_destroyCallbackAction);
  // Rebuilds the items only when the chest is at its full level; otherwise they stay.
  updateChestRewards(level(), false);
  ArmatureMultilevelGfx::explode();
}

void ChestGfx::glowStart() {
  // A glow already running is not restarted by a repeated call.
  if (currentAnimation() == GRAPHICS_GLOW) return;
  game::Delayed::killCallsTo(_destroyCallbackAction);
  gotoAndPlay(GRAPHICS_GLOW);
}

void ChestGfx::advanceTime(float time) {
  ArmatureMultilevelGfx::advanceTime(time);
  if (!_animations) return;
  for (const ObjectPtr& item : *_animations)
    if (item->armature()) item->armature()->advanceTime(time);
}

void ChestGfx::destroy() {
  // Comes before the base destroy(), while armature() can still reach the chest armature whose
  // slots have to be emptied.
  removeFromSlot();
  ArmatureMultilevelGfx::destroy();
}

std::shared_ptr<BaseStoneGfx> ChestGfx::clone() {
  auto copy = newInstance();
  // Level and data are set before beginCreate(), which picks the frame and rewards from them. The
  // animation state is copied last, onto the armature just built. The chest data is shared with
  // the original, not duplicated.
  copy->setLevel(level());
  copy->setChestData(_chestData);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

namespace {
std::string levelled(const char* prefix, const game::GameStone& stone) {
  return prefix + std::to_string(stone.getLevel());
}
std::string assetId(const game::GameStone& stone) {
  StoneAssets* assets = StoneAssets::getInstance();
  // Without a StoneAssets instance the name is empty, and createChestRewards() then skips the
  // stone.
  return assets ? assets->getName(stone.stoneType(), stone.effect(), stone.getLevel()) : std::string();
}
}  // namespace

// The order of tests decides: a mark wins over the type, and a spawn colour over FLOWER but not
// over CRAFT. A CRAFT stone of level 3 gives "craftLvl3".
std::string ChestGfx::getGfxName(const game::GameStone& stone) {
  const StoneType* type = stone.stoneType();
  if (stone.mark) return StoneAssets::MARK_IN_CHEST;
  if (type == StoneType::SUPER || type == StoneType::SWIPE) return std::string(type->name());
  if (type == StoneType::ICE_CREAM) return "ice_cream_chest";
  if (type == StoneType::CRAFT) return levelled("craftLvl", stone);
  if (stone.spawnCellColor) return ui::accrualsEffect::AccrualsEffect::colorToAccruals(stone.spawnCellColor);
  if (type == StoneType::FLOWER) return "flower_effect_chest";
  return assetId(stone);
}

std::string ChestGfx::getAnimationName(const game::GameStone& stone) {
  std::string name;
  animationNameInto(stone, name);
  return name;
}

// Follows the order of getGfxName() with two differences: GLASS gets its own levelled name, such
// as "glassLvl2", and SWIPE has no branch, so it ends at the asset id unless it carries a mark or
// spawn colour.
void ChestGfx::animationNameInto(const game::GameStone& stone, std::string& name) {
  const StoneType* type = stone.stoneType();
  if (stone.mark) {
    name.assign(StoneAssets::MARK_IN_CHEST);
  } else if (type == StoneType::GLASS) {
    name.assign(levelled("glassLvl", stone));
  } else if (type == StoneType::SUPER) {
    name.assign("superStoneIdle");
  } else if (type == StoneType::ICE_CREAM) {
    name.assign("ice_cream_chest");
  } else if (type == StoneType::CRAFT) {
    name.assign(levelled("craftLvl", stone));
  } else if (stone.spawnCellColor) {
    name.assign(ui::accrualsEffect::AccrualsEffect::colorAccrualsId(stone.spawnCellColor));
  } else if (type == StoneType::FLOWER) {
    name.assign("flower_effect_chest");
  } else {
    name.assign(assetId(stone));
  }
}

}  // namespace vantrel::graphics::gfx
