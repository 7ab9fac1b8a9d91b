#include "vantrel/game/timeline/GameTimeline.h"

namespace vantrel::game::timeline {

// Out of line and apart from the frame loop's file: only set-up calls it.
void GameTimeline::makeSpareFrames(std::size_t count) {
  if (_spareFrames.size() >= count) return;
  _spareFrames.reserve(count);
  Schedule made;
  for (int key = 0; _spareFrames.size() + made.size() < count; ++key) made.emplace_hint(made.end(), key, nullptr);
  // Each one as clearSchedule leaves it: a key to be overwritten, no list.
  while (!made.empty()) _spareFrames.push_back(made.extract(made.begin()));
}

}  // namespace vantrel::game::timeline
