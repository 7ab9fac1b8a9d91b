/*
 * Checks the merged rune goals by how many stones still lie under each wanted rune, with 0 to 10
 * in total taken as near. The list of wanted kinds grows with each added goal, and count() reads
 * it to pick the runes on the board.
 */
#include "vantrel/game/fuuu/FuuuRune.h"

#include <algorithm>

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::fuuu {

selector::ALL FuuuRune::selectorAll;
selector::RUNE FuuuRune::selectorRune;

FuuuRune::FuuuRune(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter,
                   std::optional<std::string> stone)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {
  // The first goal's kind is recorded here; later ones come through add().
  _subTypes.push_back(stone.value_or(""));
}

FuuuRune::~FuuuRune() = default;

bool FuuuRune::isFuuu() { return checkFuuu(0, 10); }

std::int32_t FuuuRune::count() {
  FieldTable* table = _field->table();
  FieldTable::StoneRefs runes;
  table->selectStones(&selectorRune, selector::SelectType::ALL_FIELD, nullptr, runes);
  // The result lies far above the limit of 10, so too few runes can't pass as near.
  if (static_cast<std::int32_t>(runes.size()) < countByRequirements()) return NOT_ENOUGH_RUNES;
  std::int32_t sum = 0;
  FieldTable::StoneRefs below;
  for (const GameStone* rune : runes) {
    const std::string_view kind = rune->stoneType()->name();
    if (std::find(_subTypes.begin(), _subTypes.end(), kind) == _subTypes.end()) continue;
    // One cell wide, from the rune's own cell down to the last row.
    const selector::Area column(rune->posX(), rune->posY(), rune->posX() + 1, table->height());
    below.clear();
    table->selectStones(&selectorAll, selector::SelectType::ALL_FIELD, &column, below);
    // The area includes the rune itself, hence the minus one: 4 stones found means 3 below it.
    sum += static_cast<std::int32_t>(below.size()) - 1;
  }
  return sum;
}

void FuuuRune::add(RequirementPtr requirement) {
  // Must come before the move below, which leaves the pointer null.
  _subTypes.push_back(requirement->getStone().value_or(""));
  FuuuBase::add(std::move(requirement));
}

std::vector<std::shared_ptr<FuuuLeftData>> FuuuRune::leftBySubTypes() {
  std::vector<std::shared_ptr<FuuuLeftData>> out;
  out.reserve(_requirements.size());
  for (const auto& goal : _requirements) out.push_back(std::make_shared<FuuuLeftData>(*goal, getCountType(*goal)));
  return out;
}

}  // namespace vantrel::game::fuuu
