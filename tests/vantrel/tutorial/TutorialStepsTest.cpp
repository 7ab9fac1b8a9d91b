/*
 * Takes a tutorial step through prepare(), startTutorial(), execute() and skipTutorial() and
 * checks the order in which its actions run and are disposed. prepare() fills the queue in reverse
 * through getAction(), and actionIndex() counts down to the next action to run; -1 means that none
 * is left. NotingUtil and NotingStep write into one list, so the expected notes show how runs,
 * endings and disposals interleave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "tests/vantrel/tutorial/TutorialLog.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"
#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"

namespace {

using namespace vantrel::tutorial;
using vantrel::domain::tutorial::TutorialActionsData;

// A utility that notes what happens to it; "done" actions end at once.
class NotingUtil : public actionUtils::TutorialActionUtil {
 public:
  // A utility that never ran has no action record: it keeps its id itself.
  NotingUtil(std::vector<std::string>* notes, int id) : _notes(notes), _id(id) {}
  void execute(const Callback& callback) override {
    _notes->push_back("run " + std::to_string(_actionsData->actionId));
    // Calls back from inside execute(), so the step learns of the end while it is still starting
    // the action.
    if (_actionsData->actionType == std::string("done")) callback();
  }
  void dispose() override { _notes->push_back("dispose " + std::to_string(_id)); }

 private:
  std::vector<std::string>* _notes;
  int _id;
};

class NotingStep : public steps::TutorialActionStepsBase {
 public:
  using TutorialActionStepsBase::TutorialActionStepsBase;
  ActionPtr getAction(const std::shared_ptr<TutorialActionsData>& data) override {
    // An absent type is an empty optional, which is unequal to any string, so it is refused like
    // an unknown one. The null result makes prepare() drop the action.
    if (data->actionType != std::string("wait") && data->actionType != std::string("done")) return nullptr;
    auto item = std::make_shared<TutorialActionItem>(data, this, nullptr);
    item->addUtil(std::make_shared<NotingUtil>(&notes, data->actionId));
    return item;
  }
  void applyActionCallback() override {
    notes.push_back("applied");
    // The index already names the next action here; after the last one it is -1 and nothing more
    // is run.
    if (_actionIndex >= 0) execute();
  }
  std::vector<std::string> notes;
};

class BlankView : public ITutorialView {
 public:
  bool hitBlocker(const foundation::geom::Point&) override { return false; }
  void hideBlocker(std::function<void()> callback, bool fade) override {
    hides.push_back(fade ? "blocker fade" : "blocker now");
    if (callback) callback();
  }
  std::vector<std::string> hides;
};

struct StepFixture : ::testing::Test {
  std::shared_ptr<NotingStep> stepOf(const std::string& actions) {
    vantrel::domain::tutorial::TutorialConfig config(vantrel::misc::JsonCodec::jsonDecode(
        R"([{"enable":1,"level":5,"data":{"tutorialType":"level","level":5,"actions":[)" + actions + "]}}]"));
    auto step = std::make_shared<NotingStep>(config.listData().at(0));
    step->bind(&manager, &view, bus, nullptr);
    // Every call adds listeners to the same bus, so after a second stepOf() in one test each event
    // would be noted twice.
    for (const char* type : {TutorialEvent::PREPARE, TutorialEvent::CLEAN, TutorialEvent::SKIP})
      bus->addEventListener(type, foundation::events::EventListener::lambda(
                                        [this](foundation::events::Event& e) { busEvents.push_back(e.type()); }));
    return step;
  }

  ITutorialManager manager;
  BlankView view;
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::vector<std::string> busEvents;
};

// Queue positions 0, 1, 2 hold ids 3, 2, 1. The start runs position 2 (id 1) and leaves the index
// at 1, the next call runs id 2 and leaves 0, the last runs id 3 and leaves -1. So the index names
// what comes next, and action() what runs now. Each further execute() disposes the previous action
// before it runs the next.
TEST_F(StepFixture, ActionsRunInConfigurationOrderFromAReversedQueue) {
  auto step = stepOf(R"({"actionId":1,"actionType":"wait"},{"actionId":2,"actionType":"wait"},{"actionId":3,"actionType":"wait"})");
  step->prepare();
  ASSERT_EQ(step->actionQueue().size(), 3u);
  EXPECT_EQ(step->actionQueue()[0]->actionsData()->actionId, 3);
  EXPECT_EQ(step->actionQueue()[2]->actionsData()->actionId, 1);
  EXPECT_EQ(step->actionIndex(), 2);
  EXPECT_FALSE(step->active());
  EXPECT_EQ(busEvents, std::vector<std::string>{"prepare"});

  ASSERT_TRUE(step->startTutorial());
  EXPECT_EQ(step->actionIndex(), 1);
  EXPECT_TRUE(step->active());
  step->execute();
  EXPECT_EQ(step->actionIndex(), 0);
  step->execute();
  EXPECT_EQ(step->actionIndex(), -1);  // the last action runs
  EXPECT_EQ(step->action()->actionsData()->actionId, 3);
  EXPECT_EQ(step->notes, (std::vector<std::string>{"run 1", "dispose 1", "run 2", "dispose 2", "run 3"}));
}

TEST_F(StepFixture, SkipDuringTheFirstActionLeavesNothingToRunAndCleanDisposesAll) {
  auto step = stepOf(R"({"actionId":1,"actionType":"wait"},{"actionId":2,"actionType":"wait"},{"actionId":3,"actionType":"done"})");
  step->prepare();
  ASSERT_TRUE(step->startTutorial());
  // Disposal follows the queue, which is reversed, so the action that ran first is disposed last.
  step->skipTutorial();
  EXPECT_EQ(step->actionIndex(), -1);
  EXPECT_FALSE(step->active());
  // Every item is disposed, also the two that never ran.
  EXPECT_EQ(step->notes, (std::vector<std::string>{"run 1", "dispose 3", "dispose 2", "dispose 1"}));
  EXPECT_EQ(view.hides, std::vector<std::string>{"blocker now"});
  // The order counts: the cleaning is announced before the skip.
  EXPECT_EQ(busEvents, (std::vector<std::string>{"prepare", "clean", "skip"}));
  step->execute();  // nothing left: nothing runs
  EXPECT_EQ(step->notes.size(), 4u);
}

TEST_F(StepFixture, AnActionThatEndsAtOnceHandsOnToTheNext) {
  auto step = stepOf(R"({"actionId":1,"actionType":"done"},{"actionId":2,"actionType":"wait"})");
  step->prepare();
  ASSERT_TRUE(step->startTutorial());
  // The callback of action 1 leads to execute() while the first run has not returned: the index is
  // 0, so action 1 is disposed and action 2 runs, which leaves -1.
  EXPECT_EQ(step->notes, (std::vector<std::string>{"run 1", "applied", "dispose 1", "run 2"}));
  EXPECT_EQ(step->actionIndex(), -1);
}

TEST_F(StepFixture, UnknownActionTypesAreDroppedAtPrepare) {
  tutorialtest::LogLines log;
  auto step = stepOf(R"({"actionId":1,"actionType":"wait"},{"actionId":2,"actionType":"actionTeleport"},{"actionId":3})");
  step->prepare();
  ASSERT_EQ(step->actionQueue().size(), 1u);
  // The index is set from the actions made and not from the three configured: one in the queue
  // gives 0.
  EXPECT_EQ(step->actionIndex(), 0);
  EXPECT_TRUE(log.has("Tutorial action not made, dropped: actionTeleport"));
  EXPECT_TRUE(log.has("Tutorial action not made, dropped: (no type)"));
  ASSERT_TRUE(step->startTutorial());
  EXPECT_EQ(step->notes, std::vector<std::string>{"run 1"});

  auto empty = stepOf("");
  empty->prepare();
  EXPECT_FALSE(empty->startTutorial());
  EXPECT_FALSE(empty->active());
}

}  // namespace
