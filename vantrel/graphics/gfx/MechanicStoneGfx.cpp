/*
 * Supplies the names, layers and playback rules for several levelled stone visuals built on shared
 * armature classes. Each beginCreate picks the asset and then lets the base build it, while
 * graphicsName and explodeName derive animation names from the current level. Fish and horn hold a
 * still picture, inkwell and milk play theirs. Most clones go through cloneOf, which sets the
 * level before creation and copies the animation state last.
 */
#include "vantrel/graphics/gfx/MechanicStoneGfx.h"

#include <array>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "display/display/Image.h"
#include "vantrel/graphics/StoneFriendManager.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

namespace {

const std::string& bottomLayer() {
  // Static because defaultLayer returns a reference, which must outlive the call.
  static const std::string bottom(layers::StoneLayer::BOTTOM);
  return bottom;
}
const std::string& middleLayer() {
  static const std::string middle("layer_field_stone_middle");
  return middle;
}

rig::core::BaseAnimation* animationOf(const ArmatureGfx::ObjectPtr& object) {
  return object && object->armature() ? object->armature()->animation() : nullptr;
}

float currentLength(const ArmatureGfx::ObjectPtr& object) {
  rig::core::BaseAnimation* animation = animationOf(object);
  auto* state = animation ? animation->lastAnimationState() : nullptr;
  // Gives 0 when the armature, its animation or a started state is absent, so callers need no
  // checks of their own.
  return state ? state->realTotalTime() : 0.f;
}

// A table picture, or the current animation held at its start.
void showTablePicture(ArmatureMultilevelGfx& gfx, const char* name, const ArmatureGfx::ObjectPtr& object) {
  if (name) {
    gfx.gotoAndStop(name, 0);
    return;
  }
  // Levels without a picture, such as 0, keep the animation they have, rewound to its start. The
  // stop below also covers an empty current name.
  const std::string current = gfx.currentAnimation();
  if (!current.empty()) gfx.gotoAndStop(current, 0);
  if (rig::core::BaseAnimation* animation = animationOf(object)) animation->stop();
}

// A fresh visual of the same class and level, in step with the source.
template <class T>
std::shared_ptr<BaseStoneGfx> cloneOf(T& source) {
  auto copy = std::make_shared<T>();
  // The names are built from level(), so it must be right before beginCreate runs.
  copy->setLevel(source.level());
  copy->beginCreate();
  source.copyArmatuteState(*copy);
  return copy;
}

}  // namespace

// --- craft ---

void CraftGfx::beginCreate() {
  setGfx(ASSET_ID, false);
  ArmatureMultilevelGfx::beginCreate();
}

std::shared_ptr<BaseStoneGfx> CraftGfx::clone() { return cloneOf(*this); }
std::string CraftGfx::graphicsName() const { return GRAPHICS_NAME_PREFIX + std::to_string(level()); }
std::string CraftGfx::explodeName() const { return ANIMATION_NAME_PREFIX + std::to_string(level()); }
const std::string& CraftGfx::defaultLayer() const { return bottomLayer(); }

void CraftGfx::explode() {
  ArmatureMultilevelGfx::explode();
  // Tested after the base explode has run, so it sees whatever level that leaves.
  if (level() == 1) destroyMirror();
}

double CraftGfx::playEffect() {
  if (!gfxVisible() || !visible()) return 0;
  // A starts-with test: explodeName uses the same prefix, so a running explode animation is not
  // disturbed by the effect.
  if (currentAnimation().rfind(ANIMATION_NAME_PREFIX, 0) == 0) return 0;
  rig::core::BaseAnimation* animation = animationOf(_armatureObj);
  if (!animation) return 0;
  // Plays the current animation without naming one, then reports its length.
  animation->play();
  return currentLength(_armatureObj);
}

// --- fish ---

const char* FishGfx::graphicsNameFor(int level) {
  // A table, as the names don't follow one pattern: level 2 is "iceCubeFishLvl2" but level 3 is
  // "iceCubeLvl3". Level 0 and levels outside 0 to 6 give null.
  static constexpr std::array<const char*, 7> NAMES = {nullptr,       "iceCubeFishLvl1", "iceCubeFishLvl2",
                                                       "iceCubeLvl3", "iceCubeLvl4",     "iceCubeLvl5",
                                                       "iceCubeLvl6"};
  return level >= 0 && level < static_cast<int>(NAMES.size()) ? NAMES[static_cast<std::size_t>(level)] : nullptr;
}

void FishGfx::beginCreate() {
  setGfx(ASSET_ID, false);
  ArmatureMultilevelGfx::beginCreate();
}

std::shared_ptr<BaseStoneGfx> FishGfx::clone() { return cloneOf(*this); }
std::string FishGfx::graphicsName() const {
  const char* name = graphicsNameFor(level());
  // A std::string must not be built from null, so levels without a picture give an empty name.
  return name ? name : std::string();
}
// Level 0 has no number of its own and shares the animation of level 1.
std::string FishGfx::explodeName() const { return ANIMATION_NAME + std::to_string(level() == 0 ? 1 : level()); }
const std::string& FishGfx::defaultLayer() const { return bottomLayer(); }
void FishGfx::updateCurrentFrame() { showTablePicture(*this, graphicsNameFor(level()), _armatureObj); }

// --- horn ---

const char* HornGfx::graphicsNameFor(int level) {
  // Levels 1 to 3 have a picture; 0, 4 and negative levels give null, which updateCurrentFrame
  // handles by holding the current animation.
  static constexpr std::array<const char*, 4> NAMES = {nullptr, "ruporLvl1", "ruporLvl2", "ruporLvl3"};
  return level >= 0 && level < static_cast<int>(NAMES.size()) ? NAMES[static_cast<std::size_t>(level)] : nullptr;
}

void HornGfx::beginCreate() {
  setGfx(ASSET_ID, false);
  ArmatureMultilevelGfx::beginCreate();
}

std::shared_ptr<BaseStoneGfx> HornGfx::clone() { return cloneOf(*this); }
std::string HornGfx::graphicsName() const {
  const char* name = graphicsNameFor(level());
  return name ? name : std::string();
}
std::string HornGfx::explodeName() const {
  return ANIMATION_NAME_PREFIX + std::to_string(level()) + ANIMATION_NAME_POSTFIX;
}
const std::string& HornGfx::defaultLayer() const { return bottomLayer(); }
void HornGfx::updateCurrentFrame() { showTablePicture(*this, graphicsNameFor(level()), _armatureObj); }

// --- inkwell ---

void InkwellGfx::beginCreate() {
  setGfx(ASSET_ID, true);
  ArmatureMultilevelGfx::beginCreate();
}

std::shared_ptr<BaseStoneGfx> InkwellGfx::clone() { return cloneOf(*this); }
std::string InkwellGfx::graphicsName() const { return ANIMATION_NAME + std::to_string(level()); }
std::string InkwellGfx::explodeName() const { return ANIMATION_DELETE + std::to_string(level()); }
const std::string& InkwellGfx::defaultLayer() const { return middleLayer(); }
void InkwellGfx::updateCurrentFrame() { gotoAndPlay(graphicsName()); }

void InkwellGfx::playOnceAnimation() {
  // The flag stays set until animationCallback, so a second request during the spread is dropped
  // and doesn't restart it.
  if (_playOnceAnimation || !_armatureObj) return;
  _playOnceAnimation = true;
  onceComplete(foundation::Callback<void()>(this, &InkwellGfx::animationCallback));
  gotoAndPlay(ANIMATION_SPREAD + std::to_string(level()));
}

void InkwellGfx::animationCallback() {
  _playOnceAnimation = false;
  // The name is built now, not when the spread began, so a level changed in between shows its new
  // picture.
  updateCurrentFrame();
}

// --- magic ball ---

MilkGfx::~MilkGfx() { hideFriend(); }

void MilkGfx::beginCreate() {
  setGfx(ASSET_ID, false);
  ArmatureMultilevelGfx::beginCreate();
  // The friend picture needs the texture beforehand: setFriend only stores it and doesn't show it.
  showFriend();
}

std::shared_ptr<BaseStoneGfx> MilkGfx::clone() {
  auto copy = std::make_shared<MilkGfx>();
  copy->setLevel(level());
  // cloneOf won't do here: the manager and texture must be in place before beginCreate, where
  // showFriend uses both.
  copy->friendManager = friendManager;
  copy->_friendTexture = _friendTexture;
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

std::string MilkGfx::graphicsName() const { return GRAPHICS_NAME_PREFIX + std::to_string(level()); }
std::string MilkGfx::explodeName() const {
  return ANIMATION_NAME_PREFIX + std::to_string(level() == 0 ? 1 : level());
}

void MilkGfx::setLevel(int value) {
  ArmatureMultilevelGfx::setLevel(value);
  // Level 0 takes the friend away. Raising the level again doesn't bring it back by itself; that
  // takes another showFriend.
  if (value == 0) hideFriend();
}

void MilkGfx::updateCurrentFrame() { gotoAndPlay(graphicsName()); }

void MilkGfx::setFriend(TexturePtr texture) { _friendTexture = std::move(texture); }

void MilkGfx::showFriend() {
  // An existing picture is kept, so repeated calls don't stack a second one.
  if (!_friendTexture || _friend || level() == 0) return;
  _friend = std::make_shared<lumen::display::Image>(_friendTexture);
  adjustFriendSize();
  // Index 0 puts the friend behind the other children.
  addChildAt(_friend, 0);
}

void MilkGfx::adjustFriendSize() {
  if (!_friend) return;
  // The default picture keeps its own size and is centred: 40 wide gives x = -20. Any other
  // texture is forced to a FRIEND_SIZE square at a fixed offset.
  if (friendManager && friendManager->isDefault(_friendTexture)) {
    _friend->x(-_friend->width() / 2);
    _friend->y(-_friend->height() / 2);
    return;
  }
  _friend->width(FRIEND_SIZE);
  _friend->height(FRIEND_SIZE);
  _friend->x(-18);
  _friend->y(-22);
}

void MilkGfx::hideFriend() {
  if (!_friend) return;
  // Moving the pointer out empties _friend before the removal, so the calls from setLevel, destroy
  // and the destructor can follow each other without harm.
  std::shared_ptr<lumen::display::Image> shown = std::move(_friend);
  shown->removeFromParent(true);
}

void MilkGfx::destroy() {
  hideFriend();
  ArmatureMultilevelGfx::destroy();
}

// --- ice cream ---

void IceCreamGfx::beginCreate() {
  setGfx(ASSET_ID, true, std::string(ANIMATION));
  // Calls ArmatureGfx directly and skips the multilevel step, as the single animation is already
  // given to setGfx.
  ArmatureGfx::beginCreate();
}

std::shared_ptr<BaseStoneGfx> IceCreamGfx::clone() {
  auto copy = std::make_shared<IceCreamGfx>();
  copy->setLevel(level());
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

double IceCreamGfx::playEffect() {
  if (!_armatureObj) return 0;
  gotoAndPlay(ANIMATION_IDLE);
  // Read after gotoAndPlay, so it is the length of the idle just started.
  return currentLength(_armatureObj);
}

void IceCreamGfx::onPlayHint() { gotoAndPlay(ANIMATION); }

}  // namespace vantrel::graphics::gfx
