#pragma once
#include <memory>

#include "foundation/Callback.h"

namespace vantrel::state {
class GameState;
class StateManager;
}  // namespace vantrel::state

namespace vantrel::state::loadViews {

// What the game shows while a state loads: it opens before the tasks, may
// show their progress, covers the switch and opens onto the new state.
class ILoadView {
 public:
  using Done = foundation::Callback<void()>;
  virtual ~ILoadView() = default;

  virtual void manager(StateManager* value) = 0;
  virtual void progressVisible(bool value) = 0;
  virtual void initialize() = 0;
  virtual void setStates(std::shared_ptr<GameState> oldState, std::shared_ptr<GameState> newState) = 0;
  // Whole percent, 0 to 100.
  virtual void updateProgress(int value) = 0;
  virtual bool checkNeedHelp(GameState* state) = 0;
  virtual void resize() = 0;
  virtual void startView(Done onComplete) = 0;
  virtual void preStateView(Done onComplete) = 0;
  // The callback may be none.
  virtual void endView(Done onComplete) = 0;
  virtual void killView() = 0;
};

}  // namespace vantrel::state::loadViews
