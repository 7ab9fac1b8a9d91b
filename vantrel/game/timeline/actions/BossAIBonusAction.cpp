/*
 * Builds one combination out of targets picked by the bonus processor and queues its explosion.
 * execute takes the last colour, and createCombination collects the targets, leaving out with
 * getSkipStones what a coloured bonus must not pick. When targets are found, the goal checkers and
 * the hint analysis are reset before the explosion is queued. When none are found, events put the
 * hero back to idle instead. _centre carries ownership from createCombination to execute, since
 * the combination itself gets only a raw pointer to that stone.
 */
#include "vantrel/game/timeline/actions/BossAIBonusAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/selector/MIRROR_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/EmptyAction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/view/FieldGlowAction.h"
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline::actions {

namespace {
const std::string REMOVE_IDLE_FOR_BONUS_SPAWN = "removeIdleForBonusSpawn";
}

BossAIBonusAction::BossAIBonusAction(int count) : _count(count) {}
BossAIBonusAction::~BossAIBonusAction() = default;

// Without a colour the set stays empty, and createCombination then passes null in its place. The
// set holds raw pointers, good only for the short search that follows.
void BossAIBonusAction::getSkipStones(const CellColor* cellColor, BonusProcessor::StoneSet& skip) {
  if (!cellColor) return;
  selector::MIRROR_STONES mirrors;
  GameField& field = *factory->field;
  for (const auto& stone : field.table()->selectStones(&mirrors, selector::SelectType::ACTIVE_FIELD, field.activeArea().get()))
    skip.insert(stone.get());
}

std::shared_ptr<Combination> BossAIBonusAction::createCombination(const CellColor* cellColor, int count) {
  BonusProcessor::StoneSet skip;
  getSkipStones(cellColor, skip);
  BonusProcessor::StoneList targets;
  // The skip set and the colour go in together or not at all, so a colourless bonus chooses its
  // targets without the mirror rule. The result comes back in targets, and an empty list is the
  // normal sign that there is nothing to hit.
  factory->bonusProcessor->squareArray(nullptr, count, cellColor ? &skip : nullptr, nullptr, nullptr, true, cellColor,
                                       nullptr, targets);
  if (targets.empty()) return nullptr;
  // A new stone at the position of the first target, not that target itself. No cell is given it
  // here, so _centre is what keeps it alive after this method returns.
  _centre = std::make_shared<GameStone>(StoneType::RANDOM, targets.front()->posX(), targets.front()->posY());
  _centre->duplicate = true;
  Combination::StoneList line;
  for (const auto& target : targets) line.push_back(target.get());
  auto combination = std::make_shared<Combination>(_centre.get(), nullptr, &line, nullptr, ExplosionEffect::BOSS_AI_BONUS,
                                                   std::nullopt, nullptr, true);
  combination->cellColor = cellColor;
  combination->barrierExploderFlag = 0;
  return combination;
}

// Needs the opponent's settings, its counter and the level controller, and does nothing if one is
// absent. The goals are reset against the opponent's own counter, not the factory's.
void BossAIBonusAction::resetChecker() {
  auto* opponent = factory->bossAIController;
  const requirements::BossSettings* settings = opponent ? opponent->bossSettings() : nullptr;
  const std::shared_ptr<LevelCounter> counter = opponent ? opponent->bossCounter() : nullptr;
  if (!settings || !counter || !factory->lCController) return;
  for (const auto& goal : settings->requirements) factory->lCController->resetChecker(*counter, *goal);
}

void BossAIBonusAction::execute() {
  // A level without a colour controller gives a null colour, which createCombination accepts.
  const CellColor* cellColor = factory->colorController ? factory->colorController->getLastClolor() : nullptr;
  std::shared_ptr<Combination> combination = createCombination(cellColor, _count);
  GameTimeline& timeline = *factory->timeline;
  // Added before the outcome is looked at, so the glow is dealt with whether or not there are
  // targets.
  timeline.addAction(std::make_shared<view::FieldGlowAction>(false), 0);
  if (combination) {
    resetChecker();
    // Reset here, not by the hint view, so a board without views does it too.
    if (factory->hintsManager) factory->hintsManager->resetAnalizeCombinations();
    timeline.addAction(std::make_shared<view::ToggleHintsLayerAction>(false, true), 0);
    if (factory->ed) {
      events::HeroEvent hero(events::HeroEvent::PLAY, hero::HeroState::SPAWN_BONUS);
      factory->ed->dispatchEvent(hero);
    }
    // The combination points at its centre stone: keep it until the explosion is done.
    timeline.keepUntilCycleEnd(_centre);
    // The glow and hint actions above have a delay of 0, so with EXPLODE_DELAY at 0.6 they are due
    // before the explosion.
    timeline.addAction(
        std::make_shared<ExplodeCombinationsAction>(ExplodeCombinationsAction::CombinationList{combination}, false),
        EXPLODE_DELAY);
    // Leaving here keeps the idle events below for the case without targets; otherwise they would
    // follow the spawn animation just started.
    return;
  }
  if (factory->ed) {
    graphics::M3GameEvent removeIdle(REMOVE_IDLE_FOR_BONUS_SPAWN);
    factory->ed->dispatchEvent(removeIdle);
    events::HeroEvent hero(events::HeroEvent::PLAY, hero::HeroState::IDLE);
    factory->ed->dispatchEvent(hero);
  }
  timeline.addAction(std::make_shared<EmptyAction>(), 0);
}

}  // namespace vantrel::game::timeline::actions
