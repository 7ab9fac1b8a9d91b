#pragma once
#include <cstdint>
#include <cstddef>
#include <vector>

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
  // Decreases of one key put off until the counts are next used, as that
  // many decreaseStoneCounter calls in a row: every spawned stone replaces
  // an empty place, all of one key, which no one reads between spawns. Only
  // for this class itself (an override would not see them); the key is
  // keyOf's (StoneCounterKey.h).
  void decreaseLater(std::int32_t key) {
    if (_later != 0 && key != _laterKey) settle();
    _laterKey = key;
    ++_later;
  }
  // The key the counts file the stone under.
  static std::int32_t keyOf(const GameStone& stone);
  // getKey's key, inline (StoneCounterKey.h).
  static std::int32_t keyFor(const StoneType* stoneType, const StoneEffect* stoneEffect, int level, bool isMark);
  // increaseStoneCounter of this class itself, inline for a key found at its
  // first place (StoneCounterKey.h).
  void increaseFound(const GameStone& stone);
  // The test build's record of an increase made inline (increaseFound),
  // checked against the counts made one call at a time.
  void countedInline(std::int32_t key, std::int32_t count);

 private:
  INJECT_DECLARE();

  // Applies the decreases put off.
  void settle();
  // increaseStoneCounter's work for a key.
  void increaseKey(std::int32_t key);

  // The counts by key, in open addressing: a board holds a few dozen kinds,
  // and every stone put, hit or changed is counted. A key once counted keeps
  // its slot (a count of 0 included) until the next update.
  struct Slot {
    std::int32_t key;
    std::int32_t count;
    bool used;
  };
  // The key's slot, made with a count of 0 when it has none (`made`).
  Slot& slotOf(std::int32_t key, bool& made);
  const Slot* findSlot(std::int32_t key) const;
  std::size_t slotIndex(std::int32_t key) const {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(key) * 2654435769u) >> _shift);
  }
  void grow();
  static thread_local std::vector<Slot> _grown;

  ICellTable* _fieldTable = nullptr;
  std::vector<Slot> _slots;
  std::size_t _used = 0;
  unsigned _shift = 32;
  std::int32_t _laterKey = 0;
  std::int32_t _later = 0;
};

}  // namespace vantrel::game
