#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}
namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
}

namespace vantrel::game::core::controllers::swapblock::activation {

// Tells the swap-block controller when a swap block may move and how far.
// The base never lets one move.
class SwapblockBaseActivationChecker : public foundation::Object {
 public:
  SwapblockBaseActivationChecker();
  ~SwapblockBaseActivationChecker() override;

  virtual void add(Swapblock* /*swapblock*/) {}
  virtual void updateExplosions(const std::vector<std::shared_ptr<Explosion>>& /*explosions*/) {}
  virtual bool check(Swapblock* /*swapblock*/) { return false; }
  virtual void moved(Swapblock* /*swapblock*/) {}
  virtual void clear() {}
  virtual int steps(Swapblock* /*swapblock*/) { return 1; }
};

}  // namespace vantrel::game::core::controllers::swapblock::activation
