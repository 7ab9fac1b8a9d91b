#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// The start boosters' model work, on fixed times so that a board with no
// view (m3, replays, the hints' board copy) plays them as the window does:
// falls wait, each booster kind's explosions are released on the clip's
// rhythm, then the board unlocks (StartBoostersEndAction) and
// "startBoosterFinished" follows (StartBoostersFinishAction). The booster
// clip is made to these times; it never sets them.
class StartBoostersReleaseAction : public BaseAction {
 public:
  using ExplosionLists = std::vector<std::vector<std::shared_ptr<Explosion>>>;

  // The board character leaving first (none on a boss level).
  static constexpr float CHARACTER_OUT = 1.1f;
  // The clip's "start", "show1".."show3", "cycleIn1" and "cycleOut1".
  static constexpr float START_TIME = 0.8f;
  static constexpr float SHOW_TIMES[3] = {0.6f, 0.7f, 0.8f};
  static constexpr float CYCLE_IN = 0.5f;
  static constexpr float CYCLE_OUT = 0.4f;
  // Per booster kind, from the release rhythm's start to the end.
  static constexpr float PAUSE = 1.5f;
  static constexpr float FINISH_DELAY = 0.1f;

  // `characterOut`: seconds before the clip starts (characterOutTime).
  StartBoostersReleaseAction(ExplosionLists explosions, float characterOut);
  ~StartBoostersReleaseAction() override;

  void execute() override;

  // From this action's run: when the release rhythm starts, when list
  // `index` goes off, when the board unlocks.
  static float rhythmStart(float characterOut, std::size_t kinds);
  static float releaseTime(std::size_t index);
  static float endTime(std::size_t kinds);
  // 0 on a level with a boss, whose character stays; else CHARACTER_OUT.
  static float characterOutTime(const ActionsFactory* factory);

  const ExplosionLists& explosions() const { return _explosions; }

 private:
  ExplosionLists _explosions;
  float _characterOut;
};

// The start boosters have all gone off: a game-start cycle opens unless one
// runs, the board's "BOOSTER" lock lifts and the falls resume 0.35 s later.
class StartBoostersEndAction : public BaseAction {
 public:
  static constexpr float RELEASE_FALL_DELAY = 0.35f;
  static constexpr const char* LOCK_KEY = "BOOSTER";

  StartBoostersEndAction();
  ~StartBoostersEndAction() override;

  void execute() override;
};

// Tells the level the start boosters are over ("startBoosterFinished").
class StartBoostersFinishAction : public BaseAction {
 public:
  StartBoostersFinishAction();
  ~StartBoostersFinishAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
