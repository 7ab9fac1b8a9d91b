#pragma once
#include "display/tween/PropertyTable.h"

namespace tween {

// Publishes the six tweenable properties of a display object class ("x",
// "y", "scaleX", "scaleY", "rotation", "alpha") through its own
// `name()` / `name(v)` accessors. One call, from the class's .cpp:
//   static const bool displayTweenProperties = tween::registerDisplayProperties<DisplayObject>();
template <class T>
bool registerDisplayProperties() {
  return PropertyTable::declare<T>()
      .prop("x", [](T& o) { return o.x(); }, [](T& o, float v) { o.x(v); })
      .prop("y", [](T& o) { return o.y(); }, [](T& o, float v) { o.y(v); })
      .prop("scaleX", [](T& o) { return o.scaleX(); }, [](T& o, float v) { o.scaleX(v); })
      .prop("scaleY", [](T& o) { return o.scaleY(); }, [](T& o, float v) { o.scaleY(v); })
      .prop("rotation", [](T& o) { return o.rotation(); }, [](T& o, float v) { o.rotation(v); })
      .prop("alpha", [](T& o) { return o.alpha(); }, [](T& o, float v) { o.alpha(v); });
}

}  // namespace tween
