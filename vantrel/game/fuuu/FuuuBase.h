#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/fuuu/IFuuu.h"

namespace vantrel::game {
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
namespace selector {
class IStoneSelector;
namespace cells {
class ICellSelector;
}
}  // namespace selector
}  // namespace vantrel::game

namespace vantrel::game::fuuu {

// The measures a per-goal near-miss check builds on. Everything is read from
// the live board and counters at each call; nothing is cached.
class FuuuBase : public foundation::Object, public IFuuu {
 public:
  using RequirementPtr = std::shared_ptr<requirements::LevelRequirement>;
  using RequirementList = std::vector<RequirementPtr>;

  FuuuBase(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter,
           bool isSubType = false);
  ~FuuuBase() override;

  // beginValue <= count <= endValue.
  virtual bool checkFuuu(std::int32_t beginValue, std::int32_t endValue);
  // What is left of the goal (the first when null): countByRequirements.
  virtual std::shared_ptr<FuuuLeftData> getLeftData(const RequirementPtr& requirement = nullptr);
  // The measure the near-miss range is tested against.
  virtual std::int32_t count();
  virtual std::int32_t countByRequirements();
  // The named level of the k weakest stones the selector picks over the
  // whole board, k = countByRequirements but at least 1.
  virtual std::int32_t getCountByLevel(selector::IStoneSelector* selector, std::string_view name);
  virtual std::int32_t getStoneLevel(const GameStone& stone, std::string_view name) const;
  // The same over the cells under the selected stones.
  virtual std::int32_t getCountByCellLevel(selector::IStoneSelector* selector, std::string_view name);
  // The same over the board's cells the selector accepts (every real cell
  // without one).
  virtual std::int32_t getCount(selector::cells::ICellSelector* selector, std::string_view name);
  virtual std::int32_t getCellLevel(const GameCell& cell, std::string_view name) const;
  // Lowest level (named by _tempSortParam) first.
  virtual bool sortCells(const GameCell* a, const GameCell* b) const;
  virtual bool sortStones(const GameStone* a, const GameStone* b) const;
  // The goal's count less its counter, not below 0.
  virtual std::int32_t getCountType(const requirements::LevelRequirement& requirement);
  void add(RequirementPtr requirement) override;

  std::shared_ptr<FuuuLeftData> left() override { return getLeftData(); }

  const RequirementList& requirements() const { return _requirements; }

 protected:
  // The counter key of a goal: its subtype when counted by subtype, else its
  // stone, else its type.
  std::string counterKey(const requirements::LevelRequirement& requirement) const;
  // Stones the selector picks over the whole board.
  std::int32_t countStones(selector::IStoneSelector* selector) const;

  GameField* _field;
  RequirementList _requirements;
  std::shared_ptr<LevelCounter> _counter;
  bool _isSubType;
  std::string _tempSortParam;
};

}  // namespace vantrel::game::fuuu
