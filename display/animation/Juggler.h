#pragma once
#include <cstddef>
#include <vector>

#include "display/animation/IAnimatable.h"

namespace lumen::animation {

// The display clock: advances its animatables once per displayed frame.
// Kept small until the display list takes it over; the host installs the
// current one (none: nothing joins a clock).
class Juggler {
 public:
  static Juggler* current() { return currentSlot(); }
  static void setCurrent(Juggler* juggler) { currentSlot() = juggler; }

  // Ignored when null or already present.
  void add(IAnimatable* object) {
    if (object == nullptr || contains(object)) return;
    _objects.push_back(object);
  }
  // The slot is cleared and compacted on the next advance, so removing
  // during an advance is safe.
  void remove(IAnimatable* object) {
    for (IAnimatable*& slot : _objects)
      if (slot == object) slot = nullptr;
  }
  bool contains(IAnimatable* object) const {
    for (IAnimatable* slot : _objects)
      if (slot == object) return true;
    return false;
  }
  float elapsedTime() const { return _elapsedTime; }

  // An object added during the pass first runs in the next one.
  void advanceTime(float time) {
    _elapsedTime += time;
    const std::size_t count = _objects.size();
    for (std::size_t i = 0; i < count; ++i)
      if (IAnimatable* object = _objects[i]) object->advanceTime(time);
    std::size_t kept = 0;
    for (IAnimatable* object : _objects)
      if (object != nullptr) _objects[kept++] = object;
    _objects.resize(kept);
  }

 private:
  static Juggler*& currentSlot() {
    static Juggler* slot = nullptr;
    return slot;
  }

  std::vector<IAnimatable*> _objects;
  float _elapsedTime = 0;
};

}  // namespace lumen::animation
