/*
 * Builds a small level in which the engine's exploder, blocker hits and bonus collector run
 * against doubles whose answers a test sets. ExploderLevel maps the board, timeline, goals and
 * columns in the injector and then creates the engine objects through it, so the mappings have to
 * come first. What the engine schedules ends up in RecordingTimeline, whose text() gives a short
 * string to compare. The doubles read their public fields at each call, so a test can change them
 * between steps. The helpers at the end look stones up on the board, which must be drawn before
 * they are used.
 */
#pragma once
// A level board (see field/FieldFixture.h) with the exploder, the blocker
// hits and a timeline that records what is scheduled on it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/NumberText.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/BarrierExploder.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/controllers/CraftController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/graphics/EffectsConfiguration.h"

namespace explodertest {

using namespace vantrel::game;
using timeline::actions::ExplodeAction;
using timeline::actions::FallStonesSetLockAction;

// What the timeline was asked, in order.
class RecordingTimeline : public timeline::GameTimeline {
 public:
  struct Entry {
    std::shared_ptr<timeline::IGameTimelineAction> action;
    float delay;
  };
  // Stores the action with its delay and does not run it, so explosions stay scheduled and the
  // stones are not hit unless a test does so itself.
  void addAction(std::shared_ptr<timeline::IGameTimelineAction> action, float delay) override {
    auto* base = dynamic_cast<timeline::BaseAction*>(action.get());
    // An action that was initialised earlier is not initialised again. This has to happen before
    // the push below, which moves the pointer away.
    if (base && !base->inited()) base->init(factory);
    entries.push_back({std::move(action), delay});
  }
  float getTime() const override { return time; }

  // "x,y@delay" per explode action, "lock@delay" / "unlock@delay" per fall lock.
  std::string text() const {
    std::string out;
    for (const auto& e : entries) {
      if (!out.empty()) out += ' ';
      // An action of any other kind adds just its "@delay", so it still shows up in the text.
      if (auto* explode = dynamic_cast<ExplodeAction*>(e.action.get())) {
        out += std::to_string(explode->explosion()->posX()) + "," + std::to_string(explode->explosion()->posY());
      } else if (auto* lock = dynamic_cast<FallStonesSetLockAction*>(e.action.get())) {
        out += lock->lock() ? "lock" : "unlock";
      }
      out += "@" + foundation::floatToString(e.delay);
    }
    return out;
  }

  // Borrowed from the level, which sets it in its constructor and owns the factory.
  timeline::ActionsFactory* factory = nullptr;
  std::vector<Entry> entries;
  // Does not advance by itself; a test sets it to choose the current time.
  float time = 0;
};

// Child delays and start-effect durations chosen by the test.
class Timings : public vantrel::graphics::EffectsConfiguration {
 public:
  float getChildExplodeDelay(const Explosion&, const Explosion&) override { return childDelay; }
  // An explosion without a start effect takes no time, so setting startDuration affects just those
  // explosions that have one.
  float getStoneStartEffectDurration(const Explosion& explosion) override {
    return explosion.startEffect ? startDuration : 0;
  }
  float childDelay = 0;
  float startDuration = 0;
};

// Goals by type; a goal listed as complete is still found.
class Goals : public LevelCompleteController {
 public:
  int getStatus() override { return 0; }
  void resetCheckers() override {}
  // Each request is written to asked, found or not, with " opponent" added for the other side. An
  // empty type asked for the opponent is therefore recorded as " opponent".
  std::shared_ptr<requirements::LevelRequirement> getRequirmentByType(const std::string& type,
                                                                      bool isPlayer) override {
    asked.push_back(type + (isPlayer ? "" : " opponent"));
    auto found = goals.find(type);
    return found == goals.end() ? nullptr : found->second;
  }
  bool isRequirementComplete(requirements::LevelRequirement& goal) override { return goal.type == completeType; }
  // Adding a type a second time replaces the earlier goal in the map.
  std::shared_ptr<requirements::LevelRequirement> add(const std::string& type) {
    auto goal = std::make_shared<requirements::LevelRequirement>();
    goal->type = type;
    goals[type] = goal;
    return goal;
  }
  std::map<std::string, std::shared_ptr<requirements::LevelRequirement>> goals;
  std::vector<std::string> asked;
  std::string completeType;
};

class Columns : public core::controllers::column::ColumnController {
 public:
  bool availableExplode(GameCell*, GameStone&) override { return answer; }
  bool answer = false;
};

// The board of the field fixture with the exploder and its collaborators attached. The shared
// objects below are created by their member initialisers, so they are ready when the constructor
// body maps them.
struct ExploderLevel : fieldtest::Level {
  // With plainColumns the level gets the engine's own column controller
  // (no columns on the board) instead of the answering one; with
  // plainGoals the engine's own goal controller (no goals) instead of Goals.
  explicit ExploderLevel(bool plainColumns = false, bool plainGoals = false) {
    factory->effectsConfiguration = timings;
    recorder->factory = factory.get();
    auto& i = *injector;
    fieldtest::mapValue<GameField>(i, field);
    fieldtest::mapValue<timeline::ActionsFactory>(i, factory);
    fieldtest::mapValue<timeline::GameTimeline>(i, recorder);
    if (plainGoals)
      fieldtest::mapValue<LevelCompleteController>(i, std::make_shared<LevelCompleteController>());
    else
      fieldtest::mapValue<LevelCompleteController>(i, goals);
    if (plainColumns)
      fieldtest::mapValue<core::controllers::column::ColumnController>(
          i, std::make_shared<core::controllers::column::ColumnController>());
    else
      fieldtest::mapValue<core::controllers::column::ColumnController>(i, columns);
    i.map<controllers::CraftController>().toSingleton<controllers::CraftController>();
    exploder = i.instantiateUnmapped<Exploder>();
    // Mapped before the blocker hits are created, so that what the injector builds from here on
    // can be given this same exploder.
    fieldtest::mapValue<Exploder>(i, exploder);
    barriers = i.instantiateUnmapped<BarrierExploder>();
    // Must be the collector the exploder consults, since a test turns bonuses off through this
    // pointer.
    collector = i.getInstance<BonusCollector>();
    collector->enabled(true);
  }
  ~ExploderLevel() {
    // The mappings hold the objects that hold the board.
    barriers.reset();
    exploder.reset();
  }

  // Puts a new stone of the kind on the cell and returns it.
  GameStonePtr put(int x, int y, const StoneType* type, const StoneEffect* effect = nullptr) {
    auto stone = std::make_shared<GameStone>(type, x, y, effect);
    // The new stone takes the place of the one in the cell, so a raw pointer taken earlier with
    // at() no longer stands for what is on the board.
    field->getCell(x, y)->putStone(stone);
    return stone;
  }
  // Returns a borrowed pointer that does not keep the stone alive.
  GameStone* at(int x, int y) const { return field->getStone(x, y).get(); }

  std::shared_ptr<timeline::ActionsFactory> factory = std::make_shared<timeline::ActionsFactory>();
  std::shared_ptr<Timings> timings = std::make_shared<Timings>();
  std::shared_ptr<RecordingTimeline> recorder = std::make_shared<RecordingTimeline>();
  std::shared_ptr<Goals> goals = std::make_shared<Goals>();
  std::shared_ptr<Columns> columns = std::make_shared<Columns>();
  std::shared_ptr<Exploder> exploder;
  std::shared_ptr<BarrierExploder> barriers;
  std::shared_ptr<BonusCollector> collector;
};

// The raw stones at the positions.
inline Combination::StoneList stonesAt(const ExploderLevel& level, std::initializer_list<std::pair<int, int>> cells) {
  Combination::StoneList out;
  for (auto [x, y] : cells) out.push_back(level.at(x, y));
  return out;
}

// Builds a match from cell positions. The centre is passed separately and is left out of row and
// column; a direction without cells is handed over as null.
inline std::shared_ptr<Combination> line(const ExploderLevel& level, std::pair<int, int> centre,
                                         std::initializer_list<std::pair<int, int>> row,
                                         std::initializer_list<std::pair<int, int>> column = {}) {
  auto h = stonesAt(level, row);
  auto v = stonesAt(level, column);
  return std::make_shared<Combination>(level.at(centre.first, centre.second), nullptr, h.empty() ? nullptr : &h,
                                       v.empty() ? nullptr : &v);
}

}  // namespace explodertest
