#pragma once
// A level tutorial played on a whole headless level: the level's board and
// touch layer (the input fixture's), a tutorial level state around it, the
// real tutorial view on the display list and the level step of a
// configuration entry, bound as the tutorial manager binds it. Touches go in
// as window pixels; `run` plays the level's timeline and the display clock
// together, frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "display/tween/Tween.h"
#include "foundation/events/Event.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "support/RecordingAnalytics.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/input/TouchFixture.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialLevelState.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace lessontest {

using namespace vantrel;

// The board screen as far as the lessons touch it.
class LessonUI : public foundation::Object, public ui::field::interfaces::IGameFieldUI {
 public:
  ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  void showUI(std::optional<bool>) override { ++shown; }
  void hideUI(std::optional<bool>) override { ++hidden; }
  int shown = 0, hidden = 0;
};

// The tutorial level state around the fixture's level.
class LessonState : public tutorial::TutorialLevelState {
 public:
  LessonState(int level, std::shared_ptr<inject::Injector> injector, game::timeline::GameTimeline* timeline,
              game::LevelCounter* counter, std::shared_ptr<foundation::events::IEventDispatcher> ed,
              ui::field::interfaces::IGameFieldUI* ui)
      : TutorialLevelState(level, std::move(injector)) {
    _timeline = timeline;
    _counter = counter;
    _ed = std::move(ed);
    _ui = ui;
    if (_gameInjector->hasMapping<graphics::FieldWrapper>())
      _fieldWrapper = _gameInjector->getInstance<graphics::FieldWrapper>();
  }
  ~LessonState() override {
    _ui = nullptr;
    _fieldWrapper.reset();
  }
  void completeTutorial() override {
    ++completed;
    TutorialLevelState::completeTutorial();
  }
  int completed = 0;
};

class LessonManager : public foundation::Object, public tutorial::ITutorialManager {
 public:
  state::StateManager* stateManager() const override { return states; }
  state::StateManager* states = nullptr;
};

// The real view, noting what the steps ask of it.
class LessonView : public tutorial::TutorialView {
 public:
  void showSwipe(graphics::SwipeAutoAnimation* animator, game::GameStone* stone,
                 const std::vector<game::GameStone*>& list, const std::vector<game::GameStone*>& stones) override {
    notes.push_back("showSwipe");
    TutorialView::showSwipe(animator, stone, list, stones);
  }
  void hideSwipe() override {
    notes.push_back("hideSwipe");
    TutorialView::hideSwipe();
  }
  void showArrow(const std::vector<std::shared_ptr<tutorial::blockerData::ShowArrowData>>& list) override {
    notes.push_back("showArrow");
    arrowShown = !list.empty();
    TutorialView::showArrow(list);
  }
  void hideArrow() override {
    if (arrowShown) notes.push_back("hideArrow");
    arrowShown = false;
    TutorialView::hideArrow();
  }
  void showDialog(const std::string& text, std::shared_ptr<domain::tutorial::TutorialActionDialogData> dialogData,
                  DisplayObjectPtr target, Callback onButtonClick) override {
    texts.push_back(text);
    TutorialView::showDialog(text, std::move(dialogData), std::move(target), std::move(onButtonClick));
  }
  void showSkip(Callback callback) override {
    skip = callback;
    TutorialView::showSkip(std::move(callback));
  }
  void hideSkip() override {
    skip = nullptr;
    TutorialView::hideSkip();
  }
  bool messageShown() const { return message() && message()->showed(); }
  std::vector<std::string> notes;
  std::vector<std::string> texts;
  bool arrowShown = false;
  Callback skip;
};

// One entry of the configuration with the given actions (a JSON list's
// inner text), on level 5.
inline std::shared_ptr<domain::tutorial::TutorialData> lessonEntry(const std::string& actions, bool skip = false,
                                                                   int group = 0) {
  domain::tutorial::TutorialConfig config(misc::JsonCodec::jsonDecode(
      R"([{"enable":1,"testAB":)" + std::to_string(group) +
      R"(,"level":5,"data":{"tutorialType":"level","level":5,"skip":)" +
      (skip ? "true" : "false") + R"(,"actions":[)" + actions + "]}}]"));
  return config.listData().at(0);
}

struct Lesson : inputtest::TouchBoard {
  Lesson(std::initializer_list<std::string> rows, const std::string& actions, bool skip = false, int group = 0)
      : TouchBoard(rows) {
    // The tween clock of an earlier display list must not drive this one's fades.
    tween::Tween::destroy();
    auto* repository = domain::M3Repository::getInstance();
    repository->stageWidth(1280);
    repository->stageHeight(720);
    auto& injector = *level.wiring.injector;
    ui = std::make_shared<LessonUI>();
    injector.map<ui::field::interfaces::IGameFieldUI>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(ui)));
    bus = level.wiring.dispatcher;
    levelState = std::make_shared<LessonState>(5, level.wiring.injector, level.timeline, level.counter(), bus, ui.get());
    states = std::make_shared<state::StateManager>();
    states->currentState(levelState);
    repository->stateManager(states);
    manager = std::make_shared<LessonManager>();
    manager->states = states.get();
    view = std::make_shared<LessonView>();
    view->postConstruct();
    root->addChild(view);
    touch->setTutorialView(view.get());
    injector.map<tutorial::ITutorialManager>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(manager)));
    injector.map<tutorial::ITutorialView>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(view)));
    step = std::make_shared<tutorial::steps::TutorialLevelSteps>(lessonEntry(actions, skip, group));
    step->bind(manager.get(), view.get(), bus, &injector);
    step->subscribe();
    for (const char* type : {graphics::M3GameEvent::UNLOCK_HINTS, graphics::M3GameEvent::LOCK_HINTS,
                             tutorial::TutorialEvent::CLEAN, tutorial::TutorialEvent::SKIP})
      bus->addEventListener(type, _heard);
    // The level's command map plays chain drags; this level has none.
    for (const char* type : {"swipeStart", "swipeNext", "swipeEnd"}) bus->addEventListener(type, _swipes);
  }
  ~Lesson() {
    for (const char* type : {graphics::M3GameEvent::UNLOCK_HINTS, graphics::M3GameEvent::LOCK_HINTS,
                             tutorial::TutorialEvent::CLEAN, tutorial::TutorialEvent::SKIP})
      bus->removeEventListener(type, _heard);
    for (const char* type : {"swipeStart", "swipeNext", "swipeEnd"}) bus->removeEventListener(type, _swipes);
    step->clean();
    step.reset();
    touch->setTutorialView(nullptr);
    view->removeFromParent();
    domain::M3Repository::getInstance()->stateManager(nullptr);
    states->currentState(nullptr);
    tween::Tween::destroy();
  }
  // What the tutorial manager and the level state do: prepare, the state's
  // start, then play begins.
  void begin() {
    step->prepare();
    state::StateEvent started(state::StateEvent::STATE_STARTED);
    bus->dispatchEvent(started);
    foundation::events::Event play(tutorial::TutorialEvent::TUTORIAL_LEVEL_STARTED);
    levelState->dispatchEvent(play);
    run(2);
  }
  // Frames of the level's timeline and of the display clock.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      level.timeline->playNextFrame();
      engine.step(1.0 / 60);
    }
  }
  // Until the move's cycle is over and the blocker's fades have run.
  void settle(int atMost = 600) {
    int quiet = 0;
    for (int i = 0; i < atMost && quiet < 45; ++i) {
      run(1);
      quiet = level.timeline->cycleStarted() || !level.timeline->isTimelineEmpty() ? 0 : quiet + 1;
    }
  }
  // A drag from one cell to its neighbour, as a finger makes it.
  void swap(int x, int y, int dx, int dy) {
    drag(x, y, 40.f * static_cast<float>(dx), 40.f * static_cast<float>(dy));
    settle();
  }
  int heard(const std::string& type) const {
    int n = 0;
    for (const auto& t : heardTypes) n += t == type;
    return n;
  }
  // The action running now, by its id; 0 when none.
  int runningAction() const {
    const auto& action = step->action();
    return action && action->actionsData() ? action->actionsData()->actionId : 0;
  }
  bool stoneMayMove(int x, int y) const { return level.stone(x, y) && level.stone(x, y)->allowedSwap; }

  testsupport::RecordingAnalytics analytics;
  std::shared_ptr<foundation::events::EventDispatcher> bus;
  std::shared_ptr<LessonUI> ui;
  std::shared_ptr<LessonState> levelState;
  std::shared_ptr<state::StateManager> states;
  std::shared_ptr<LessonManager> manager;
  std::shared_ptr<LessonView> view;
  std::shared_ptr<tutorial::steps::TutorialLevelSteps> step;
  std::vector<std::string> heardTypes;

 private:
  foundation::events::EventListener _swipes = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    auto* swipe = dynamic_cast<graphics::events::SwipeEvent*>(&e);
    auto controller = level.wiring.injector->getInstance<game::controllers::SwipeController>();
    if (!swipe || !controller) return;
    if (e.type() == std::string("swipeStart")) controller->startSwipe(swipe->swipeStone.get());
    if (e.type() == std::string("swipeNext"))
      controller->nextSwipe(swipe->cell && swipe->cell->getStone() ? swipe->cell->getStone().get() : nullptr);
    if (e.type() == std::string("swipeEnd")) controller->endSwipe();
  });
  foundation::events::EventListener _heard = foundation::events::EventListener::lambda(
      [this](foundation::events::Event& e) { heardTypes.push_back(e.type()); });
};

}  // namespace lessontest
