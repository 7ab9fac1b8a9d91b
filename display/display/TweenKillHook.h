#pragma once

namespace foundation {
class Object;
}

namespace lumen::display {

// Kills every tween of a disposed display object. The tween engine installs
// it at start-up; until then disposal kills nothing.
using TweenKiller = void (*)(foundation::Object* target);
void setTweenKiller(TweenKiller killer);
TweenKiller tweenKiller();

}  // namespace lumen::display
