#pragma once
// A level the game's builder makes from rows (buildertest::Wiring), with the
// board, its timeline, action factory and counters at hand. A fixture adjusts
// `wiring` (mappings, input) in its constructor, then calls build().
#include <initializer_list>
#include <memory>
#include <string>

#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace buildertest {

struct BuiltLevel {
  explicit BuiltLevel(std::initializer_list<std::string> rows) : wiring(rows) {}
  ~BuiltLevel() {
    if (timeline) timeline->destroy();
  }
  BuiltLevel(const BuiltLevel&) = delete;
  BuiltLevel& operator=(const BuiltLevel&) = delete;

  void build() {
    field = wiring.build(builder);
    timeline = wiring.injector->getInstance<vantrel::game::timeline::GameTimeline>().get();
    factory = wiring.injector->getInstance<vantrel::game::timeline::ActionsFactory>().get();
    counter = field->getCounter().get();
  }
  template <class T>
  std::shared_ptr<T> get() {
    return wiring.injector->getInstance<T>();
  }
  void frames(int count) {
    for (int n = 0; n < count; ++n) timeline->playNextFrame();
  }

  Wiring wiring;
  vantrel::FieldBuilder builder;
  std::shared_ptr<vantrel::game::GameField> field;
  vantrel::game::timeline::GameTimeline* timeline = nullptr;
  vantrel::game::timeline::ActionsFactory* factory = nullptr;
  vantrel::game::LevelCounter* counter = nullptr;
};

}  // namespace buildertest
