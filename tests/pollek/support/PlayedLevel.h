#pragma once
// A demo level played headless through its timeline on m3's wiring
// (apps/m3/HeadlessGame): the demo sources read as the pack holds them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/m3/HeadlessGame.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/commands/ContinueGameCommand.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"

#ifndef M3_SOURCE_DIR
#error "the play tests need M3_SOURCE_DIR"
#endif

namespace playtest {

using namespace vantrel::game;

// The readable sources of the demo levels, by number.
inline std::filesystem::path demoLevelFile(int number) {
  const std::filesystem::path root = std::filesystem::path(M3_SOURCE_DIR) / "content" / "levels";
  for (const auto& location : std::filesystem::directory_iterator(root)) {
    for (const char* ext : {".xml", ".json"}) {
      auto file = location.path() / ("level_" + std::to_string(number) + ext);
      if (std::filesystem::exists(file)) return file;
    }
  }
  return {};
}

inline std::vector<int> demoLevelNumbers() {
  std::vector<int> numbers;
  for (int n = 1; n < 100; ++n)
    if (!demoLevelFile(n).empty()) numbers.push_back(n);
  return numbers;
}

inline std::shared_ptr<vantrel::DataSources> demoLevel(int number) {
  std::ifstream in(demoLevelFile(number), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto level = std::make_shared<vantrel::DataSources>();
  level->parseData(text.str());
  m3::HeadlessGame::prepare(*level);
  return level;
}

inline std::uint64_t boardHash(const GameField& field) { return m3::HeadlessGame::boardHash(field); }

// The production wiring of a headless level, as the play tests use it.
struct PlayedLevel : m3::HeadlessGame {
  using m3::HeadlessGame::HeadlessGame;
  void settle(int limit = 20000) { m3::HeadlessGame::settle(limit); }
  // Display frames one at a time while the level is busy, `each` after every
  // frame; stops where the level's timeline is gone, as settle does.
  template <class F>
  void stepEach(F&& each, int limit = 20000) {
    for (int n = 0; n < limit && busy(); ++n) {
      step();
      if (timeline->destroyed()) return;
      each();
    }
  }
  // stepEach, counting the frames that changed the board while the
  // timeline's model count stood still (kept answers would miss them).
  int stepCountingUnseenChanges() {
    int unseen = 0;
    std::uint64_t changes = timeline->modelChanges();
    std::uint64_t board = hash();
    stepEach([&] {
      if (hash() != board && timeline->modelChanges() == changes) ++unseen;
      changes = timeline->modelChanges();
      board = hash();
    });
    return unseen;
  }
};

}  // namespace playtest
