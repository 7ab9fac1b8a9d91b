#include "vantrel/game/timeline/ReplayRecorder.h"

namespace vantrel::game::timeline {

ReplayRecorder* ReplayRecorder::getInstance() {
  static ReplayRecorder instance;
  return &instance;
}

ReplayRecorder::ReplayRecorder() = default;
ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::initialize(std::int32_t level, std::int32_t abGroup, std::int32_t seed, std::int32_t loseStreak,
                                std::int32_t levelVersion, bool reload, std::int32_t indexByBoosters,
                                GameTimeline* timeline) {
  _initialized = true;
  _level = level;
  _abGroup = abGroup;
  _seed = seed;
  _loseStreak = loseStreak;
  _levelVersion = levelVersion;
  _reload = reload;
  _indexByBoosters = indexByBoosters;
  _timeline = timeline;
}

}  // namespace vantrel::game::timeline
