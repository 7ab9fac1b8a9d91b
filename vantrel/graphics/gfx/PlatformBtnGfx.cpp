/*
 * Shows a platform trigger as an armature animation named after the stone type that activates it,
 * with the level as a text counter in one of the armature's slots. The trigger data and level are
 * set first; beginCreate then builds the picture and swaps the counter into the slot, and
 * destroyArmature swaps the slot's own display back. explode reads the trigger data to choose the
 * animation, and explodeComplete returns to idle. The lever reuses all this with its own names.
 */
#include "vantrel/graphics/gfx/PlatformBtnGfx.h"

#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "foundation/Callback.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/motion/MotionPortalInView.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace vantrel::graphics::gfx {

PlatformBtnGfx::PlatformBtnGfx() {
  // setLevel ignores an unchanged level, so this start value makes the first real level, even 0,
  // write the counter.
  _level = NO_LEVEL;
  // A virtual call in a constructor runs this class's version, so an override in a subclass has no
  // effect here.
  _textFied = createTextFied();
}

PlatformBtnGfx::~PlatformBtnGfx() = default;

// The font registry's default font (the built-in one until the title
// installs its registry).
std::shared_ptr<lumen::text::TextField> PlatformBtnGfx::createTextFied() {
  std::string font = lumen::text::BitmapFont::MINI;
  try {
    if (ui::BitmapFontsManager* fonts = ui::BitmapFontsManager::getInstance()) font = fonts->defaultFont();
  } catch (const std::exception&) {
    // The engine's registry names no font.
  }
  return layers::motion::MotionPortalInView::create(font, COUNTER_SIZE, COUNTER_COLOUR, "center");
}

void PlatformBtnGfx::platformTrigger(std::shared_ptr<game::stonesComponents::PlatformTriggerData> data) {
  _data = std::move(data);
}

std::string PlatformBtnGfx::getType() const {
  // Any missing link falls back to the random type, so the idle name is then
  // "platformBtn_random_type".
  if (_data && _data->activeType && _data->activeType->stoneType)
    return std::string(_data->activeType->stoneType->name());
  return std::string(game::StoneType::RANDOM->name());
}

void PlatformBtnGfx::setLevel(int level) {
  if (level == _level) return;
  if (_textFied) _textFied->text(std::to_string(level));
  _level = level;
}

void PlatformBtnGfx::setPlatformGfx() { setGfx(ASSET, true, IDLE + getType()); }

void PlatformBtnGfx::beginCreate() {
  setPlatformGfx();
  ArmatureGfx::beginCreate();
  if (!_armatureObj || !_armatureObj->armature() || !_textFied) return;
  // On a second build with the same armature the slot already holds the counter, and swapping
  // again would record the counter as the slot's original display.
  if (_slotOwner == _armatureObj.get()) return;
  _slotDisplay = Utils::replaceFastSlotDisplayObject(_armatureObj->armature().get(), COUNTER_SLOT, _textFied, false);
  _slotOwner = _armatureObj.get();
}

void PlatformBtnGfx::destroyArmature(const ObjectPtr& armatureObj) {
  if (armatureObj && armatureObj.get() == _slotOwner) {
    if (armatureObj->armature())
      Utils::replaceFastSlotDisplayObject(armatureObj->armature().get(), COUNTER_SLOT, _slotDisplay, false);
    _slotDisplay.reset();
    // The pointer serves only for comparison; clearing it keeps a later armature at the same
    // address from passing for this one.
    _slotOwner = nullptr;
  }
  ArmatureGfx::destroyArmature(armatureObj);
}

void PlatformBtnGfx::explode() {
  // A spent button gets no completion hook, so it does not go back to idle.
  if (_data && _data->destroyed) {
    gotoAndPlay(DESTROY + getType());
    return;
  }
  onceComplete(foundation::Callback<void()>(this, &PlatformBtnGfx::explodeComplete));
  gotoAndPlay(EXPLODE + getType());
}

void PlatformBtnGfx::explodeComplete() { gotoAndPlay(idleName() + getType()); }

template <class T>
std::shared_ptr<BaseStoneGfx> PlatformBtnGfx::copyInto(std::shared_ptr<T> copy, bool withLayer) {
  // beginCreate names the idle animation by the trigger's type, so the data has to be in place
  // before it.
  copy->platformTrigger(_data);
  copy->setLevel(_level);
  if (withLayer) copy->setDefaulLayer(_defaultLayer);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

std::shared_ptr<BaseStoneGfx> PlatformBtnGfx::clone() { return copyInto(std::make_shared<PlatformBtnGfx>(), true); }

// Reads like the button's version, but ASSET and IDLE are constants bound per class. Without this
// override a lever would show the button's asset.
void PlatformLeverGfx::setPlatformGfx() { setGfx(ASSET, true, IDLE + getType()); }

void PlatformLeverGfx::explode() {
  // Without trigger data the lever plays its explode animation; either choice ends in idle.
  const std::string name = (_data && _data->recharge ? RECHARGE : EXPLODE) + getType();
  onceComplete(foundation::Callback<void()>(this, &PlatformLeverGfx::explodeComplete));
  gotoAndPlay(name);
}

void PlatformLeverGfx::explodeComplete() { gotoAndPlay(IDLE + getType()); }

std::shared_ptr<BaseStoneGfx> PlatformLeverGfx::clone() { return copyInto(std::make_shared<PlatformLeverGfx>(), false); }

}  // namespace vantrel::graphics::gfx
