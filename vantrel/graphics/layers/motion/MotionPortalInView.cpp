/*
 * Shows a portal clip chosen by the level, with the level written into a text slot of that clip.
 * updateView sets the number and picks the clip, createView puts the one text field into the new
 * clip's slot, and removeView takes it out again. explode only schedules pauseExplode, which plays
 * the opening clip and then has updateView restore the idle one. The text field may be null, and
 * then the portal runs without a number.
 */
#include "vantrel/graphics/layers/motion/MotionPortalInView.h"

#include <algorithm>
#include <exception>

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "vantrel/domain/M3Repository.h"
#include "animation/fast/FastArmature.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace vantrel::graphics::layers::motion {

std::shared_ptr<lumen::text::TextField> MotionPortalInView::create(const std::string& font, float size,
                                                                    std::uint32_t colour, const char* vAlign) {
  try {
    auto field = std::make_shared<lumen::text::TextField>(80, 40, "", font, size, colour, false);
    field->alignPivot("center", vAlign);
    field->kerning(false);
    return field;
  } catch (const std::exception& e) {
    Cc::warnch("MotionPortalInView", std::string("No text for the portal's count: ") + e.what());
    return nullptr;
  }
}

std::string MotionPortalInView::defaultFont() {
  try {
    if (ui::BitmapFontsManager* fonts = ui::BitmapFontsManager::getInstance()) return fonts->defaultFont();
  } catch (const std::exception&) {
    // The engine's registry names no font until the title installs its own.
  }
  return lumen::text::BitmapFont::MINI;
}

MotionPortalInView::MotionPortalInView() = default;
MotionPortalInView::~MotionPortalInView() { MotionPortalInView::dispose(); }

// The pivot must be set before this call, as it is read here alone. The text field comes before
// updateView, which fills it and hangs it in the first clip.
void MotionPortalInView::initialise() {
  moveToPivot();
  createTextFied();
  updateView();
}

void MotionPortalInView::createTextFied() {
  // Without graphics (headless play) there is no clip to carry the count.
  if (!pools::ArmaturePool::exists(std::string(GRAPHICS_NAME_PREFIX) + "1")) return;
  _textFied = create(defaultFont(), 24, 0x591B0B, "center"); }

float MotionPortalInView::createView(const std::string& id, bool loop, Done onComplete) {
  removeView();
  const float length = MotionView::createView(id, loop, std::move(onComplete));
  // Stays empty when no clip could be taken, since removeView has just cleared it.
  if (_view) _clipId = id;
  if (_textFied)
    if (rig::fast::FastArmature* armature = fastArmatureOf(_view.get()))
      Utils::replaceFastSlotDisplayObject(armature, textLayer(), _textFied, true);
  return length;
}

void MotionPortalInView::updateView() {
  if (_textFied) _textFied->text(_level >= 1 ? std::to_string(_level) : std::string());
  // All levels from 1 up share one clip: level 3 shows "3" in motion_portal_in_lvl_1, level 0
  // shows no text in motion_portal_in_lvl_0.
  createView(GRAPHICS_NAME_PREFIX + std::to_string(std::min(_level, 1)), true);
}

// The text leaves the slot before the clip is cleaned, because the armature then returns to its
// pool and would carry the text to its next user.
void MotionPortalInView::removeView() {
  if (_view && _textFied)
    if (rig::fast::FastArmature* armature = fastArmatureOf(_view.get()))
      Utils::replaceFastSlotDisplayObject(armature, textLayer(), nullptr);
  _clipId.clear();
  MotionView::removeView();
}

float MotionPortalInView::explode() {
  // Explosions close together open the portal once.
  game::Delayed::killCallsTo(pauseExplodeCall());
  // Each call restarts the wait: explosions at 0 s and 0.05 s open the portal once, at 0.15 s.
  game::Delayed::call0(0.1f, pauseExplodeCall());
  return 0;
}

void MotionPortalInView::pauseExplode() {
  const float length = createView(ANIMATION_NAME_PREFIX + std::to_string(std::min(_level, 1)), false);
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager())
    sounds->playSound("stonemask_unlock");
  // The idle clip replaces the opening one 0.2 s before its end, so a 1 s clip is cut at 0.8 s.
  game::Delayed::call0(length - 0.2f, updateViewCall());
}

float MotionPortalInView::portalEffect() {
  return createView(std::string(MOTION_PORTAL_IN_EFFECT) + _typePostfix, false, updateViewCall());
}

void MotionPortalInView::dispose() {
  if (_closed) return;
  _closed = true;
  game::Delayed::killCallsTo(pauseExplodeCall());
  // Runs while the text field still exists, because it calls removeView, which takes the field out
  // of the clip's slot.
  MotionView::dispose();
  if (_textFied) {
    _textFied->removeFromParent(false);
    _textFied->dispose();
    _textFied.reset();
  }
}

}  // namespace vantrel::graphics::layers::motion
