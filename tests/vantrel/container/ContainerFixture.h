/*
 * Wires a drawn level, balance data and the generators together so that container tests can pull
 * stones one at a time. A test builds a Rig, changes its data objects, calls start to seed, map,
 * inject and initialize, and then reads falls as a string of initials. Requests that reach the
 * scripted generator are left as short texts in the rig's journal, which tests compare as a whole
 * list. The scripted generator draws from the random generator that start seeds, so a seed fixes
 * the stones it deals.
 */
#pragma once
// The level's generator container with its real list and assist generators
// on a board drawn from rows (see BoardFixture.h). The weighted generator is
// a stand-in that deals R, G, B, Y from the stone stream and writes what it
// was asked into the journal.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stoneGenerators/BonusGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneListGenerator.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace containertest {

using namespace vantrel::game;
using vantrel::dataSourcesObjs::DropStoneItem;
using vantrel::dataSourcesObjs::DropStonesDataSource;
using Journal = std::vector<std::string>;

// The order is part of the contract: a pick of 0 deals red and a pick of 3 deals yellow. The list
// is filled on the first call, so the kinds are not read while static objects are still being set
// up.
inline const std::vector<const StoneType*>& dealt() {
  static const std::vector<const StoneType*> kinds{StoneType::RED, StoneType::GREEN, StoneType::BLUE,
                                                   StoneType::YELLOW};
  return kinds;
}

// Gives R for "red". The cast to unsigned char is needed because toupper is undefined for negative
// char values. Kinds whose names begin with the same letter cannot be told apart by it.
inline char initial(const GameStone& stone) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(stone.stoneType()->name()[0])));
}

class ScriptedStoneGenerator : public stoneGenerators::StoneGenerator {
 public:
  // Keeps a reference, so the journal has to exist before the generator and stay while requests
  // are being written.
  explicit ScriptedStoneGenerator(Journal& j) : journal(j) {}

  // Writes the request before drawing. A flag adds its word when set, so a fall at (1, 0) with
  // updatePeriod alone reads "fall 1,0 period".
  StonePtr nextFallStone(int x, int y, bool ignoreAllRestrictions, bool updatePeriod) override {
    journal.push_back("fall " + std::to_string(x) + "," + std::to_string(y) + (ignoreAllRestrictions ? " ignore" : "") +
                      (updatePeriod ? " period" : ""));
    // The result indexes dealt() directly, so it must lie in 0 to 3. rng has no null check here;
    // Rig sets it in its constructor.
    const int pick = rng->nextStoneRandom(static_cast<int>(dealt().size()));
    auto stone = std::make_shared<GameStone>(dealt()[static_cast<std::size_t>(pick)], x, y);
    stone->setGeneratorPositon(x, y);
    return stone;
  }
  // Hands out the member itself and ignores the cell, so a test can fill the list before a fall
  // and it applies to all cells alike. Left empty, it offers no kind.
  const TypeList& getCurrentRegularsDropList(GameCell*) override {
    journal.push_back("dropList");
    return dropList;
  }
  // Records the call without changing the eases. One ease, streak 3, permission given and index 2
  // read "makeEasier 1 3 1 2".
  void makeEasier(EaseList& eases, int loseStreak, bool allowSimplification, int indexByBoosters) override {
    journal.push_back("makeEasier " + std::to_string(eases.size()) + " " + std::to_string(loseStreak) + " " +
                      (allowSimplification ? "1" : "0") + " " + std::to_string(indexByBoosters));
  }
  bool needCreateUnique() override { return unique; }

  Journal& journal;
  // Not owned; it points into the generator that Rig keeps in random.
  generators::RandomGenerator* rng = nullptr;
  TypeList dropList;
  bool unique = true;
};

// Answers the level status it is given.
class StatusLevelComplete : public LevelCompleteController {
 public:
  StatusLevelComplete() : LevelCompleteController({}, nullptr) {}
  int getStatus() override { return status; }
  int status = 0;
};

// Fills in the type alone; the other fields keep what their constructor gives them.
inline std::shared_ptr<vantrel::dataSourcesObjs::ParsedStoneDataSource> balanceStone(const StoneType* type) {
  auto entry = std::make_shared<vantrel::dataSourcesObjs::ParsedStoneDataSource>();
  entry->type = type;
  return entry;
}

// One drop record: types, each optionally with an effect after a space
// ("bomb" for "red bomb").
inline std::shared_ptr<DropStonesDataSource> dropList(int x, int y, std::initializer_list<std::string> items) {
  auto record = std::make_shared<DropStonesDataSource>(x, y);
  int order = 0;
  for (const std::string& text : items) {
    // Splits at the first space: "red bomb" becomes type "red" and effect "bomb". Without a space,
    // find returns npos and substr(0, npos) yields the whole text, so the effect stays untouched.
    const std::size_t space = text.find(' ');
    // The second argument numbers the items 0, 1, 2 in the order they are written.
    auto item = std::make_shared<DropStoneItem>(text.substr(0, space), order++);
    if (space != std::string::npos) item->effect = text.substr(space + 1);
    record->list.push_back(item);
  }
  return record;
}

struct Rig {
  // Prepares data but does not start anything, so a test can still add eases, drop records and
  // builder flags before start reads them.
  explicit Rig(std::initializer_list<std::string> rows) {
    level.draw(rows);
    builderDo->balanceData = balance;
    balance->stones = std::make_shared<vantrel::dataSourcesObjs::BalanceStonesDataSource>();
    balance->dropStones = std::make_shared<vantrel::dataSourcesObjs::BalanceDropStonesDataSource>();
    for (const StoneType* kind : dealt()) balance->stones->children.push_back(balanceStone(kind));
    random = level.injector->getInstance<generators::RandomGenerator>();
    stoneGenerator->rng = random.get();
    // Moves left, so the last-move assist stays idle unless a test ends them.
    moves(30, 0);
  }
  ~Rig() {
    // A test may have reset the container, hence the null check. A test that disposed it itself
    // causes a second dispose here, so dispose has to bear being repeated.
    if (container) container->dispose();
  }

  // Builds the generators as the board builder does: created by list, then
  // injected in list order, then the list generator reads its records.
  void start(std::int32_t seed = 12345) {
    auto& i = *level.injector;
    // Two streams are seeded: this one feeds nextInt, the next feeds the stone draws. Leaving
    // either out would let part of a run differ for the same seed.
    random->initSeed(seed);
    random->initStonesSeed(seed);
    i.map<foundation::events::IEventDispatcher>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(dispatcher)));
    // The provider gets the bare address of the injector, so this mapping is good for as long as
    // level lives.
    i.map(inject::reflection::classOf<mvc::framework::api::IInjector>())
        .toProvider(std::make_shared<mvc::framework::impl::ReferenceProvider>(&i));
    fieldtest::mapValue<GameField>(i, level.field);
    fieldtest::mapValue<vantrel::FieldBuilderDO>(i, builderDo);
    fieldtest::mapValue<LevelCompleteController>(i, levelComplete);
    fieldtest::mapValue<stoneGenerators::StoneGenerator>(i, stoneGenerator);
    fieldtest::mapValue<stoneGenerators::StoneListGenerator>(i, listGenerator);
    fieldtest::mapValue<stoneGenerators::BonusGenerator>(i, bonusGenerator);
    fieldtest::mapValue<generators::GeneratorContainer>(i, container);
    // Injection begins after the last mapping, so the generators can be given one another
    // whichever is injected first.
    i.injectInto(listGenerator);
    i.injectInto(bonusGenerator);
    i.injectInto(container);
    // Needs the injected members, and drop records must already be in balance when it runs.
    listGenerator->initialize();
  }

  void moves(int has, int made) {
    level.counter->setCounterValue(LevelCounter::HAS_MOVES, has);
    level.counter->setCounterValue(LevelCounter::MOVE_COUNT, made);
  }
  // The initials of the stones the container drops at (x, y), n times.
  std::string fall(int x, int y, int n = 1) {
    std::string kinds;
    for (int k = 0; k < n; ++k) {
      GameStonePtr stone = container->nextFallStone(x, y);
      // A missing stone shows as '-', so the string has exactly n characters and positions still
      // match the calls.
      kinds += stone ? initial(*stone) : '-';
    }
    return kinds;
  }
  void applyBooster(const std::string& name) {
    vantrel::graphics::M3GameEvent event("applyBooster", foundation::Value(name));
    dispatcher->dispatchEvent(event);
  }

  // Declared first and therefore destroyed last, so the injector and the field outlast the rig's
  // own pointers to the generators.
  fieldtest::Level level;
  // Has to stand before stoneGenerator, whose initializer binds a reference to it.
  Journal journal;
  std::shared_ptr<vantrel::FieldBuilderDO> builderDo = std::make_shared<vantrel::FieldBuilderDO>();
  std::shared_ptr<vantrel::dataSourcesObjs::BalanceDataSource> balance =
      std::make_shared<vantrel::dataSourcesObjs::BalanceDataSource>();
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<StatusLevelComplete> levelComplete = std::make_shared<StatusLevelComplete>();
  std::shared_ptr<ScriptedStoneGenerator> stoneGenerator = std::make_shared<ScriptedStoneGenerator>(journal);
  std::shared_ptr<stoneGenerators::StoneListGenerator> listGenerator =
      std::make_shared<stoneGenerators::StoneListGenerator>();
  std::shared_ptr<stoneGenerators::BonusGenerator> bonusGenerator =
      std::make_shared<stoneGenerators::BonusGenerator>();
  std::shared_ptr<generators::GeneratorContainer> container = std::make_shared<generators::GeneratorContainer>();
  std::shared_ptr<generators::RandomGenerator> random;
};

}  // namespace containertest
