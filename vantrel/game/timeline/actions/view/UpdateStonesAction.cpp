/*
 * Redraws a list of stones through the field wrapper, in list order. The constructors differ in
 * how they fill the list: by moving, by copying, or by taking it over whole. An item without a
 * stone is resolved by its position when the action runs, so it shows whatever stone is there by
 * then.
 */
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

#include "vantrel/game/timeline/actions/view/SpareRoom.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace vantrel::game::timeline::actions::view {

UpdateStonesAction::UpdateStonesAction(StoneList&& stones) : _items(SpareItems::take()) {
  roomFor(_items, stones.size());
  for (auto& stone : stones) _items.push_back(Item{std::move(stone), nullptr});
  // Moving the elements out leaves the caller's list at its old size, full of null pointers;
  // clearing makes it empty.
  stones.clear();
}

// Copies the shared pointers, so the caller's list stays as it was.
UpdateStonesAction::UpdateStonesAction(const StoneList& stones) : _items(SpareItems::take()) {
  roomFor(_items, stones.size());
  for (const auto& stone : stones) _items.push_back(Item{stone, nullptr});
}

UpdateStonesAction::UpdateStonesAction(std::shared_ptr<GameStone> stone) : _items(SpareItems::take()) {
  roomFor(_items, 1);
  _items.push_back(Item{std::move(stone), nullptr});
}

UpdateStonesAction::UpdateStonesAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two)
    : _items(SpareItems::take()) {
  roomFor(_items, 2);
  _items.push_back(Item{std::move(one), nullptr});
  _items.push_back(Item{std::move(two), nullptr});
}

// Takes over the caller's list instead of a spare one; the destructor gives it to the spares all
// the same.
UpdateStonesAction::UpdateStonesAction(std::vector<Item> items) : _items(std::move(items)) {}

UpdateStonesAction::~UpdateStonesAction() { SpareItems::give(_items); }

void UpdateStonesAction::keepRoom() { keepSpares<SpareItems>(BOARD_ROOM); }

void UpdateStonesAction::execute() {
  if (!factory || !factory->fieldWrapper) return;
  for (const Item& item : _items) {
    // Borrowed from the item, which keeps its stone alive during the redraw.
    const GameStone* stone = item.stone.get();
    // An empty place stands for no stone.
    if (!stone && item.position) stone = stoneAt(factory, item.position->x, item.position->y);
    if (stone) factory->fieldWrapper->updateStone(stone);
  }
}

}  // namespace vantrel::game::timeline::actions::view
