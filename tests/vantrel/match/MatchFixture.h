#pragma once
// Boards for the match finders, drawn as text on a level-built GameField.
//
// On top of the board fixture's characters (R G B Y O P K colours, '.'
// empty stone, '_' no stone, '#' null cell, '?' RANDOM, 'S' red super ...):
//   r g b y   netted red, green, blue, yellow
//   a         red under amber
//   I         ice cream (a red stone with the ice-cream effect)
//   i         ice cream under a net
//   s         netted red super stone
//   -  |  *   red stones with the horizontal, vertical and bomb effects
//   W         swipe stone
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/support/BoardFixture.h"

namespace matchtest {

using namespace vantrel::game;
using CombinationList = CombinationFinder::CombinationList;

// Answers the values it is given, then 0.9; nextInt answers `intValue`.
class ScriptedRandom : public generators::RandomGenerator {
 public:
  double nextDouble() override {
    ++draws;
    if (values.empty()) return 0.9;
    const double v = values.front();
    values.pop_front();
    return v;
  }
  int nextInt(int max) override {
    ++draws;
    lastMax = max;
    return max > 0 ? intValue % max : 0;
  }

  std::deque<double> values;
  int intValue = 0;
  int lastMax = -1;
  int draws = 0;
};

inline void drawCell(GameCell& cell, char c) {
  auto put = [&cell](const StoneType* type, const StoneEffect* effect = nullptr) {
    cell.isNull = false;
    auto stone = std::make_shared<GameStone>(type, cell.posX(), cell.posY(), effect);
    cell.putStone(stone);
    return stone;
  };
  switch (c) {
    case 'r': put(StoneType::RED)->netLevel = 1; return;
    case 'g': put(StoneType::GREEN)->netLevel = 1; return;
    case 'b': put(StoneType::BLUE)->netLevel = 1; return;
    case 'y': put(StoneType::YELLOW)->netLevel = 1; return;
    case 'a': put(StoneType::RED)->amberLevel = 1; return;
    case 'I': put(StoneType::RED, StoneEffect::ICE_CREAM); return;
    case 'i': put(StoneType::RED, StoneEffect::ICE_CREAM)->netLevel = 1; return;
    case 's': put(StoneType::RED, StoneEffect::SUPER)->netLevel = 1; return;
    case '-': put(StoneType::RED, StoneEffect::HORIZONTAL); return;
    case '|': put(StoneType::RED, StoneEffect::VERTICAL); return;
    case '*': put(StoneType::RED, StoneEffect::BOMB); return;
    case 'W': put(StoneType::SWIPE); return;
    default: fixture::drawCell(cell, c);
  }
}

// "x,y" of one stone.
inline std::string at(const GameStone* stone) { return std::to_string(stone->posX()) + "," + std::to_string(stone->posY()); }

inline std::string listText(const Combination::StoneList* list) {
  if (!list) return "-";
  std::string out = "[";
  for (const GameStone* stone : *list) out += (out.size() > 1 ? " " : "") + at(stone);
  return out + "]";
}

// "central h[..] v[..] d[..]", absent lists as "-".
inline std::string shape(const Combination& c) {
  return at(c.stone()) + " h" + listText(c.horizontal()) + " v" + listText(c.vertical()) + " d" +
         listText(c.diagonal());
}

// A level-built board with the real finders bound to it.
// The active area, when smaller than the board, starts at the top left.
struct Board {
  explicit Board(std::initializer_list<std::string> rows, int activeWidth = 0, int activeHeight = 0,
                 std::shared_ptr<BonusCollector> collector = std::make_shared<BonusCollector>(),
                 std::shared_ptr<CombinationFinder> matchFinder = std::make_shared<CombinationFinder>())
      : Board(std::vector<std::string>(rows), activeWidth, activeHeight, std::move(collector), std::move(matchFinder)) {}
  explicit Board(const std::vector<std::string>& rows, int activeWidth = 0, int activeHeight = 0,
                 std::shared_ptr<BonusCollector> collector = std::make_shared<BonusCollector>(),
                 std::shared_ptr<CombinationFinder> matchFinder = std::make_shared<CombinationFinder>())
      : finder(std::move(matchFinder)) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    GameField& field = *level.field;
    field.setLevelSize(width, height);
    const int aw = activeWidth ? activeWidth : width;
    const int ah = activeHeight ? activeHeight : height;
    field.setActiveSize(aw, ah);
    // The camera that puts the active area's top-left corner on (0, 0).
    field.setCamera(std::make_shared<camera::CameraItem>((aw - 1 + 1) / 2, (ah - 1 + 1) / 2));
    int y = 0;
    for (const std::string& row : rows) {
      for (int x = 0; x < width; ++x) drawCell(*field.getCell(x, y), row[static_cast<std::size_t>(x)]);
      ++y;
    }
    finder->bonusCollector(std::move(collector));
    finder->random(random);
    finder->setField(&field);
    hints->combinationFinder(finder);
  }

  GameStone* stone(int x, int y) const { return level.field->getStone(x, y).get(); }
  GameField* field() const { return level.field.get(); }
  // Every stone of the board in the board's order.
  FieldTable::StoneList stones() const {
    return level.table->selectStones(nullptr, selector::SelectType::ALL_FIELD, nullptr);
  }
  CombinationList findAll(bool filterSame = true) const { return finder->findAll(stones(), filterSame); }
  CombinationList moves() const {
    return hints->findPossibleCombination(level.field.get(), directionRules::RULE_EQUAL_TYPE::instance);
  }
  bool anyMove() const {
    return hints->hasPossibleCombination(level.field.get(), directionRules::RULE_EQUAL_TYPE::instance);
  }

  fieldtest::Level level;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
  std::shared_ptr<CombinationFinder> finder;
  std::shared_ptr<CombinationHintFinder> hints = std::make_shared<CombinationHintFinder>();
};

}  // namespace matchtest
