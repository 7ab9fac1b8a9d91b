/*
 * Keeps a handle to one current effect clip and lets subclasses decide which clip that is.
 * createView takes a clip and can schedule a callback shortly before its end; the subclasses pass
 * updateView there to return to their idle clip. removeView cleans the current clip, which sends
 * it back to its pool. dispose also cancels a waiting updateView.
 */
#include "vantrel/graphics/layers/motion/MotionView.h"

#include "display/game/Delayed.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/motion/CatsMotionFinishView.h"
#include "vantrel/graphics/layers/motion/CatsMotionPortalInView.h"
#include "vantrel/graphics/layers/motion/MotionFinishView.h"
#include "vantrel/graphics/layers/motion/MotionPortalInView.h"
#include "vantrel/graphics/layers/motion/MotionPortalOutView.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers::motion {

std::shared_ptr<MotionView> MotionView::create(const std::string& className) {
  if (className == "MotionFinishView") return std::make_shared<MotionFinishView>();
  if (className == "CatsMotionFinishView") return std::make_shared<CatsMotionFinishView>();
  if (className == "MotionPortalInView") return std::make_shared<MotionPortalInView>();
  if (className == "CatsMotionPortalInView") return std::make_shared<CatsMotionPortalInView>();
  if (className == "MotionPortalOutView") return std::make_shared<MotionPortalOutView>();
  return nullptr;
}

std::string MotionView::typePostfixOf(std::string_view effectName) {
  constexpr std::string_view prefix = "effect_motion_";
  // The length test admits one character after the prefix, so "effect_motion_12" gives "" and not
  // "_1".
  if (effectName.size() == prefix.size() + 1 && effectName.substr(0, prefix.size()) == prefix) {
    const char digit = effectName.back();
    if (digit >= '1' && digit <= '5') return std::string("_") + digit;
  }
  return "";
}

MotionView::MotionView() = default;
MotionView::~MotionView() { MotionView::dispose(); }

// Does not remove an earlier clip, only overwrites the handle to it. A one-shot clip cleans itself
// at its end, but a looping one needs removeView first. If no clip is available, the handle stays
// as it was, onComplete is not scheduled and the result is 0.
float MotionView::createView(const std::string& id, bool loop, Done onComplete) {
  ClipPtr clip = takeEffectClip(id, loop);
  if (!clip) return 0;
  _view = clip;
  addChildAt(clip, 0);
  const float length = clip->totalTime();
  // A 1.2 s clip calls back at 1.15 s, so the next clip is up before this one disappears.
  if (onComplete) game::Delayed::call0(length - 0.05f, std::move(onComplete));
  return length;
}

void MotionView::removeView() {
  if (!_view) return;
  // The handle is emptied before clean, which sends events; a nested removeView then finds nothing
  // to do.
  ClipPtr clip = std::move(_view);
  clip->clean();
}

void MotionView::updateEffect(std::string_view effectName) { _typePostfix = typePostfixOf(effectName); }

// Adds to the current position, so a second call would shift the view again. A pivot of (1, 0)
// moves it 32 to the right.
void MotionView::moveToPivot() {
  if (!_pivot) return;
  x(x() + static_cast<float>(_pivot->x() * 32));
  y(y() + static_cast<float>(_pivot->y() * 32));
}

void MotionView::dispose() {
  if (_disposed) return;
  _disposed = true;
  removeView();
  // A waiting call would otherwise put a new clip into the disposed view.
  game::Delayed::killCallsTo(updateViewCall());
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::graphics::layers::motion
