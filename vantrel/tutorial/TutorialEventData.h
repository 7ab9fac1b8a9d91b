/*
 * Plain payload for tutorial events, shared by an event and its clones.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game::data {
class AvailableMoveStonesCommandData;
}

namespace vantrel::tutorial {

// What a tutorial event carries.
class TutorialEventData : public foundation::Object {
 public:
  explicit TutorialEventData(bool immidiately = false, int level = 0) : immidiately(immidiately), level(level) {}

  bool immidiately = false;
  int level = 0;
  // The constructor leaves this null; a sender that needs it sets it afterwards.
  std::shared_ptr<game::data::AvailableMoveStonesCommandData> moveStones;
};

}  // namespace vantrel::tutorial
