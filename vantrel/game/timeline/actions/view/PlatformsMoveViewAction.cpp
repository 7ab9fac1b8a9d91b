#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

#include <algorithm>

#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/stonesComponents/PlatformData.h"

namespace vantrel::game::timeline::actions::view {

PlatformsMoveViewAction::PlatformsMoveViewAction(List moved) : _moved(std::move(moved)) {}
PlatformsMoveViewAction::~PlatformsMoveViewAction() = default;

float PlatformsMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& platform : _moved) {
    if (!platform || !platform->data()) continue;
    const auto steps = static_cast<float>(std::max<std::size_t>(platform->moveCandidates().size(), 1));
    longest = std::max(longest, steps * static_cast<float>(platform->data()->speedTime) / 1000.0f);
  }
  return longest;
}

}  // namespace vantrel::game::timeline::actions::view
