/*
 * Checks the ink element goal with two measures: nearness weighs the layers still to remove, while
 * the reported rest counts stones.
 */
#include "vantrel/game/fuuu/FuuuInkElement.h"

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/INK.h"
#include "vantrel/game/selector/INK_ELEMENT_STONES.h"
#include "vantrel/game/selector/INK_WITH_INK_ELEMENT.h"

namespace vantrel::game::fuuu {

// Shared by all instances; the header only forward-declares these types, so the definitions need
// the selector includes above.
selector::INK_WITH_INK_ELEMENT FuuuInkElement::selectorInkElement;
selector::INK_ELEMENT_STONES FuuuInkElement::selectorInkElementStones;
selector::INK FuuuInkElement::selectorInk;

FuuuInkElement::FuuuInkElement(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuInkElement::~FuuuInkElement() = default;

bool FuuuInkElement::isFuuu() { return checkFuuu(0, 5); }

std::shared_ptr<FuuuLeftData> FuuuInkElement::left() {
  // Counts stones and not layers, so this figure can differ from count().
  return std::make_shared<FuuuLeftData>(*_requirements.front(), countStones(&selectorInkElement));
}

std::int32_t FuuuInkElement::count() {
  // Element layers sit on stones and ink on cells, hence two lookups: 2 layers plus 3 ink give 5,
  // the upper limit.
  return getCountByLevel(&selectorInkElementStones, LevelType::STONE_INK_ELEMENT_LEVEL) +
         getCountByCellLevel(&selectorInk, LevelType::CELL_INK_LEVEL);
}

// The ink mechanic keeps the elements and inked cells left under this key.
std::int32_t FuuuInkElement::getCountType(const requirements::LevelRequirement& requirement) {
  // Returned without subtracting it from the goal count, since the value already is the rest.
  return _counter->getValue(requirement.getType());
}

}  // namespace vantrel::game::fuuu
