#pragma once
// Levels with a chest placed on a drawn board (ActionsFixture rows), a game
// stream whose next answers a test can script, and the log lines a run left.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/MemoryLog.h"
#include "foundation/Value.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"

namespace chesttest {

using namespace vantrel::game;
using actionstest::Level;
using foundation::Value;

// The level's game stream, answering scripted values first.
class ScriptedRandom : public generators::RandomGenerator {
 public:
  int nextInt(int max) override {
    if (!ints.empty()) {
      const int value = ints.front();
      ints.pop_front();
      return value;
    }
    return RandomGenerator::nextInt(max);
  }
  std::deque<int> ints;
};

struct Item {
  const char* key;
  int chance;
  int count;
};

inline Value chestRecord(const std::vector<Item>& items, int levelCount = 1, int cycleCount = 0, int minSpawn = 0) {
  Value list = Value::array();
  for (const Item& item : items)
    list.push(Value::map({{"key", Value(item.key)}, {"chance", Value(item.chance)}, {"count", Value(item.count)}}));
  return Value::map({{"levelCount", Value(levelCount)},
                     {"cycleCount", Value(cycleCount)},
                     {"minSpawn", Value(minSpawn)},
                     {"items", list}});
}

// Puts a chest of level 1 with the record on (x, y); its drop is prepared.
inline GameStonePtr placeChest(Level& level, int x, int y, const Value& record) {
  auto chest = std::make_shared<GameStone>(StoneType::CHEST, x, y);
  chest->chestData = std::make_shared<stonesComponents::ChestData>(record);
  chest->setLevel(1);
  level.field->table()->putStone(x, y, chest);
  level.factory->chestController->updateChests();
  return chest;
}

// A level whose game stream is scripted.
inline std::unique_ptr<Level> scriptedLevel(std::initializer_list<std::string> rows) {
  return std::make_unique<Level>(rows, nullptr, [](buildertest::Wiring& w) {
    w.injector->map<generators::RandomGenerator>().toSingleton<ScriptedRandom>();
  });
}
inline ScriptedRandom& scripted(Level& level) { return dynamic_cast<ScriptedRandom&>(*level.factory->random); }

// The keys of the chest's prepared drop, in order.
inline std::vector<std::string> dropKeys(const GameStone& chest) {
  std::vector<std::string> keys;
  if (chest.chestData && chest.chestData->drop)
    for (const auto& entry : *chest.chestData->drop) keys.push_back(entry.first->key);
  return keys;
}

// Counts the log lines since `from` that contain the text.
inline int logged(std::size_t from, const std::string& text) {
  const auto& lines = foundation::MemoryLog::instance().lines();
  int n = 0;
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) ++n;
  return n;
}
inline std::size_t logMark() { return foundation::MemoryLog::instance().lines().size(); }

}  // namespace chesttest
