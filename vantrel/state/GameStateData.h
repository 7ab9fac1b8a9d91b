#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::domain {
class LocationData;
class SpeakData;
}  // namespace vantrel::domain

namespace vantrel::state {

// What a state request carries.
class GameStateData : public foundation::Object {
 public:
  GameStateData();
  ~GameStateData() override;

  bool addLevel = false;
  bool reload = false;
  std::int32_t replaySeed = -1;
  std::int32_t replayLoseStreak = 0;
  std::int32_t replayIndexByBoosters = 0;
  // The map location to show.
  std::shared_ptr<domain::LocationData> location;
  bool showStarsHint = false;
  // The granny room's speech.
  std::shared_ptr<domain::SpeakData> speakData;
};

}  // namespace vantrel::state
