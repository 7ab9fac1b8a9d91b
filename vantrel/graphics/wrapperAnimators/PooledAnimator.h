#pragma once
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "vantrel/graphics/wrapperAnimators/IWrapperAnimator.h"

namespace vantrel::graphics::wrapperAnimators {

// What the pooled stone-view animators share: one idle list per kind, and
// joining and leaving the display clock. borrowObject takes the newest idle
// animator (or makes one); an animator that ends goes back with toPool.
template <class Derived>
class PooledAnimator : public IWrapperAnimator,
                       public lumen::animation::IAnimatable,
                       public std::enable_shared_from_this<Derived> {
 public:
  static std::shared_ptr<Derived> borrowObject() {
    auto& list = idle();
    if (list.empty()) return std::make_shared<Derived>();
    auto animator = std::move(list.back());
    list.pop_back();
    animator->_inPool = false;
    return animator;
  }
  // Idle animators (tests).
  static std::size_t poolSize() { return idle().size(); }
  static void resetPool() { idle().clear(); }

  bool playing() const { return _playing; }

 protected:
  // Starts playing on the current display clock, when there is one.
  void joinClock() {
    _playing = true;
    _juggler = lumen::animation::Juggler::current();
    if (_juggler) _juggler->add(this);
  }
  // Off the clock, still playing: it waits to be finished.
  void leaveJuggler() {
    if (_juggler) _juggler->remove(this);
    _juggler = nullptr;
  }
  // Off the clock and no longer playing.
  void stop() {
    if (!_playing) return;
    leaveJuggler();
    _playing = false;
  }
  bool inPool() const { return _inPool; }
  void toPool() {
    _inPool = true;
    idle().push_back(this->shared_from_this());
  }

 private:
  static std::vector<std::shared_ptr<Derived>>& idle() {
    static std::vector<std::shared_ptr<Derived>> list;
    return list;
  }

  lumen::animation::Juggler* _juggler = nullptr;
  bool _playing = false;
  bool _inPool = false;
};

}  // namespace vantrel::graphics::wrapperAnimators
