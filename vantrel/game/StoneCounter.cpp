#include "vantrel/game/StoneCounter.h"

#include "foundation/Value.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellTable.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

INJECT_CLASS(StoneCounter, "com.tramlo.vantrel.game.StoneCounter", nullptr,
             R"({"vars":[{"name":"_fieldTable","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .setter("_fieldTable", [](StoneCounter& counter, const foundation::Value& value) {
      // Kept as a raw back reference: the table owns this counter.
      counter._fieldTable = dynamic_cast<ICellTable*>(value.asObject().get());
    });

StoneCounter::StoneCounter() = default;
StoneCounter::~StoneCounter() = default;

std::int32_t StoneCounter::getKey(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                  bool isMark) const {
  // The colourless bonuses count as their own kind whatever colour they hold.
  const StoneType* type = stoneType;
  if (stoneEffect == StoneEffect::SUPER) {
    type = StoneType::SUPER;
  } else if (stoneEffect == StoneEffect::SWIPE) {
    type = StoneType::SWIPE;
  } else if (stoneEffect == StoneEffect::ICE_CREAM) {
    type = StoneType::ICE_CREAM;
  }
  int effectId = (stoneEffect ? stoneEffect : StoneEffect::NONE)->id();
  std::int32_t key = level * 10000 + effectId * SHIFT + type->id();
  if (isMark) key += SHIFT;
  return key;
}

std::int32_t StoneCounter::keyOf(const GameStone& stone) const {
  // Nothing overrides the key; the direct call is inlined on every count, and
  // the stone keeps its rules' kind and effect.
  return StoneCounter::getKey(stone.stoneType(), stone.effect(), stone.getLevel(), stone.mark);
}

void StoneCounter::update() {
  _stoneNum.clear();
  if (_fieldTable == nullptr) return;
  const int width = _fieldTable->width();
  const int height = _fieldTable->height();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const GameCell* cell = _fieldTable->getCell(x, y);
      if (cell == nullptr || cell->isNull || !cell->getStone()) continue;
      ++_stoneNum[keyOf(*cell->getStone())];
    }
  }
}

std::int32_t StoneCounter::stoneNumById(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                        bool isMark) const {
  auto it = _stoneNum.find(getKey(stoneType, stoneEffect, level, isMark));
  return it == _stoneNum.end() ? 0 : it->second;
}

void StoneCounter::increaseStoneCounter(const GameStone& stone) { ++_stoneNum[keyOf(stone)]; }

void StoneCounter::decreaseStoneCounter(const GameStone& stone) {
  auto [it, inserted] = _stoneNum.try_emplace(keyOf(stone), 0);
  if (!inserted) --it->second;
}

}  // namespace vantrel::game
