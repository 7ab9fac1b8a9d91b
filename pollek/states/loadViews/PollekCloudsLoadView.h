#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/loadViews/ILoadView.h"

namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace pollek::states::loadViews {

class PollekCloudsAnimation;

// A switch behind the clouds: the curtain closes before the load tasks, its
// bar shows their progress, and it opens onto the new state. Dialogs wait
// while it is up. Works for any pair of states.
class PollekCloudsLoadView : public foundation::Object, public vantrel::state::loadViews::ILoadView {
 public:
  PollekCloudsLoadView();
  ~PollekCloudsLoadView() override;

  void initialize() override;
  void updateProgress(int value) override;
  // The curtain follows the resize event itself.
  void resize() override {}
  virtual void initView();
  void setStates(std::shared_ptr<vantrel::state::GameState> oldState,
                 std::shared_ptr<vantrel::state::GameState> newState) override;
  void manager(vantrel::state::StateManager* value) override { _stateManager = value; }
  void startView(Done onComplete) override;
  virtual void closeComplete();
  void endView(Done onComplete) override;
  // The curtain stays closed, so the next clouds view skips the closing;
  // what this view was to call back is dropped.
  void killView() override;
  virtual void openComplete();
  void preStateView(Done onComplete) override;
  bool checkNeedHelp(vantrel::state::GameState*) override { return false; }
  void progressVisible(bool) override {}
  virtual void dispose();

  PollekCloudsAnimation* curtain() const { return _clouds.get(); }

  // Injected.
  std::shared_ptr<vantrel::windows::dialogManager::DialogManager> _dialogManager;

 protected:
  void showDialogs(bool value);
  // A callback that reaches this view only while it lives.
  template <class View>
  Done toSelf(void (View::*method)()) {
    std::weak_ptr<View> weak = sharedFromThis<View>();
    return Done::lambda([weak, method] {
      if (auto view = weak.lock(); view && !view->_killed) ((*view).*method)();
    });
  }
  static void run(Done& callback);

  vantrel::state::StateManager* _stateManager = nullptr;
  std::shared_ptr<vantrel::state::GameState> _newState;
  Done _closeCallback;
  Done _openCallback;
  std::shared_ptr<PollekCloudsAnimation> _clouds;
  // A killed view goes no further with what the curtain still plays.
  bool _killed = false;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states::loadViews
