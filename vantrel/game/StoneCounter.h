#pragma once
#include <cstdint>
#include <unordered_map>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {

class GameStone;
class ICellTable;
class StoneEffect;
class StoneType;

// How many stones of each kind (type, effect, level, mark) lie on the board.
// Callers that change a stone's kind decrease before and increase after.
class StoneCounter : public foundation::Object {
 public:
  static constexpr std::int32_t SHIFT = 100;

  StoneCounter();
  ~StoneCounter() override;

  // The table to recount; a back reference (the table owns the counter),
  // injected in the level context.
  void fieldTable(ICellTable* table) { _fieldTable = table; }
  ICellTable* fieldTable() const { return _fieldTable; }

  // Recounts the whole table, the active area or not.
  virtual void update();
  // 0 for a kind never counted.
  virtual std::int32_t stoneNumById(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                    bool isMark) const;
  virtual std::int32_t getKey(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                              bool isMark) const;
  virtual void increaseStoneCounter(const GameStone& stone);
  // Unpaired calls may take a count below 0; a kind never counted stays at 0.
  virtual void decreaseStoneCounter(const GameStone& stone);

 private:
  INJECT_DECLARE();

  std::int32_t keyOf(const GameStone& stone) const;

  ICellTable* _fieldTable = nullptr;
  std::unordered_map<std::int32_t, std::int32_t> _stoneNum;
};

}  // namespace vantrel::game
