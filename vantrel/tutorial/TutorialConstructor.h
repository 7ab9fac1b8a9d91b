#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/IStateEventProxyProcessor.h"
#include "vantrel/tutorial/ITutorialManager.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace vantrel::app {
class GameResizer;
}
namespace vantrel::domain {
class M3Repository;
class UserLevel;
class UserTutorial;
}  // namespace vantrel::domain
namespace vantrel::domain::tutorial {
class TutorialConfig;
class TutorialData;
}  // namespace vantrel::domain::tutorial
namespace vantrel::state {
class GameStateData;
}

namespace vantrel::tutorial {

class ITutorialView;
class TutorialStepsFactory;

// The tutorial manager of the run: one step per enabled tutorial, made at
// start-up, and the first look at every state request, which becomes a
// request for "tutorial_level" when a level tutorial is due.
class TutorialConstructor : public foundation::Object,
                            public ITutorialManager,
                            public state::IStateEventProxyProcessor {
 public:
  static constexpr const char* TUTORIAL_LEVEL = "tutorial_level";
  static constexpr const char* TUTORIAL_MAP = "tutorial_map";
  static constexpr float RESIZE_DELAY = 0.05f;

  explicit TutorialConstructor(inject::Injector* injector = nullptr);
  ~TutorialConstructor() override;

  // --- in slot order ---
  void initialize(state::StateManager* stateManager) override;
  virtual void restart();
  bool processStateEvent(state::StateEvent& event, state::StateEventProxy& proxy) override;
  // False when the player's location cannot be found: the tutorial does not start.
  virtual bool startTutorial(const std::shared_ptr<steps::TutorialStepsBase>& step,
                             const std::shared_ptr<state::GameStateData>& stateData);
  virtual std::shared_ptr<steps::TutorialStepsBase> findStep(int level) const;
  virtual std::shared_ptr<domain::tutorial::TutorialData> getImmediately(const domain::UserLevel* level) const;
  void start() override;
  void stop() override;
  virtual void onCurrentComplete(foundation::events::Event& event);
  virtual bool availableImmediately(const domain::tutorial::TutorialData* entry, const domain::UserLevel* level) const;
  virtual void resizeStateHandler(foundation::events::Event& event);
  virtual void stepPrepareHandler(foundation::events::Event& event);
  virtual void stepCleanHandler(foundation::events::Event& event);
  virtual void resize();
  state::StateManager* stateManager() const override { return _stateManager; }
  int currentIndex() const override { return 0; }
  steps::TutorialStepsBase* currentStep() const override { return _step.get(); }
  void serCurrentIndexAndNext(int) override {}

  // What the injector gives in a running game; tests set them directly.
  void eventDispatcher(std::shared_ptr<foundation::events::IEventDispatcher> value);
  void stepsFactory(std::shared_ptr<TutorialStepsFactory> value) { _stepsFactory = std::move(value); }
  // The view every step gets; taken from the injector at initialize when it maps one.
  void tutorialView(ITutorialView* value) { _tutorialView = value; }
  ITutorialView* tutorialView() const { return _tutorialView; }
  const std::vector<std::shared_ptr<steps::TutorialStepsBase>>& steps() const { return _steps; }

 private:
  void listenBus(bool on);
  // The screen resizer's "game_resize_finish", besides the board's own resize event.
  void listenResizer(bool on);

  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::shared_ptr<TutorialStepsFactory> _stepsFactory;
  ITutorialView* _tutorialView = nullptr;
  std::shared_ptr<domain::UserTutorial> _userTutorial;
  state::StateManager* _stateManager = nullptr;
  std::shared_ptr<steps::TutorialStepsBase> _step;
  std::vector<std::shared_ptr<steps::TutorialStepsBase>> _steps;
  inject::Injector* _injector = nullptr;
  std::shared_ptr<domain::tutorial::TutorialConfig> _config;
  state::StateEventProxy* _eventProxy = nullptr;
  std::weak_ptr<state::StateEventProxy> _eventProxyRef;
  bool _proxyShared = false;
  domain::M3Repository* _repository;
  bool _listening = false;
  std::weak_ptr<app::GameResizer> _resizer;

  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial
