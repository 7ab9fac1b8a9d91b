/*
 * Passes the outcome of a level between screens as plain values, most of them behind a getter and
 * a setter that share one name. Values stay until they are overwritten or clean() runs. That call
 * leaves lastEndedLevel, the previous star and the two public location flags as they were.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain {

class UserLevel;

// The result of the last finished level, for the screens after it.
class LevelResultDO : public foundation::Object {
 public:
  // The setter of result() stores whatever text it gets, not just these three; nullopt means no
  // result.
  static constexpr const char* WIN_RESULT = "level_won";
  static constexpr const char* LOSE_RESULT = "level_failed";
  static constexpr const char* QUIT_RESULT = "level_quit";

  std::int32_t previousStar() const { return _previousStar; }
  void previousStar(std::int32_t v) { _previousStar = v; }
  const std::optional<std::string>& rewardCoinsText() const { return _rewardCoinsText; }
  void rewardCoinsText(std::optional<std::string> v) { _rewardCoinsText = std::move(v); }
  const std::shared_ptr<UserLevel>& openedLevel() const { return _openedLevel; }
  void openedLevel(std::shared_ptr<UserLevel> v) { _openedLevel = std::move(v); }
  const std::shared_ptr<UserLevel>& endedLevel() const { return _endedLevel; }
  // A level is also kept as the last ended one.
  void endedLevel(std::shared_ptr<UserLevel> v) {
    // The copy must come before the move below, which leaves v empty. A null argument clears
    // endedLevel() only, so lastEndedLevel still holds the level before it.
    if (v) lastEndedLevel = v;
    _endedLevel = std::move(v);
  }
  const std::optional<std::string>& result() const { return _result; }
  void result(std::optional<std::string> v) { _result = std::move(v); }
  bool coinsSale() const { return _coinsSale; }
  void coinsSale(bool v) { _coinsSale = v; }
  bool firstQuest() const { return _firstQuest; }
  void firstQuest(bool v) { _firstQuest = v; }
  bool locationCompleteShown() const { return _locationCompleteShown; }
  void locationCompleteShown(bool v) { _locationCompleteShown = v; }
  // Resets _endedLevel directly, so the level it held stays alive through lastEndedLevel.
  void clean() {
    _firstQuest = _locationCompleteShown = _coinsSale = false;
    _rewardCoinsText.reset();
    _openedLevel.reset();
    _endedLevel.reset();
    _result.reset();
  }

  std::shared_ptr<UserLevel> lastEndedLevel;
  bool locationOpened = false;
  bool bonusLocationOpened = false;

 private:
  std::optional<std::string> _rewardCoinsText;
  std::shared_ptr<UserLevel> _openedLevel;
  std::shared_ptr<UserLevel> _endedLevel;
  std::optional<std::string> _result;
  bool _coinsSale = false;
  std::int32_t _previousStar = 0;
  bool _firstQuest = false;
  bool _locationCompleteShown = false;
};

}  // namespace vantrel::domain
