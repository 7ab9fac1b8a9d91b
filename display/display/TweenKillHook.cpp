/*
 * Keeps one process-wide function pointer, null until set; setting it again replaces it.
 */
#include "display/display/TweenKillHook.h"

namespace lumen::display {

namespace {
TweenKiller gKiller = nullptr;
}

void setTweenKiller(TweenKiller killer) { gKiller = killer; }
TweenKiller tweenKiller() { return gKiller; }

}  // namespace lumen::display
