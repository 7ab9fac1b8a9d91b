#pragma once
// A demo level played headless through its timeline, as the game wires it:
// the title's finder, collector and score, the real stone generation, the
// recorder started by the board builder. A drag of the board input
// ("dragEvent") becomes a swap, as the board's input controller does it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekScoreController.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/commands/ContinueGameCommand.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/graphics/events/DragEvent.h"

#ifndef M3_SOURCE_DIR
#error "the play tests need M3_SOURCE_DIR"
#endif

namespace playtest {

using namespace vantrel::game;

// The readable sources of the demo levels, by number.
inline std::filesystem::path demoLevelFile(int number) {
  const std::filesystem::path root = std::filesystem::path(M3_SOURCE_DIR) / "content" / "levels";
  for (const auto& location : std::filesystem::directory_iterator(root)) {
    for (const char* ext : {".xml", ".json"}) {
      auto file = location.path() / ("level_" + std::to_string(number) + ext);
      if (std::filesystem::exists(file)) return file;
    }
  }
  return {};
}

inline std::vector<int> demoLevelNumbers() {
  std::vector<int> numbers;
  for (int n = 1; n < 100; ++n)
    if (!demoLevelFile(n).empty()) numbers.push_back(n);
  return numbers;
}

inline std::shared_ptr<vantrel::DataSources> demoLevel(int number) {
  std::ifstream in(demoLevelFile(number), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto level = std::make_shared<vantrel::DataSources>();
  level->parseData(text.str());
  // The JSON reader reads a missing "onStart" as false, the XML reader as
  // "a regular kind": a JSON level that names none would start with its
  // random cells unfilled. Read it as its XML twin would be.
  if (const auto& balance = level->balanceData(); balance && balance->stones) {
    bool any = false;
    for (const auto& entry : balance->stones->children) any = any || (entry && entry->onStart);
    if (!any)
      for (const auto& entry : balance->stones->children)
        if (entry && entry->type && entry->type->regular) entry->onStart = true;
  }
  return level;
}

// FNV-1a over what each place holds: kind, effect, levels and layers.
inline std::uint64_t boardHash(const GameField& field) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::int64_t v) {
    for (int b = 0; b < 8; ++b) {
      h ^= static_cast<std::uint64_t>(v >> (8 * b)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const GameCell* cell = field.getCell(x, y);
      const GameStonePtr* stone = cell ? &field.getStone(x, y) : nullptr;
      mix(cell ? 1 : 0);
      if (!stone || !*stone) {
        mix(-1);
        continue;
      }
      const GameStone& s = **stone;
      mix(s.stoneType()->id());
      mix(s.effect() ? s.effect()->id() : -1);
      mix(s.getLevel());
      mix(s.getBlockersLevel());
    }
  return h;
}

struct PlayedLevel {
  // `before` changes the builder's input (start boosters, say) before the board is built.
  PlayedLevel(const vantrel::DataSources& level, std::int32_t number, std::int32_t seed,
              const std::function<void(vantrel::FieldBuilderDO&)>& before = {}) {
    inject::Injector& i = *injector;
    i.map<foundation::events::IEventDispatcher>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(dispatcher)));
    i.map(inject::reflection::classOf<mvc::framework::api::IInjector>())
        .toProvider(std::make_shared<mvc::framework::impl::ReferenceProvider>(&i));
    i.map<inject::Injector>().toValue(
        foundation::Value(std::shared_ptr<inject::Injector>(injector.get(), [](inject::Injector*) {})));
    i.map<requirements::RequirementCheckers>().asSingleton();
    i.map<CombinationFinder>().toSingleton<pollek::game::PollekCombinationFinder>();
    i.map<CombinationHintFinder>().toSingleton<CombinationHintFinder>();
    i.map<BonusCollector>().toSingleton<pollek::game::PollekBonusCollector>();
    i.map<AbstractStonePathfinder>().toSingleton<StepStonePathFinder>();
    i.map<stoneGenerators::StoneGenerator>().toSingleton<stoneGenerators::StoneGenerator>();
    i.map<ScoreController>().toType<pollek::game::PollekScoreController>();
    input->levelSource = std::make_shared<LevelSource>(level);
    input->balanceData = level.balanceData();
    input->requirements = level.requirements();
    input->hornData = level.horn();
    input->cameras = level.cameras();
    input->inkwellData = level.inkwell();
    input->boosters = level.boosters();
    input->saveColor = level.saveColor();
    input->randomizeColor = level.randomizeColor();
    input->levelVersion = level.levelVersion();
    input->mechanicsMode(level.mechanicsMode());
    input->gameModeHard = level.hardLevel();
    input->levelForAnalytics = number;
    input->replaySeed = seed;
    input->hand = false;
    if (const auto& balance = level.balanceData()) {
      input->allowSimplification = balance->allowSimplification;
      input->easeUnique = balance->easeUnique;
      if (const auto& stones = balance->stones) {
        input->uniqueStonePercent = stones->uniqueStonePercent;
        input->fallingUniqueStones = stones->fallingUniqueStones;
        input->fallingStart = stones->fallingStart;
      }
    }
    if (before) before(*input);
    vantrel::FieldBuilder builder;
    field = builder.create(input, injector);
    timeline = i.getInstance<timeline::GameTimeline>().get();
    factory = i.getInstance<timeline::ActionsFactory>().get();
    counter = field->getCounter().get();
    score = i.getInstance<ScoreController>().get();
    // What the level state does before play: the moves of the level's
    // "moves" goal and the goals shown to the player.
    for (const auto& goal : level.requirements())
      if (goal->getType() == "moves") counter->setCounterValue(LevelCounter::HAS_MOVES, goal->count);
    field->setRequirements(level.requirements());
    dispatcher->addEventListener(vantrel::graphics::events::DragEvent::DRAG_EVENT, onDrag);
    dispatcher->addEventListener("CASCADE_COMPLETE", onCascade);
    dispatcher->addEventListener("continueGame", onContinue);
    timeline->startGame();
  }
  ~PlayedLevel() {
    dispatcher->removeEventListener(vantrel::graphics::events::DragEvent::DRAG_EVENT, onDrag);
    dispatcher->removeEventListener("CASCADE_COMPLETE", onCascade);
    dispatcher->removeEventListener("continueGame", onContinue);
    timeline->destroy();
    field->dispose();
    field.reset();
    injector->teardown();
  }
  PlayedLevel(const PlayedLevel&) = delete;
  PlayedLevel& operator=(const PlayedLevel&) = delete;

  // Plays frames until no cycle runs and nothing but replay actions waits.
  void settle(int limit = 20000) {
    for (int n = 0; n < limit && (timeline->cycleStarted() || !timeline->isTimelineEmpty()); ++n)
      timeline->playNextFrame();
  }
  void frames(int count) {
    for (int n = 0; n < count; ++n) timeline->playNextFrame();
  }
  // The drag the player makes: the board input turns it into a swap.
  void drag(const GameStonePtr& stone, const Direction* direction) {
    vantrel::graphics::events::DragEvent event(stone, nullptr, direction);
    dispatcher->dispatchEvent(event);
  }
  // A move the seeded player picks among the possible ones; false when none.
  bool playRandomMove(generators::RandomGenerator& choice) {
    CombinationList moves = field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance);
    if (moves.empty()) return false;
    const auto& move = moves[static_cast<std::size_t>(choice.nextInt(static_cast<int>(moves.size())))];
    drag(move->stone()->sharedFromThis<GameStone>(), move->direction());
    return true;
  }
  int status() { return field->isLevelEnd(); }
  int movesLeft() const {
    return counter->getValue(LevelCounter::HAS_MOVES) - counter->getValue(LevelCounter::MOVE_COUNT);
  }
  std::uint64_t hash() const { return boardHash(*field); }

  using CombinationList = GameField::CombinationList;

  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<inject::Injector> injector = std::make_shared<inject::Injector>();
  std::shared_ptr<vantrel::FieldBuilderDO> input = std::make_shared<vantrel::FieldBuilderDO>();
  std::shared_ptr<GameField> field;
  timeline::GameTimeline* timeline = nullptr;
  timeline::ActionsFactory* factory = nullptr;
  LevelCounter* counter = nullptr;
  ScoreController* score = nullptr;
  // The board and the score at every cascade end, in order.
  std::vector<std::uint64_t> cascadeHashes;
  std::vector<int> cascadeScores;

  foundation::events::EventListener onDrag =
      foundation::events::EventListener::lambda([this](foundation::events::Event& event) {
        auto& drag = static_cast<vantrel::graphics::events::DragEvent&>(event);
        timeline->addAction(std::make_shared<timeline::actions::SwapAction>(drag.stone, drag.direction), 0);
      });
  // As the level's command map runs it.
  foundation::events::EventListener onContinue =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) {
        injector->instantiateUnmapped<commands::ContinueGameCommand>()->execute();
      });
  foundation::events::EventListener onCascade =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) {
        cascadeHashes.push_back(hash());
        cascadeScores.push_back(score->getScores());
      });
};

}  // namespace playtest
