/*
 * Declares a load view with no display, for loads that need no cover. It keeps no state, so setup
 * and progress calls are ignored, and the three steps that take a callback only run it.
 */
#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/loadViews/ILoadView.h"

namespace vantrel::state::loadViews {

// The view that shows nothing: every step is done at once.
class StateLoadView : public foundation::Object, public ILoadView {
 public:
  void manager(StateManager*) override {}
  void progressVisible(bool) override {}
  void initialize() override {}
  void setStates(std::shared_ptr<GameState>, std::shared_ptr<GameState>) override {}
  void updateProgress(int) override {}
  bool checkNeedHelp(GameState*) override { return false; }
  void resize() override {}
  void startView(Done onComplete) override;
  void preStateView(Done onComplete) override;
  void endView(Done onComplete) override;
  // Passes no callback, which endView accepts, so this does nothing.
  void killView() override { endView(nullptr); }

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadViews
