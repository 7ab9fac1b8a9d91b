/*
 * Tops up a level whose goal needs coloured cells when the counter reads zero for light. The
 * execute method first picks target stones and wraps them in one combination around a placeholder
 * centre, then resets the goal checkers, makes sure a cycle is open and files the explosion
 * between two hero animations. The combination refers to the centre by raw pointer, so this action
 * and then the timeline own it. When no target is found the cycle is still opened, but nothing is
 * filed into it.
 */
#include "vantrel/game/timeline/actions/CreateColorCellsAction.h"

#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/BoostersController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/MIRROR_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/view/PlayHeroAnimationAction.h"

namespace vantrel::game::timeline::actions {

CreateColorCellsAction::CreateColorCellsAction() = default;
CreateColorCellsAction::~CreateColorCellsAction() = default;

bool CreateColorCellsAction::existColorReq() const {
  auto* opponent = factory->bossAIController;
  // On a boss level only the opponent's list for the player decides; a colour goal in the level's
  // own list is not looked at.
  if (opponent && opponent->isBossLevel())
    return LevelCompleteController::findRequirementByType(opponent->userReq(), requirements::RequirementTypes::CELL_COLOR) !=
           nullptr;
  return factory->lCController &&
         LevelCompleteController::findRequirementByType(factory->lCController->requirements(),
                                                        requirements::RequirementTypes::CELL_COLOR) != nullptr;
}

// The set holds raw pointers and owns nothing, so createCombination fills a fresh one for each
// call and drops it on return.
void CreateColorCellsAction::getSkipStones(BonusProcessor::StoneSet& skip) {
  selector::MIRROR_STONES mirrors;
  GameField& field = *factory->field;
  for (const auto& stone : field.table()->selectStones(&mirrors, selector::SelectType::ACTIVE_FIELD, field.activeArea().get()))
    skip.insert(stone.get());
}

std::shared_ptr<Combination> CreateColorCellsAction::createCombination(const CellColor* color, int count) {
  BonusProcessor::StoneSet skip;
  getSkipStones(skip);
  BonusProcessor::StoneList targets;
  factory->bonusProcessor->squareArray(nullptr, count, &skip, nullptr, nullptr, true, color, nullptr, targets);
  // Null tells execute that there is nothing to paint; the check also guards the front() call
  // below.
  if (targets.empty()) return nullptr;
  // The centre borrows only the place of the first target: with a first target at 3, 5 the centre
  // stands at 3, 5, yet it is a separate stone that is not put on the board here.
  _centre = std::make_shared<GameStone>(StoneType::RANDOM, targets.front()->posX(), targets.front()->posY());
  _centre->duplicate = true;
  Combination::StoneList line;
  for (const auto& target : targets) line.push_back(target.get());
  auto combination = std::make_shared<Combination>(_centre.get(), nullptr, &line, nullptr, ExplosionEffect::BOSS_AI_BONUS,
                                                   std::nullopt, nullptr, true);
  combination->cellColor = color;
  combination->barrierExploderFlag = 0;
  return combination;
}

// Pairs goals with the counter they are measured by: the boss's goals with the boss's counter on a
// boss level, otherwise the level's goals with the level counter.
void CreateColorCellsAction::resetChecker() {
  LevelCompleteController* goals = factory->lCController;
  if (!goals) return;
  auto* opponent = factory->bossAIController;
  if (opponent && opponent->isBossLevel()) {
    const requirements::BossSettings* settings = opponent->bossSettings();
    const std::shared_ptr<LevelCounter> counter = opponent->bossCounter();
    if (settings && counter)
      for (const auto& goal : settings->requirements) goals->resetChecker(*counter, *goal);
    // Leaves even when the settings or the counter are absent, so a boss level does not fall
    // through to the level's own goals.
    return;
  }
  if (!factory->counter) return;
  for (const auto& goal : goals->requirements()) goals->resetChecker(*factory->counter, *goal);
}

void CreateColorCellsAction::execute() {
  // One light cell still counted is enough to stop here, before any cycle is opened or goal reset.
  if (!existColorReq() || !factory->counter || factory->counter->getValue(CellColor::LIGHT->nameColor()) != 0) return;
  GameTimeline& timeline = *factory->timeline;
  std::shared_ptr<Combination> combination = createCombination(CellColor::LIGHT, COUNT_ADD_BY_MOVES);
  // A cycle may already run after the continue; only one may be open.
  const auto startCycle = [&timeline] {
    if (!timeline.cycleStarted()) timeline.startCycle(2);
  };
  // Without targets the boosters, the goal checkers and the completion lock stay untouched.
  if (!combination) {
    startCycle();
    return;
  }
  if (factory->boosterController) factory->boosterController->disableActivateIteartion();
  resetChecker();
  if (factory->lCController) factory->lCController->lockForOnceCycle();
  startCycle();
  // Preparation starts at delay 0; the explosion and the spawning animation share delay 1.0, with
  // the explosion filed first.
  timeline.addAction(std::make_shared<view::PlayHeroAnimationAction>(hero::HeroState::PREPARE_SPAWN_BONUS), 0);
  // This action may be released before the explosion is over; the timeline's own reference keeps
  // the combination's centre pointer valid until the cycle ends.
  timeline.keepUntilCycleEnd(_centre);
  timeline.addAction(
      std::make_shared<ExplodeCombinationsAction>(ExplodeCombinationsAction::CombinationList{combination}, false),
      EXPLODE_DELAY);
  timeline.addAction(std::make_shared<view::PlayHeroAnimationAction>(hero::HeroState::SPAWN_BONUS), EXPLODE_DELAY);
}

}  // namespace vantrel::game::timeline::actions
