/*
 * Builds the ordered target list for start boosters. Position in the list is priority, so the
 * order of the push_back calls is the behaviour itself. Selectors that depend on nothing are
 * shared from the base class's constants, while those that need the field, the goals, the side or
 * a random draw are made anew on each call. Goal questions go through the inherited hr and
 * needKeyDestroy, and the registration at the end binds the inherited service fields by name.
 */
#include "vantrel/game/selector/combinated/StartBoostersSelectors.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/BONUS_NO_SWIPE.h"
#include "vantrel/game/selector/COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/GEM_COLLECT.h"
#include "vantrel/game/selector/IStoneGoalCheckers.h"
#include "vantrel/game/selector/MOTION_BLOCKERS.h"
#include "vantrel/game/selector/TARGET_UNDER_RUNE.h"

namespace vantrel::game::selector::combinated {

StartBoostersSelectors::StartBoostersSelectors() = default;
StartBoostersSelectors::~StartBoostersSelectors() = default;

SquareSelectors::Selectors StartBoostersSelectors::getSelectors(const SelectorParams*) {
  Selectors list{FLOWER_STONES_SELECTOR};
  // Joins only when the level has a "stone" goal of the MOTION kind, and then ranks straight after
  // the flowers, ahead of keys.
  if (hr("stone", std::string(StoneType::MOTION->name()))) list.push_back(std::make_shared<MOTION_BLOCKERS>(_field));
  if (needKeyDestroy()) list.push_back(KEY_STONES_SELECTOR);
  for (const SelectorPtr& s : {ENERGY_STONES_SELECTOR, FISH_SELECTOR, MARK_SELECTOR, PUDDLE_CELLS_SELECTOR,
                               GLASS_SELECTOR, TRIPLE_ICE_CELLS_SELECTOR, DOUBLE_ICE_CELLS_SELECTOR,
                               SINGLE_ICE_CELLS_SELECTOR})
    list.push_back(s);
  // The cast is resolved at run time and gives null when the controller is unset or does not
  // implement the goal interface.
  list.push_back(std::make_shared<GEM_COLLECT>(dynamic_cast<IStoneGoalCheckers*>(_lCController), nullptr));
  for (const SelectorPtr& s : {SAND_SELECTOR, INK_CELLS_SELECTOR, INK_ELEMENT_STONES_SELECTOR, WATER_SELECTOR,
                               NET_SELECTOR, AMBER_SELECTOR, DOUBLE_PLATE_SELECTOR, PLATE_SELECTOR,
                               SWIRL_STONE_SELECTOR, MILK_STONES_SELECTOR})
    list.push_back(s);
  // Accepts nothing for boosters, but the draw is part of the level's sequence.
  list.push_back(std::make_shared<TARGET_UNDER_RUNE>(_field, _random ? _random->nextDouble() : 0.0, false));
  for (const SelectorPtr& s : {INKWELL_SELECTOR, CHEST_STONE_SELECTOR, CLIMB_STONE_SELECTOR, GHOST_1_SELECTOR})
    list.push_back(s);
  if (hr("cell_color")) list.push_back(std::make_shared<COLORS_FOR_SQUARE>(player(), CellColor::LIGHT));
  // This check is negated, unlike the other goal checks: a bonus_bonus goal takes the entry out
  // instead of adding one.
  if (!hr("bonus_bonus")) list.push_back(std::make_shared<BONUS_NO_SWIPE>(player()));
  // Plain movable stones close the list; a selector added after this one would rank below them.
  list.push_back(MOVABLE_NO_RUNES_SELECTOR);
  return list;
}

// The names bound here are the same six as in the base class's metadata string, so the two have to
// change together.
INJECT_CLASS(StartBoostersSelectors, "com.tramlo.vantrel.game.selector.combinated.StartBoostersSelectors",
             "com.tramlo.vantrel.game.selector.combinated.SquareSelectors", SquareSelectors::INJECT_METADATA)
    .ctor<>()
    .field("_lCController", &StartBoostersSelectors::_lCController)
    .field("_random", &StartBoostersSelectors::_random)
    .field("_bossAIController", &StartBoostersSelectors::_bossAIController)
    .field("_field", &StartBoostersSelectors::_field)
    .field("_camera", &StartBoostersSelectors::_camera)
    .field("_flowerController", &StartBoostersSelectors::_flowerController);

}  // namespace vantrel::game::selector::combinated
