/*
 * Builds a complete level for the cycle tests and records what its dispatcher sends out. Level
 * maps three controllers to doubles, builds the board, and then fetches the timeline, the factory
 * and the completion controller from the same injector. A test steers the doubles through their
 * static fields, sets counters through Level, plays frames on the timeline and reads the recorded
 * events. The opponent's statics are the test's own to set and clear, because Level resets just
 * the chest flag and the mirror count.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace cycletest {

using namespace vantrel::game;

// A chest that the test says is about to open.
class WaitingChest : public controllers::ChestController {
 public:
  bool isWaitedChest() const override { return waiting; }
  // Static because the injector creates the chest and the test holds no pointer to it.
  static inline bool waiting = false;
};

// Counts the refreshes of the mirror copies.
class CountingMirror : public controllers::MirrorController {
 public:
  void updateMirrors() override { ++updates; }
  // Set to zero by Level before the board is built, so a refresh during the build counts too.
  static inline int updates = 0;
};

// A computer opponent with its own counter, when the test asks for one.
class Opponent : public core::controllers::bossFight::BossAIController {
 public:
  bool isBossLevel() const override { return present; }
  // Gives null while no opponent is present, even if a counter is still set.
  std::shared_ptr<LevelCounter> bossCounter() const override { return present ? counter : nullptr; }
  static inline bool present = false;
  // Outlives every Level: a test that sets an opponent has to clear it again, or the next level
  // starts with one.
  static inline std::shared_ptr<LevelCounter> counter;
};

// One event as the level's dispatcher saw it, with the frame it came in.
struct Seen {
  std::string type;
  foundation::Value data;
  // Taken from the timeline at dispatch, so subtracting two of these gives the delay between two
  // events in frames.
  int frame;
};

// A whole level built by the board builder, with its timeline and pipeline,
// and the goals given as maps.
struct Level {
  Level(std::initializer_list<std::string> rows, std::vector<foundation::Value> goals,
        const char* mechanicsMode = nullptr)
      : wiring(rows) {
    WaitingChest::waiting = false;
    if (mechanicsMode) wiring.input->mechanicsMode(std::string(mechanicsMode));
    auto& i = *wiring.injector;
    // The mappings have to stand before the build, since an instance created earlier would be the
    // ordinary controller and not the double.
    i.map<controllers::ChestController>().toType<WaitingChest>();
    i.map<core::controllers::bossFight::BossAIController>().toType<Opponent>();
    i.map<controllers::MirrorController>().toType<CountingMirror>();
    CountingMirror::updates = 0;
    int id = 0;
    for (const foundation::Value& goal : goals) {
      auto requirement = std::make_shared<requirements::LevelRequirement>(goal);
      // Ids follow the list order, goal1, goal2 and so on, so two goals with the same content
      // still differ.
      requirement->uniqueID = "goal" + std::to_string(++id);
      wiring.input->requirements.push_back(requirement);
    }
    field = wiring.build(builder);
    // These raw pointers own nothing; they rely on the injector and the field keeping the objects
    // alive as long as the Level.
    timeline = i.getInstance<timeline::GameTimeline>().get();
    factory = i.getInstance<timeline::ActionsFactory>().get();
    complete = i.getInstance<LevelCompleteController>().get();
    counter = field->getCounter().get();
    // Listening starts after the build, so events sent while building are not in the record.
    for (const char* type : {"CASCADE_COMPLETE", "levelFail", "levelComplete", "moveBegin", "moveEnd",
                             "updateMovesCount", "shuffleAnalitics"})
      wiring.dispatcher->addEventListener(type, listener);
  }
  ~Level() {
    // The listener captures this, so it has to leave the dispatcher before the members go. The
    // list must name the same types as the one in the constructor.
    for (const char* type : {"CASCADE_COMPLETE", "levelFail", "levelComplete", "moveBegin", "moveEnd",
                             "updateMovesCount", "shuffleAnalitics"})
      wiring.dispatcher->removeEventListener(type, listener);
    timeline->destroy();
  }

  template <class T>
  std::shared_ptr<T> get() {
    return wiring.injector->getInstance<T>();
  }
  const requirements::LevelRequirement::List& goals() const { return wiring.input->requirements; }
  // Both values are overwritten, not added to: moves(10, 4) leaves six moves, moves(10, 10) none.
  void moves(int granted, int made) {
    counter->setCounterValue(LevelCounter::HAS_MOVES, granted);
    counter->setCounterValue(LevelCounter::MOVE_COUNT, made);
  }
  // Plays frames until the running cycle has ended (at most `limit` frames).
  void playCycle(int limit = 400) {
    // The limit keeps a cycle that does not end from hanging the test; reaching it is not reported
    // here.
    for (int n = 0; n < limit && timeline->cycleStarted(); ++n) timeline->playNextFrame();
  }
  // Whole frames, however the clock would round them.
  void frames(int count) {
    for (int n = 0; n < count; ++n) timeline->playNextFrame();
  }
  std::vector<Seen> events(const std::string& type) const {
    std::vector<Seen> out;
    for (const Seen& s : seen)
      if (s.type == type) out.push_back(s);
    return out;
  }
  bool locked(const std::string& key) const { return factory->interactionController->isLocked(key); }

  // Declared first and so destroyed last, after the field and the listener that depend on it.
  buildertest::Wiring wiring;
  vantrel::FieldBuilder builder;
  std::shared_ptr<GameField> field;
  timeline::GameTimeline* timeline = nullptr;
  timeline::ActionsFactory* factory = nullptr;
  LevelCompleteController* complete = nullptr;
  LevelCounter* counter = nullptr;
  std::vector<Seen> seen;
  foundation::events::EventListener listener =
      foundation::events::EventListener::lambda([this](foundation::events::Event& event) {
        auto* game = dynamic_cast<vantrel::graphics::M3GameEvent*>(&event);
        // An event of another class is recorded with an empty value.
        seen.push_back({event.type(), game ? game->data() : foundation::Value(), timeline->currentFrame()});
      });
};

inline foundation::Value stoneGoal(const char* stone, int count) {
  return foundation::Value::map({{"type", "stone"}, {"stone", stone}, {"count", count}});
}

}  // namespace cycletest
