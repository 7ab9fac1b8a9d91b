#include "display/tween/TweenKiller.h"

#include "display/display/TweenKillHook.h"
#include "display/tween/Tween.h"

namespace tween {

void killTweensOfDisposed(foundation::Object* target) {
  if (!target) return;
  Tween::killTweensOf(TweenTarget(target), false, nullptr);
}

}  // namespace tween

namespace {
// The display list kills the tweens of every object it disposes.
[[maybe_unused]] const bool installed = (lumen::display::setTweenKiller(&tween::killTweensOfDisposed), true);
}  // namespace
