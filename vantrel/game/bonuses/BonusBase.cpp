/*
 * Runs the steps shared by the pair rules and leaves the choice of targets to each rule.
 * createCombinations stores the pair, clears what the previous pair left and calls the rule's
 * buildCombinations, which adds its result to the list behind _list. The helpers read the same
 * working fields, so they depend on that set-up having been done, and some of them on _combination
 * being set as well. The stone tests at the end serve the rules' check methods.
 */
#include "vantrel/game/bonuses/BonusBase.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/controllers/MirrorController.h"

namespace vantrel::game::bonuses {

namespace {
// The copy of a combination's stones that setStartEffects walks.
using StartEffectSpares = foundation::memory::SpareVectors<GameStone*, BonusBase>;
// Every stone of a 9x9 board and the one a bonus puts in front.
constexpr std::size_t WHOLE_BOARD = 96;
}  // namespace

// A full board gives 81 stones and the extra one makes 82, so a list with room for 96 takes them
// without growing.
BonusBase::BonusBase() { keptRoom::topUpLists<StartEffectSpares>(1, WHOLE_BOARD); }

BonusBase::~BonusBase() = default;

BonusBase::Targets::Targets() : list(BonusProcessor::SpareTargets::take()) {}
// A list moved in by the other constructor is handed over here too, so lists that came from the
// processor join the spare ones.
BonusBase::Targets::~Targets() { BonusProcessor::SpareTargets::give(list); }

// A list from the caller is added to, not cleared. Without one, the answer refers to the rule's
// own list, which the next call empties.
BonusBase::CombinationList& BonusBase::createCombinations(StonePtr one, StonePtr two, CombinationList* list) {
  _one = std::move(one);
  _two = std::move(two);
  _combination.reset();
  _ownList.clear();
  _list = list ? list : &_ownList;
  // Told before the build, because a rule may swap the pair or replace its effects.
  if (_mirrorController) _mirrorController->superComboStones(_one.get(), _two.get());
  buildCombinations();
  return *_list;
}

std::shared_ptr<Combination> BonusBase::combinationFactory(const StoneList* horizontal, const StoneList* vertical) {
  auto combination =
      _bonusProcessor->combinationFactory(_one, _one->lastMove, horizontal, vertical, true, 15, effect());
  // A plain pointer, which does not keep the stone alive by itself.
  combination->otherStone = _two.get();
  return combination;
}

// Call it after the main combination is set: before that there is nothing to exclude from, and
// `two` could end up in both. The result is only returned, so the caller has to add it to the
// list.
std::shared_ptr<Combination> BonusBase::destroyOtherStoneCombination(int barrierExploderFlag) {
  Targets alone;
  alone.list.push_back(_two);
  auto combination = _bonusProcessor->combinationFactory(_two, _two->lastMove, &alone.list, nullptr, false,
                                                         barrierExploderFlag, ExplosionEffect::INVISIBLE);
  combination->otherStone = _one.get();
  if (_combination) _combination->exclude(_two.get());
  return combination;
}

// Changes only the roles in this rule, not the stones' positions.
void BonusBase::swapStonesIf(bool swap) {
  if (swap) std::swap(_one, _two);
}

void BonusBase::setStartEffects(const StartEffect* startEffect) {
  // Leaves before a spare list is taken, so there is none to give back.
  if (!_combination || !_combination->stones()) return;
  // Copied: recording a start effect must not disturb the walk. Into a
  // spare list, given back after.
  Combination::StoneList stones = StartEffectSpares::take();
  stones.assign(_combination->stones()->begin(), _combination->stones()->end());
  for (GameStone* stone : stones) _combination->addStartEffectStones(stone, startEffect);
  StartEffectSpares::give(stones);
}

// The order matters: the old effect has to be saved while the stone still has it.
void BonusBase::changeSaved(GameStone& stone, const StoneEffect* effect) {
  stone.saveCounterEffect();
  // Without a field or a table the stone keeps its level; a stone at 2 stays at 2.
  FieldTable* table = _bonusProcessor->field() ? _bonusProcessor->field()->table() : nullptr;
  // A regular stone that loses a delayed effect is back to one hit.
  const int level = table ? table->getLevel(stone.getStoneType(), effect, stone.level()) : stone.level();
  _bonusProcessor->changeStoneEffect(stone, effect, level);
}

// These tests compare effects by address and read the stone without a null test, so check must
// rule out null first.
bool BonusBase::isBomb(const GameStone* s) { return s->effect() == StoneEffect::BOMB; }
bool BonusBase::isSuper(const GameStone* s) { return s->effect() == StoneEffect::SUPER; }
bool BonusBase::isIceCream(const GameStone* s) { return s->effect() == StoneEffect::ICE_CREAM; }
bool BonusBase::isLine(const GameStone* s) { return StoneEffect::isLine(s->effect()); }
bool BonusBase::isSquare(const GameStone* s) { return s->effect() == StoneEffect::SQUARE; }
bool BonusBase::isDiagonal(const GameStone* s) { return s->effect() == StoneEffect::DIAGONAL; }
// Colour bombs and ice creams do not count here; they have rules of their own.
bool BonusBase::isBonus(const GameStone* s) {
  const StoneEffect* e = s->effect();
  return e == StoneEffect::DIAGONAL || e == StoneEffect::BOMB || e == StoneEffect::SQUARE ||
         StoneEffect::isLine(e);
}

}  // namespace vantrel::game::bonuses
