#include "display/tween/TweenKiller.h"

#include "display/tween/Tween.h"

namespace tween {

void killTweensOfDisposed(foundation::Object* target) {
  if (!target) return;
  Tween::killTweensOf(TweenTarget(target), false, nullptr);
}

}  // namespace tween
