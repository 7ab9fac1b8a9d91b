#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game::timeline {

class GameTimeline;

// Writes the replay of the level being played. So far it keeps what a level
// start gives it; the replay text comes with the move cycle.
class ReplayRecorder : public foundation::Object {
 public:
  // The one recorder, made on first use.
  static ReplayRecorder* getInstance();

  ~ReplayRecorder() override;

  // Starts the replay of a level; the timeline is kept as a back reference.
  virtual void initialize(std::int32_t level, std::int32_t abGroup, std::int32_t seed, std::int32_t loseStreak,
                          std::int32_t levelVersion, bool reload, std::int32_t indexByBoosters,
                          GameTimeline* timeline);

  bool initialized() const { return _initialized; }
  std::int32_t level() const { return _level; }
  std::int32_t abGroup() const { return _abGroup; }
  std::int32_t seed() const { return _seed; }
  std::int32_t loseStreak() const { return _loseStreak; }
  std::int32_t levelVersion() const { return _levelVersion; }
  bool reload() const { return _reload; }
  std::int32_t indexByBoosters() const { return _indexByBoosters; }
  GameTimeline* timeline() const { return _timeline; }

 private:
  ReplayRecorder();

  bool _initialized = false;
  std::int32_t _level = 0;
  std::int32_t _abGroup = 0;
  std::int32_t _seed = 0;
  std::int32_t _loseStreak = 0;
  std::int32_t _levelVersion = 0;
  bool _reload = false;
  std::int32_t _indexByBoosters = 0;
  GameTimeline* _timeline = nullptr;
};

}  // namespace vantrel::game::timeline
