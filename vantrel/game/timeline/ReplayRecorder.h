#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel::game {
class Direction;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline {

class GameTimeline;

// Writes the replay text of the level being played: a header naming the
// level and its seed, then one record per input, each stamped with the
// timeline's frame. The whole text goes to the session statistics after
// every write, so a crash loses nothing.
class ReplayRecorder : public foundation::Object, public domain::ISingleton {
 public:
  static constexpr const char* RECORD_SWAP = "1";
  static constexpr const char* RECORD_SWIPE = "2";
  static constexpr const char* RECORD_BOOSTER_START = "3";
  static constexpr const char* RECORD_BOOSTER_ACTIVATE = "4";
  static constexpr const char* RECORD_CONTROL_CHEAT = "5";
  static constexpr const char* RECORD_SHIFT_CHEAT = "6";
  static constexpr const char* RECORD_REMOVE_MOVES_CHEAT = "7";
  static constexpr const char* DIRECTION_TOP = "1";
  static constexpr const char* DIRECTION_BOTTOM = "2";
  static constexpr const char* DIRECTION_LEFT = "3";
  static constexpr const char* DIRECTION_RIGHT = "4";
  static constexpr const char* BOOSTER_WAND = "1";
  static constexpr const char* BOOSTER_SWAP = "2";
  static constexpr const char* BOOSTER_PAW = "3";
  static constexpr const char* BOOSTER_LOLLIPOP = "4";
  static constexpr const char* BOOSTER_BONUSMOVES = "5";
  static constexpr const char* BONUS_MOVES_WAND = "6";
  static constexpr const char* BOOSTER_ASKED_MOVES = "7";

  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  // The one recorder, made and registered with the singleton manager on
  // first use (and again after destroy).
  static ReplayRecorder* getInstance();

  ~ReplayRecorder() override;

  // Forgets the recorder; the next getInstance gives an empty one.
  void destroy() override;
  // Logs "Replay: " and the text, when there is one.
  virtual void logIfHaveReplay();
  // Hands the whole text to the session statistics.
  virtual void save();
  // Starts a new text with the level's header; the timeline is a back
  // reference that stamps the records.
  virtual void initialize(std::int32_t level, std::int32_t abGroup, std::int32_t seed, std::int32_t loseStreak,
                          std::int32_t levelVersion, bool reload, std::int32_t indexByBoosters,
                          GameTimeline* timeline);
  virtual void swap(int x, int y, const Direction* direction, bool ok);
  virtual void startSwipe();
  virtual void swipe(bool ok, const GameStone& swipeStone, const StoneList& chain);
  virtual void boosterStart(const std::string& boosterName);
  virtual void boosterActivate(const GameStone& stone);
  virtual void controlCheat(const GameStone& stone);
  virtual void shiftCheat(const GameStone& stone);
  virtual void removeMoves();
  // The text so far; empty before the first initialize.
  virtual std::string record() const;
  virtual ReplayRecorder& add(std::int64_t value);
  virtual ReplayRecorder& add(std::string_view value);
  // Straight directions by code, any other by its name.
  virtual std::string getDirectionString(const Direction* direction) const;
  // Known boosters by code, any other name unchanged.
  virtual std::string getBoosterString(const std::string& boosterName) const;

  // What the last initialize was given.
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

  void openRecord(const char* type);
  void addPosition(const GameStone& stone);
  // Frame, the swipe's start frame when asked, cycles; then save.
  void closeRecord(bool withSwipeStart = false);
  std::int64_t currentFrame() const;
  std::int64_t cycleEndedCount() const;

  static std::shared_ptr<ReplayRecorder> _instance;

  std::string _recordBuf;
  GameTimeline* _timeline = nullptr;
  std::int64_t _startSwipeFrame = 0;

  bool _initialized = false;
  std::int32_t _level = 0;
  std::int32_t _abGroup = 0;
  std::int32_t _seed = 0;
  std::int32_t _loseStreak = 0;
  std::int32_t _levelVersion = 0;
  bool _reload = false;
  std::int32_t _indexByBoosters = 0;
};

}  // namespace vantrel::game::timeline
