#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::state {
class StateManager;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::game::timeline::replay {

class ReplayPlayer;

// Plays a replay text from the start of its level: the header chooses the
// recorded start boosters and asks for the level with the recorded seed,
// lose streak, ease index and reload flag; once play has started there, a
// ReplayPlayer of the level's injector plays the records back.
class ClientReplayPlayer : public foundation::Object {
 public:
  // The level state's replay request: its level opened in replay mode.
  struct LevelRequest {
    std::int32_t level = 0;
    std::int32_t replaySeed = -1;
    std::int32_t replayLoseStreak = 0;
    bool reload = false;
    std::int32_t replayIndexByBoosters = -1;
  };
  using OpenLevel = foundation::Callback<void(const LevelRequest&)>;

  ClientReplayPlayer();
  ~ClientReplayPlayer() override;

  virtual void play(std::string_view text, bool fast);
  // The start boosters the header chose: none with 7 fields or fewer, else
  // each of fields 6 to 8 that is exactly "1".
  virtual foundation::Value getSelectedStartBoosters(const std::vector<std::string_view>& header) const;
  virtual void onGameStart(foundation::events::Event& event);
  virtual void start();
  virtual void playLevel(std::int32_t level, std::int32_t seed, std::int32_t loseCount, bool reload,
                         std::int32_t index);
  virtual void hideWindows();
  virtual void updateStep(int step);
  virtual void listenNextRequestState();
  // The level is being left: the player stops.
  virtual void onNextRequest(foundation::events::Event& event);

  // Null until play has started on the level.
  const std::shared_ptr<ReplayPlayer>& player() const { return _player; }

  std::shared_ptr<state::StateManager> _stateManager;
  foundation::events::IEventDispatcher* _ed = nullptr;
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  // The state request of the shell that runs the game: opens the level and
  // makes it the state manager's current state. Its play's start reaches
  // `_ed` as "GAME_START".
  OpenLevel openLevel;

 private:
  INJECT_DECLARE();

  void listen(const char* type, bool on, void (ClientReplayPlayer::*handler)(foundation::events::Event&));

  std::shared_ptr<ReplayPlayer> _player;
  std::vector<std::string> _strings;
  std::int32_t _replayLevelVersion = 0;
  bool _fast = false;
};

}  // namespace vantrel::game::timeline::replay
