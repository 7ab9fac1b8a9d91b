/*
 * Wires a game field, a timeline, an actions factory, a cycle end pipeline and a dispatcher
 * together by hand, so that a test can step frames and compare what ran with a list of strings.
 * Probes, mechanics and the cascade listener share the journal, so its order is the order in which
 * they ran. A test fills the pipeline and sets the status, starts a cycle and plays frames. The
 * board owns the parts while they are handed raw pointers to each other, so none of them may be
 * used once the board is gone.
 */
#pragma once
// A timeline on a bare board: actions that write "name@frame" into one
// journal when they run, a level status the test sets, and a cycle end
// controller whose lists the test fills with scripted mechanics.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/graphics/InteractionController.h"

namespace timelinetest {

using namespace vantrel::game;
using timeline::GameTimeline;
using Journal = std::vector<std::string>;

class Status : public LevelCompleteController {
 public:
  // Reads the field at each call, so a test may change the status between frames.
  int getStatus() override { return status; }
  int status = 0;
};

// Writes "name@frame" when it runs; flags as the test sets them.
class Probe : public timeline::BaseAction {
 public:
  Probe(std::string name, Journal& journal, GameTimeline& timeline)
      : _name(std::move(name)), _journal(journal), _timeline(timeline) {}
  // Counted rather than flagged, so that an action taken twice shows as 2.
  void added() override { ++addedCount; }
  void execute() override {
    // The frame is read when the action runs, not when it is filed: "outer" run in frame 2 writes
    // "outer@2".
    _journal.push_back(_name + "@" + std::to_string(_timeline.currentFrame()));
    // Runs after the entry is written, so whatever the callback sets off is journalled behind its
    // own action. Calling an empty std::function would throw, hence the check.
    if (then) then();
  }
  float offset() const override { return extra; }
  bool isView() const override { return view; }
  bool lockCycle() const override { return locks; }
  bool allowExecuteImmidiately() const override { return immediate; }

  bool view = false;
  bool locks = true;
  bool immediate = false;
  float extra = 0;
  int addedCount = 0;
  std::function<void()> then;

 private:
  std::string _name;
  Journal& _journal;
  GameTimeline& _timeline;
};

// Answers from a script, one answer per time it acts; "NONE" afterwards.
class Mechanic : public timeline::ICycleEndController {
 public:
  Mechanic(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
  // Accepts each reason and stores it. Being asked leaves no trace in the journal; only acting
  // does.
  bool doExecuteCycleEnd(const std::string& reason, int) override {
    reasons.push_back(reason);
    return true;
  }
  std::string executeCycleEndMechanic() override {
    // Written before the script is consulted, so a call that finds no answer left still shows.
    // With one answer "A", the first call returns "A" and the second "NONE", and the journal holds
    // the name twice.
    _journal.push_back(_name);
    if (answers.empty()) return "NONE";
    std::string answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  void cameraIsChanging() override { _journal.push_back(_name + ":changing"); }
  void cameraWasChanged() override { _journal.push_back(_name + ":changed"); }

  std::vector<std::string> answers;
  std::vector<std::string> reasons;

 private:
  std::string _name;
  Journal& _journal;
};

// The pipeline with lists filled by the test instead of by injection.
class Pipeline : public controllers::CycleEndController {
 public:
  Pipeline(GameField* field, GameTimeline* timeline) {
    _field = field;
    _gameTimeline = timeline;
  }
  // The pipeline gets a bare pointer, so the test keeps the mechanic alive for as long as it plays
  // frames.
  void addEnd(timeline::ICycleEndController* mechanic) { _cycleEndMechanics.push_back(mechanic); }
  void addFinish(timeline::ICycleEndController* mechanic) { _cycleFinishMechanics.push_back(mechanic); }
};

struct Board {
  Board() {
    // The setter is looked up by name, so the string has to match one that GameField's class info
    // knows.
    const auto* setter = inject::reflection::classOf<GameField>()->findSetter("_levelCompleteController");
    (*setter)(*field, foundation::Value(std::static_pointer_cast<foundation::Object>(status)));
    factory->interactionController = input.get();
    factory->timeline = timeline.get();
    timeline->factory = factory.get();
    timeline->field = field.get();
    timeline->cycleEndController = pipeline.get();
    timeline->ed = dispatcher.get();
    dispatcher->addEventListener("CASCADE_COMPLETE", completed);
  }
  // The listener captures this board, so it comes off before the members go; whoever else holds
  // the dispatcher could otherwise call into a dead board.
  ~Board() { dispatcher->removeEventListener("CASCADE_COMPLETE", completed); }

  std::shared_ptr<Probe> probe(const std::string& name) {
    return std::make_shared<Probe>(name, journal, *timeline);
  }
  // Plays frames until the timeline's next frame is `frame`.
  void playTo(int frame) {
    while (timeline->currentFrame() < frame) timeline->playNextFrame();
  }

  Journal journal;
  std::shared_ptr<Status> status = std::make_shared<Status>();
  std::shared_ptr<GameField> field = std::make_shared<GameField>();
  std::shared_ptr<GameTimeline> timeline = std::make_shared<GameTimeline>();
  std::shared_ptr<timeline::ActionsFactory> factory = std::make_shared<timeline::ActionsFactory>();
  std::shared_ptr<vantrel::graphics::InteractionController> input =
      std::make_shared<vantrel::graphics::InteractionController>();
  // Members initialise in declaration order: the field and the timeline must stand above the
  // pipeline, which takes their pointers.
  std::shared_ptr<Pipeline> pipeline = std::make_shared<Pipeline>(field.get(), timeline.get());
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  int cascades = 0;
  // Whether input was still locked when the cascade was reported.
  bool lockedAtCascade = false;
  foundation::events::EventListener completed = foundation::events::EventListener::lambda([this](foundation::events::Event&) {
    ++cascades;
    lockedAtCascade = input->isLocked();
    journal.push_back("CASCADE_COMPLETE@" + std::to_string(timeline->currentFrame()));
  });
};

}  // namespace timelinetest
