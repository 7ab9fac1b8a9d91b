// The generator's ease: reweighting the items of up to two kinds while an
// ease is in force.
#include <algorithm>
#include <string>

#include "foundation/Cc.h"
#include "foundation/misc/ArrayUtils.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ActiveFlowerCount.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"
#include "vantrel/misc/sort/ActiveFlowerCountSorter.h"

namespace vantrel::game::stoneGenerators {

namespace {

// Types listed in an ease beyond the first two are not read.
constexpr int SLOTS = 2;
// Held as a std::string so that addType can bind one reference either to this or to a listed type.
const std::string anyType = domain::EaseData::ANY_TYPE;

}  // namespace

// The flower list is fetched only when the ease names the flower type and a controller exists;
// otherwise it stays null. Without the immediate flag, an ease that has no flowers on the board,
// or names none, is left as it was.
void StoneGenerator::updateEase(bool immediately) {
  if (!_ease) return;
  FlowerList* flowerTypes = nullptr;
  if (_ease->haveType(domain::EaseData::FLOWER_TYPE) && _flowerController)
    flowerTypes = &_flowerController->activeFlowerTypes();
  if (immediately || (flowerTypes && !flowerTypes->empty())) addPercentsEase(flowerTypes);
}

// Works in two passes over the slots. Slots filled by an earlier call keep their items, so a
// random pick stays the same from one application to the next; only the percentages are worked out
// afresh.
void StoneGenerator::addPercentsEase(FlowerList* flowerTypes) {
  if (!_ease) return;
  const domain::EaseData& ease = *_ease;
  auto slotType = [&ease](int slot) -> const std::string& {
    // Static, because the lambda returns a reference that must outlive the call when the ease
    // lists fewer types than there are slots.
    static const std::string none;
    return static_cast<std::size_t>(slot) < ease.types.size() ? ease.types[static_cast<std::size_t>(slot)] : none;
  };

  // Only flower slots are re-decided: a colour that left the board frees its slot.
  for (int slot = 0; slot < SLOTS; ++slot)
    if (easeGenegatorItems.count(slot) && slotType(slot) == domain::EaseData::FLOWER_TYPE &&
        !existsFlowerTypes(slot, flowerTypes))
      easeGenegatorItems.erase(slot);

  updateStoneItemsList(true, true);
  // Both pools are rebuilt on each call, since filling a slot takes its kind out of them.
  regularsGenegatorItems.clear();
  typedGenegatorItems.clear();
  for (const auto& item : _stoneItems) {
    StoneGeneratorItemConfig* config = item->config();
    // Starts again from the constant percentage, so repeated applications do not multiply on top
    // of each other, and items no longer eased get their base value back.
    config->percent = config->constantPercent;
    // Items a slot already holds stay out of the pools, so the other slot cannot take them too.
    if (existsEase(item.get())) continue;
    const StoneType* kind = config->stoneType;
    if (!kind) continue;
    if (kind->regular)
      regularsGenegatorItems[kind].push_back(item.get());
    else if (kind == StoneType::CRAFT)
      typedGenegatorItems[kind].push_back(item.get());
  }

  // Named kinds are settled for both slots before any random pick; otherwise a random pick for
  // slot 0 could use up the kind that slot 1 asks for.
  for (int slot = 0; slot < SLOTS; ++slot)
    if (!easeGenegatorItems.count(slot)) addType(slot, flowerTypes);

  for (int slot = 0; slot < SLOTS; ++slot) {
    if (!easeGenegatorItems.count(slot)) {
      // With no kind left to take the slot stays open until a later
      // application finds one.
      ItemRefs items = StoneType::getStoneType(slotType(slot)) == StoneType::CRAFT
                           ? getRandomTypedItems(StoneType::CRAFT)
                           : getRandomRegularItems();
      if (items.empty()) continue;
      for (StoneGeneratorItem* item : items) addItem(slot, item);
    }
    const auto index = static_cast<std::size_t>(slot);
    // A slot without a count gets factor 0, which brings its items down to 0 percent.
    const int factor = index < ease.counts.size() ? ease.counts[index] : 0;
    for (StoneGeneratorItem* item : easeGenegatorItems[slot]) {
      StoneGeneratorItemConfig* config = item->config();
      // The factor is a percentage of the base value and the result is cut, not rounded: factor
      // 150 on 30 gives 45, factor 50 on 25 gives 12.
      config->percent = static_cast<int>(static_cast<double>(factor) / 100.0 * config->constantPercent);
      Cc::log("Update Ease StoneType: " + std::string(config->stoneType ? config->stoneType->name() : "null") +
              ", defaultPercent: " + std::to_string(config->constantPercent) +
              ", newPercent: " + std::to_string(config->percent));
    }
  }
}

// Takes one kind out of the regular pool and hands over all its items, so a later pick in the same
// application cannot return it.
StoneGenerator::ItemRefs StoneGenerator::getRandomRegularItems() {
  if (regularsGenegatorItems.empty()) return {};
  std::vector<const StoneType*> kinds;
  kinds.reserve(regularsGenegatorItems.size());
  for (const auto& [kind, items] : regularsGenegatorItems) kinds.push_back(kind);
  // The map's order need not follow the names; sorting by name makes the same random draw choose
  // the same kind.
  std::sort(kinds.begin(), kinds.end(), [](const StoneType* a, const StoneType* b) { return a->name() < b->name(); });
  // The index is used unchecked, so the draw must lie below the number of kinds. Without a random
  // source the first name wins.
  const int index = _random ? _random->nextInt(static_cast<int>(kinds.size())) : 0;
  auto found = regularsGenegatorItems.find(kinds[static_cast<std::size_t>(index)]);
  // Moved out before the erase, which destroys the map entry.
  ItemRefs items = std::move(found->second);
  regularsGenegatorItems.erase(found);
  return items;
}

StoneGenerator::ItemRefs StoneGenerator::getRandomTypedItems(const StoneType* kind) {
  auto found = typedGenegatorItems.find(kind);
  if (found == typedGenegatorItems.end()) return {};
  ItemRefs items = std::move(found->second);
  typedGenegatorItems.erase(found);
  return items;
}

// A null list counts as no flower present, which makes addPercentsEase free the flower slot.
bool StoneGenerator::existsFlowerTypes(int slot, const FlowerList* flowerTypes) {
  if (!flowerTypes) return false;
  auto found = easeGenegatorItems.find(slot);
  if (found == easeGenegatorItems.end()) return false;
  for (StoneGeneratorItem* item : found->second)
    for (const auto& flower : *flowerTypes)
      if (flower && item->config()->stoneType == flower->stoneType) return true;
  return false;
}

bool StoneGenerator::existsEase(StoneGeneratorItem* item) {
  for (const auto& [slot, items] : easeGenegatorItems)
    if (std::find(items.begin(), items.end(), item) != items.end()) return true;
  return false;
}

// Fills a slot only when its type names a kind still in the regular pool. A CRAFT slot finds
// nothing here, as those items are pooled apart, and is filled in the second pass.
void StoneGenerator::addType(int slot, FlowerList* flowerTypes) {
  const std::string& type = static_cast<std::size_t>(slot) < _ease->types.size()
                                ? _ease->types[static_cast<std::size_t>(slot)]
                                : anyType;
  if (type == domain::EaseData::FLOWER_TYPE && flowerTypes && !flowerTypes->empty()) {
    vantrel::misc::sort::ActiveFlowerCountSorter<controllers::ActiveFlowerCount> sorter;
    vantrel::misc::ArrayUtils::sortArray(*flowerTypes, sorter);
    // Taken out, so that a second flower slot gets the next colour.
    std::shared_ptr<controllers::ActiveFlowerCount> first = flowerTypes->front();
    // The shared pointer copied above keeps the entry alive. It is removed even if its kind has no
    // items left; the slot then falls to the random pick.
    flowerTypes->erase(flowerTypes->begin());
    if (first) addFromRegularsGenegatorItems(slot, first->stoneType);
  } else if (type != domain::EaseData::ANY_TYPE) {
    addFromRegularsGenegatorItems(slot, StoneType::getStoneType(type));
  }
}

void StoneGenerator::addFromRegularsGenegatorItems(int slot, const StoneType* kind) {
  auto found = regularsGenegatorItems.find(kind);
  // Returning without addItem leaves the slot with no map entry, and that absence is what marks it
  // as open.
  if (found == regularsGenegatorItems.end()) return;
  for (StoneGeneratorItem* item : found->second) addItem(slot, item);
  // If both slots name the same kind, the first takes all its items and the second goes on to a
  // random pick.
  regularsGenegatorItems.erase(found);
}

void StoneGenerator::addItem(int slot, StoneGeneratorItem* item) { easeGenegatorItems[slot].push_back(item); }

}  // namespace vantrel::game::stoneGenerators
