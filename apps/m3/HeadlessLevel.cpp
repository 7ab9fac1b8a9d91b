/*
 * Turns a level's data sources into builder input and has a wired level build its board from that
 * input, so the board can be queried without playing it. The constructor does all the work; the
 * two queries then read the field it leaves behind and cache nothing, so each call reflects the
 * field as it stands.
 */
#include "apps/m3/HeadlessLevel.h"

#include "apps/m3/BalanceStoneSource.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/game/PollekLevelWiring.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"

namespace m3 {

using namespace vantrel::game;

std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> HeadlessLevel::startBoostersOf(
    const vantrel::DataSources& level) {
  // A level with no boosters of its own gets the game's default start boosters in place of a null
  // pointer.
  return level.boosters() ? level.boosters() : pollek::configurations::PollekGameConstants::defaultStartBoosters();
}

std::shared_ptr<vantrel::FieldBuilderDO> HeadlessLevel::builderInput(const vantrel::DataSources& level,
                                                                     std::int32_t levelNumber, std::int32_t seed) {
  auto input = std::make_shared<vantrel::FieldBuilderDO>();
  input->levelSource = std::make_shared<LevelSource>(level);
  input->balanceData = level.balanceData();
  input->requirements = level.requirements();
  input->hornData = level.horn();
  input->ghostData = level.ghostData();
  input->cameras = level.cameras();
  input->inkwellData = level.inkwell();
  input->boosters = startBoostersOf(level);
  input->saveColor = level.saveColor();
  input->randomizeColor = level.randomizeColor();
  input->levelVersion = level.levelVersion();
  input->mechanicsMode(level.mechanicsMode());
  input->gameModeHard = level.hardLevel();
  input->levelForAnalytics = levelNumber;
  // The bound is exclusive: level 100000 is an ordinary level, 100001 is a bonus one.
  input->isBonus = levelNumber > 100000;
  input->replaySeed = seed;
  // As the level state fills it without a player's record of the level: no
  // ease chosen by boosters.
  input->indexByBoosters = -1;
  // Both the balance data and the stones inside it may be null. Fields skipped here keep the
  // values FieldBuilderDO was constructed with.
  if (const auto& balance = level.balanceData()) {
    input->allowSimplification = balance->allowSimplification;
    input->easeUnique = balance->easeUnique;
    if (const auto& stones = balance->stones) {
      input->uniqueStonePercent = stones->uniqueStonePercent;
      input->fallingUniqueStones = stones->fallingUniqueStones;
      input->fallingStart = stones->fallingStart;
    }
  }
  // The board as the level describes it: no helping hand clears blockers.
  input->hand = false;
  return input;
}

namespace {

vantrel::LevelWiring boardWiring() {
  pollek::game::PollekLevelWiring wiring;
  // Set after the wiring is constructed, so it replaces whatever generator container the wiring
  // chose for itself; the rest of the wiring stays.
  wiring.generatorContainer = inject::reflection::classOf<BalanceStoneSource>();
  return wiring;
}

}  // namespace

HeadlessLevel::HeadlessLevel(const vantrel::DataSources& level, std::int32_t levelNumber, std::int32_t seed)
    : _level(boardWiring()), _input(builderInput(level, levelNumber, seed)) {
  // Runs in the body because it needs both the wiring and the finished input.
  _level.build(_input);
}

HeadlessLevel::~HeadlessLevel() = default;

int HeadlessLevel::possibleMoves() const {
  // Counts the combinations found under the equal-type rule; zero means it found no move.
  return static_cast<int>(_level.field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance).size());
}

bool HeadlessLevel::hasReadyMatch() const { return vantrel::FieldBuilder::haveCombinations(*_level.field, false); }

}  // namespace m3
