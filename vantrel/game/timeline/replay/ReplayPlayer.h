#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::timeline::replay {

class PlayReplayParams;
class ReplayPlayerAction;

// Plays a replay text on the level it was recorded on: one action per
// record filed under the record's frame, which feeds the level the same
// input when that frame comes. Between records the clock can jump ahead
// (fast play), and play can pause, resume and step record by record.
class ReplayPlayer : public foundation::Object {
 public:
  using StepCallback = foundation::Callback<void(int)>;
  using HideCallback = foundation::Callback<void()>;

  // Booster code to booster name.
  static const std::map<std::string, std::string, std::less<>>& BOOSTERS_NAME();

  ReplayPlayer();
  ~ReplayPlayer() override;

  virtual void initialize(std::shared_ptr<PlayReplayParams> params, HideCallback hideWindows, StepCallback updateStep);
  virtual void start();
  // Paused and deaf: the level is being left.
  virtual void stop();
  virtual void playOneStep();
  virtual void pauseBeforeNext();
  virtual void createSteps(HideCallback hideWindows);
  virtual void onBeforeFrameExecuted(int step);
  virtual void onActionExecuted(int step);
  virtual void pause();
  virtual void resume();
  virtual void skipDalays(bool skipOne = false);
  virtual void cascadeCompleteHandler(foundation::events::Event& event);
  virtual void startBoostersFinishedHandler(foundation::events::Event& event);
  // The record's second-to-last field; 0 for no record.
  virtual int getFrame(std::string_view record) const;
  // Seconds to the next record's frame; 0 when none is left.
  virtual double getDiffTime() const;

  // "1" TOP, "2" BOTTOM, "3" LEFT, "4" RIGHT, else by name (null when none).
  static const Direction* getDirectionByName(std::string_view code);
  // Empty for a code outside the table.
  static std::string getBoosterName(std::string_view code);

  bool paused() const { return _paused; }
  int actionStep() const { return _actionStep; }
  int stepCount() const { return static_cast<int>(_actions.size()); }

  foundation::events::IEventDispatcher* _ed = nullptr;
  GameTimeline* _timeline = nullptr;

 private:
  INJECT_DECLARE();

  void listen(const char* type, bool on, void (ReplayPlayer::*handler)(foundation::events::Event&));

  std::shared_ptr<PlayReplayParams> _replay;
  StepCallback _updateStepFunc;
  std::vector<std::shared_ptr<ReplayPlayerAction>> _actions;
  bool _paused = false;
  int _pausedStep = -1;
  int _actionStep = -1;
  bool _startBoosterStarted = false;
};

}  // namespace vantrel::game::timeline::replay
