#pragma once

namespace foundation {
class Object;
}

namespace tween {

// Kills every tween of a target, running or waiting, each as a whole (so
// their completion callbacks never run). The display list calls it when a
// display object is disposed; does nothing for null.
void killTweensOfDisposed(foundation::Object* target);

}  // namespace tween
