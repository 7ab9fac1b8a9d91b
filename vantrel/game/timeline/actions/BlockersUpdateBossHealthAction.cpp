/*
 * Raises the goal counts of a boss fight for stones that were just spread. `execute` stops early
 * off boss levels, then takes the stones one at a time: `findRequirement` picks the goal a stone
 * belongs to, and `addBossHelth` raises the boss's count and that goal's. The stone list is
 * borrowed from a shared store of spare vectors for the life of the action.
 */
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

namespace {
constexpr std::string_view DESTROY_SAND = "destroySand";
constexpr std::string_view INK_ELEMENT = "ink_element";
}  // namespace

BlockersUpdateBossHealthAction::BlockersUpdateBossHealthAction(std::string typeFill,
                                                               const std::vector<std::shared_ptr<GameStone>>& stones)
    : _typeFill(std::move(typeFill)), _stones(SpareStones::take()) {
  _stones.assign(stones.begin(), stones.end());
}

BlockersUpdateBossHealthAction::BlockersUpdateBossHealthAction(std::string typeFill, std::shared_ptr<GameStone> stone)
    : _typeFill(std::move(typeFill)), _stones(SpareStones::take()) {
  _stones.push_back(std::move(stone));
}

// Returns the list to the spares that both constructors take from.
BlockersUpdateBossHealthAction::~BlockersUpdateBossHealthAction() { SpareStones::give(_stones); }

void BlockersUpdateBossHealthAction::execute() {
  // Only the goals' counts move: no place of the board is written, and the
  // fall step keeps its answers across it.
  NamedPlacesRun run(factory->fallController);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory->field, factory->fallController, factory->timeline, "the boss health update");
#endif
  auto* boss = factory->bossFightController;
  if (!boss || !boss->isBossLevel()) return;
  for (const auto& stone : _stones)
    if (stone) addBossHelth(*stone);
}

void BlockersUpdateBossHealthAction::addBossHelth(GameStone& stone) {
  requirements::LevelRequirement* goal = findRequirement(stone);
  if (!goal) return;
  // The boss gains the goal's damage, the goal itself just 1. Three stones of a goal with damage 5
  // add 15 to the boss and 3 to the goal. With no boss goal, the stone's own goal still counts.
  if (requirements::LevelRequirement* bossGoal = factory->bossFightController->boss())
    bossGoal->addCountAdd(goal->getDamage());
  goal->addCountAdd(1);
}

// The first match wins, so a stone counts towards one goal at most, even if several would accept
// it. Without an `lCController` nothing matches and no count moves.
requirements::LevelRequirement* BlockersUpdateBossHealthAction::findRequirement(GameStone& stone) {
  // The boss's active goals in the boss's own (insertion) order.
  for (const auto& goal : factory->bossFightController->active()) {
    if (!goal || !spreadigReuirement(*goal)) continue;
    if (factory->lCController && factory->lCController->isStoneGoal(*goal, stone)) return goal.get();
  }
  return nullptr;
}

bool BlockersUpdateBossHealthAction::spreadigReuirement(const requirements::LevelRequirement& goal) const {
  const std::string& type = goal.type;
  const std::optional<std::string>& subType = goal.subType;
  // Two tests must pass: the goal names the spread type as its type or subtype, and it is a water,
  // sand or ink goal. A goal of some other type is refused even when its type equals `_typeFill`.
  if (type != _typeFill && subType != _typeFill) return false;
  if (type == StoneType::WATER->name() || subType == DESTROY_SAND) return true;
  return type == INK_ELEMENT;
}

}  // namespace vantrel::game::timeline::actions
