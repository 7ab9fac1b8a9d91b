#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"

namespace tween {
struct TweenProperty;
}

namespace tween::core {

// One tweened property of one target, in its tween's list.
class PropTween {
 public:
  PropTween(foundation::Object* target, std::string property, float start, float change, const std::string& name,
            bool isPlugin, std::unique_ptr<PropTween> next);
  virtual ~PropTween();
  PropTween(const PropTween&) = delete;
  PropTween& operator=(const PropTween&) = delete;
  // Made for every property of every tween that starts: recycled blocks.
  static void* operator new(std::size_t bytes) { return foundation::memory::Recycler::take(bytes); }
  static void operator delete(void* block, std::size_t bytes) { foundation::memory::Recycler::give(block, bytes); }

  // Reads the start value through the target's property table and binds the
  // setter; a property the target's class does not publish is an error.
  void initProp(float endValue);
  // Set for every property of every tween in play each frame: no virtual
  // call.
  void updateProp(float ratio) {
    const float value = c * ratio + s;
    if (_set) _set(t, value);
  }

  foundation::Object* t;
  std::string p;
  float s;
  float c;
  std::unique_ptr<PropTween> _next;
  PropTween* _prev = nullptr;
  void (*_set)(foundation::Object*, float) = nullptr;
};

}  // namespace tween::core
