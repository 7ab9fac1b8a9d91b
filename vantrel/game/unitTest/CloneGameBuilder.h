#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::unitTest {

// Plays candidate moves on the headless copy of the board; the move
// analysis fills it in. So far it plays nothing.
class CloneGameBuilder : public foundation::Object {
 public:
  CloneGameBuilder();
  ~CloneGameBuilder() override;

  // When active, sets the copy up and starts playing the combination on it.
  virtual void startCreateCombinationData(const std::shared_ptr<Combination>& /*combination*/) {}
};

}  // namespace vantrel::game::unitTest
