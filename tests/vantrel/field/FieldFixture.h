/*
 * Tests create a Level, which maps real services and fakes into one injector and lets that
 * injector make the GameField under test. The real parts, such as StoneCounter, LevelCounter and
 * FieldTable, compute cells and counts, while the fakes append short texts to the journal the
 * Level owns. Comparing that journal with an expected list checks which calls the board made, with
 * which flags and in which order. A few fakes also carry fields that a test sets beforehand to
 * steer their answers. Most tests call draw() before they touch a stone, because it sizes the
 * board, fills the cells and brings the counts up to date.
 */
#pragma once
// A board built the way a level builds it: a GameField made by an injector
// that holds the level's services. The services the board only forwards to
// are fakes that write what they were asked into one journal.
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BarrierExploder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/SuccessfulActionController.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/controllers/HornController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"

namespace fieldtest {

using namespace vantrel::game;
using Journal = std::vector<std::string>;

// Copies the name into a string so that it can be joined to a journal entry. The stone is read
// without a check, so it must not be null.
inline std::string kind(const GameStone* stone) { return std::string(stone->stoneType()->name()); }

// Classes whose own files do not register them yet; a later registration of
// their own wins.
template <class T, bool Constructible>
void ensureRegistered(const char* name) {
  // A hit by type or by name is enough to leave the class as it stands, so every new Level can run
  // this again.
  auto& registry = inject::reflection::ClassRegistry::instance();
  if (registry.byType(typeid(T)) || registry.resolve(name)) return;
  inject::reflection::ClassBuilder<T> builder(name, nullptr, nullptr);
  // The branch is dropped at compile time when Constructible is false. An abstract class could not
  // be constructed, so its constructor call must not even be instantiated.
  if constexpr (Constructible) builder.template ctor<>();
}

// Answers with fixed kinds a test can predict: RED falls, BLUE starts, GREEN shuffles. The three
// fields at the end override the start, shuffle and combination answers.
class FakeGenerator : public generators::GeneratorContainer {
 public:
  explicit FakeGenerator(Journal& j) : journal(j) {}
  // Writes no journal entry, unlike nextStartStone(). IsBuiltByTheLevelInjector compares the whole
  // journal after asking for a fall stone, so an entry here would break it.
  StonePtr nextFallStone(int x, int y) override { return std::make_shared<GameStone>(StoneType::RED, x, y); }
  StonePtr nextStartStone(int x, int y, const StoneEffect* effect) override {
    journal.push_back("nextStartStone");
    // A preset stone is returned as the same object on each call, and x, y and effect are then
    // ignored. Without one, a new BLUE stone takes all three.
    return startStone ? startStone : std::make_shared<GameStone>(StoneType::BLUE, x, y, effect);
  }
  StonePtr getShuffleStone(int x, int y) override { return std::make_shared<GameStone>(shuffleType, x, y); }
  const StoneType* getStoneTypeForCombination(Combination&, bool force) override {
    journal.push_back(std::string("typeForCombination force=") + (force ? "1" : "0"));
    // Null stands for "no combination": tryCreateCombination() then answers false and changes no
    // stone.
    return combinationType;
  }
  // The kind is read at the moment of the call, so the entry shows whether the board called before
  // or after changing the stone. A RED stone turned BLUE gives "increase red", then "decrease
  // blue".
  void increaseAvailableCounters(GameStone* stone) override { journal.push_back("increase " + kind(stone)); }
  void decreaseAvailableCounters(GameStone* stone) override { journal.push_back("decrease " + kind(stone)); }
  void dispose() override { journal.push_back("generator.dispose"); }
  // This answer and the two below are null and leave no entry, so the journal does not show that
  // they were asked.
  const StoneType* getPatternStoneType(int) override { return nullptr; }
  StonePtr getRune(bool, bool) override { return nullptr; }
  std::shared_ptr<StoneList> getSpecialArrowThumbnailStones(int, int) override { return nullptr; }

  // Refers to the list owned by Level and does not copy it, so a fake must not be used after its
  // Level is gone.
  Journal& journal;
  StonePtr startStone;
  const StoneType* shuffleType = StoneType::GREEN;
  const StoneType* combinationType = nullptr;
};

// Reports exactly one match whatever the stones are, so a result of size one proves only that a
// search answered; the journal tells which one.
class FakeFinder : public CombinationFinder {
 public:
  explicit FakeFinder(Journal& j) : journal(j) {}
  // Appends to the caller's list and returns that same list, so entries already in it stay.
  CombinationList& findAll(const StoneList& stones, bool filterSame, CombinationList& result) override {
    journal.push_back("findAll " + std::to_string(stones.size()) + (filterSame ? " filter" : " nofilter"));
    result.push_back(std::make_shared<Combination>(nullptr, nullptr, nullptr, nullptr));
    return result;
  }
  Journal& journal;
};

// Both hint searches find nothing and leave no journal entry.
class FakeHintFinder : public CombinationHintFinder {
 public:
  explicit FakeHintFinder(Journal& j) : journal(j) {}
  CombinationList findPossibleCombinationForRandomStones(GameField*) override { return {}; }
  CombinationList findPossibleCombination(GameField*, directionRules::IDirectionRule*) override { return {}; }
  Journal& journal;
};

// Stands for the search for bonus pairs, which findCombinations() asks before the ordinary match
// search when findSuper is set.
class FakeBonusProcessor : public BonusProcessor {
 public:
  explicit FakeBonusProcessor(Journal& j) : journal(j) {}
  CombinationList* findSuperCombinations(const StoneList& stones, CombinationList& result) override {
    journal.push_back("findSuperCombinations");
    // Null means the stones are not a pair, while two stones with pairs at 0 give a non-null but
    // empty list. The board must go on to findAll() in both cases, and the tests cover both.
    if (stones.size() != 2) return nullptr;
    for (int i = 0; i < pairs; ++i) result.push_back(std::make_shared<Combination>(nullptr, nullptr, nullptr, nullptr));
    return &result;
  }
  Journal& journal;
  // How many combinations two stones yield. The default 0 sends the board on to the match search.
  int pairs = 0;
};

class FakeScore : public ScoreController {
 public:
  explicit FakeScore(Journal& j) : journal(j) {}
  void setRequirements() override { journal.push_back("score.setRequirements"); }
  // Keeps a share in the explosion so that a test can check it is the same object addMarkScore()
  // returns. The stone itself is ignored.
  void addScoreForStone(const std::shared_ptr<Explosion>& explosion, GameStone*, bool calcRegular) override {
    lastExplosion = explosion;
    journal.push_back(std::string("score.addScoreForStone regular=") + (calcRegular ? "1" : "0"));
  }
  // Sums into this fake's own field without a journal entry; it does not touch
  // LevelCounter::SCORES.
  void addScores(int value) override { scores += value; }
  int getScores() const override { return scores; }
  // The spelling has to match the base class, or override would not compile.
  void sinhroniseScores() override { journal.push_back("score.sinhroniseScores"); }
  Journal& journal;
  int scores = 0;
  std::shared_ptr<Explosion> lastExplosion;
};

class FakeAction : public SuccessfulActionController {
 public:
  explicit FakeAction(Journal& j) : journal(j) {}
  void setRequirements(const GoalList& goals) override {
    // Writes only the number of goals and never looks into them, so a list of null goals will do.
    journal.push_back("action.setRequirements " + std::to_string(goals.size()));
  }
  void startMove() override { journal.push_back("action.startMove"); }
  void endMove() override { journal.push_back("action.endMove"); }
  bool success() const override { return true; }
  Journal& journal;
};

class FakeLevelComplete : public LevelCompleteController {
 public:
  explicit FakeLevelComplete(Journal& j) : journal(j) {}
  // A fixed answer that isLevelEnd() is expected to pass on unchanged.
  int getStatus() override { return -2; }
  void resetCheckers() override { journal.push_back("resetCheckers"); }
  Journal& journal;
};

// The three set-up calls are journalled one by one, so a test can check that the field is set
// before the other two are made.
class FakePathfinder : public AbstractStonePathfinder {
 public:
  explicit FakePathfinder(Journal& j) : journal(j) {}
  void setField(GameField* f) override {
    // A plain pointer that owns nothing; it is kept only to be compared with the level's board.
    field = f;
    journal.push_back("fall.setField");
  }
  void buildTeleportsDirections() override { journal.push_back("fall.buildTeleportsDirections"); }
  void findSpawnPoint() override { journal.push_back("fall.findSpawnPoint"); }
  Journal& journal;
  GameField* field = nullptr;
};

class FakeChest : public controllers::ChestController {
 public:
  explicit FakeChest(Journal& j) : journal(j) {}
  void setLevel() override { journal.push_back("chest.setLevel"); }
  void updateChests() override { journal.push_back("chest.updateChests"); }
  Journal& journal;
};

class FakeSand : public controllers::SandController {
 public:
  explicit FakeSand(Journal& j) : journal(j) {}
  void updateSandCount(bool force, bool onInitialise) override {
    // The two digits are force, then onInitialise: "sand 10" is a forced update outside the
    // set-up, "sand 11" a forced one during it.
    journal.push_back(std::string("sand ") + (force ? "1" : "0") + (onInitialise ? "1" : "0"));
  }
  Journal& journal;
};

class FakeWater : public controllers::WaterController {
 public:
  explicit FakeWater(Journal& j) : journal(j) {}
  void updateWaterCount(bool force, bool onInitialise) override {
    // Same form as the sand entry, force first.
    journal.push_back(std::string("water ") + (force ? "1" : "0") + (onInitialise ? "1" : "0"));
  }
  Journal& journal;
};

class FakeInk : public controllers::InkController {
 public:
  explicit FakeInk(Journal& j) : journal(j) {}
  void updateInkCounter() override { journal.push_back("ink.updateInkCounter"); }
  void updateInkElementsCount(bool onInitialise) override {
    journal.push_back(std::string("ink.updateInkElementsCount ") + (onInitialise ? "1" : "0"));
  }
  Journal& journal;
};

class FakeFlower : public controllers::FlowerController {
 public:
  explicit FakeFlower(Journal& j) : journal(j) {}
  // The entry leaves out the stone and shows only the random flag.
  void updateSpawnFlower(GameStone&, bool random) override {
    journal.push_back(std::string("flower ") + (random ? "1" : "0"));
  }
  Journal& journal;
};

class FakeHorn : public controllers::HornController {
 public:
  explicit FakeHorn(Journal& j) : journal(j) {}
  void updateHornCount(bool force) override { journal.push_back(std::string("horn ") + (force ? "1" : "0")); }
  Journal& journal;
};

class FakeInkwell : public controllers::InkwellController {
 public:
  explicit FakeInkwell(Journal& j) : journal(j) {}
  void updateInkwellCount(bool force) override { journal.push_back(std::string("inkwell ") + (force ? "1" : "0")); }
  Journal& journal;
};

// Silent until a test sets record, so the others need not list mirror updates in their expected
// journals.
class FakeMirror : public controllers::MirrorController {
 public:
  explicit FakeMirror(Journal& j) : journal(j) {}
  // The position is read when the call arrives. After a swap, "mirror 1,0 view" therefore proves
  // the stone already had its new place.
  void updateStone(GameStone& stone, bool updateView) override {
    if (record)
      journal.push_back("mirror " + std::to_string(stone.posX()) + "," + std::to_string(stone.posY()) +
                        (updateView ? " view" : ""));
  }
  Journal& journal;
  bool record = false;
};

class FakeBossAI : public core::controllers::bossFight::BossAIController {
 public:
  explicit FakeBossAI(Journal& j) : journal(j) {}
  void update() override { journal.push_back("bossAI.update"); }
  Journal& journal;
};

// Runs first in the Level constructor, before any mapping names these classes. The two finders are
// registered without a constructor, which is enough because the level maps them to ready objects.
inline void registerLevelClasses() {
  ensureRegistered<LevelCounter, true>("com.tramlo.vantrel.game.LevelCounter");
  ensureRegistered<generators::RandomGenerator, true>("com.tramlo.vantrel.game.generators.RandomGenerator");
  ensureRegistered<CombinationFinder, false>("com.tramlo.vantrel.game.CombinationFinder");
  ensureRegistered<CombinationHintFinder, false>("com.tramlo.vantrel.game.CombinationHintFinder");
}

// Callers name T explicitly, and it is the key of the mapping. Left to deduction, a FakeFinder
// would be mapped under its own class, and a request for CombinationFinder would not find it.
template <class T>
void mapValue(inject::Injector& injector, const std::shared_ptr<T>& value) {
  // The cast shares ownership, so the injector and the Level's member hold the same object, and a
  // test can set up a fake after the board is made.
  injector.map(inject::reflection::classOf<T>())
      .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(value)));
}

// The level's services in one injector and a board made by it.
struct Level {
  // The member initialisers have already made the journal, the counters and the fakes when this
  // body starts; the injector, the board and the table are made here.
  Level() {
    registerLevelClasses();
    injector = std::make_shared<inject::Injector>();
    auto& i = *injector;
    mapValue<LevelCounter>(i, counter);
    mapValue<StoneCounter>(i, stoneCounter);
    // A singleton, so the table the board receives and the one fetched below are the same object.
    i.map<FieldTable>().toSingleton<FieldTable>();
    i.map<generators::RandomGenerator>().toSingleton<generators::RandomGenerator>();
    i.map<BonusCollector>().toSingleton<BonusCollector>();
    // Its own services (the board, the exploder) are not part of this level.
    mapValue<BarrierExploder>(i, barrierExploder);
    i.map<controllers::CellColorController>().toSingleton<controllers::CellColorController>();
    i.map<core::controllers::column::ColumnController>().toSingleton<core::controllers::column::ColumnController>();
    i.map<core::controllers::bossFight::BossFightController>()
        .toSingleton<core::controllers::bossFight::BossFightController>();
    // From here on the key is the service's base class and the value is the fake, with the base
    // written out each time.
    mapValue<generators::GeneratorContainer>(i, generator);
    mapValue<CombinationFinder>(i, finder);
    mapValue<CombinationHintFinder>(i, hintFinder);
    mapValue<BonusProcessor>(i, bonusProcessor);
    mapValue<AbstractStonePathfinder>(i, pathfinder);
    mapValue<ScoreController>(i, score);
    mapValue<SuccessfulActionController>(i, action);
    mapValue<LevelCompleteController>(i, levelComplete);
    mapValue<controllers::ChestController>(i, chest);
    mapValue<controllers::SandController>(i, sand);
    mapValue<controllers::WaterController>(i, water);
    mapValue<controllers::InkController>(i, ink);
    mapValue<controllers::FlowerController>(i, flower);
    mapValue<controllers::HornController>(i, horn);
    mapValue<controllers::InkwellController>(i, inkwell);
    mapValue<controllers::MirrorController>(i, mirror);
    mapValue<core::controllers::bossFight::BossAIController>(i, bossAI);
    // The board itself has no mapping, but the services it asks for do. It therefore has to come
    // after all the mappings above.
    field = i.instantiateUnmapped<GameField>();
    table = i.getInstance<FieldTable>();
    // The counter and the table refer to each other; the level wires the
    // back reference, so do the same here.
    stoneCounter->fieldTable(table.get());
  }
  // Drops the level's own hold on the board and the table, then tears the injector down. The
  // journal and the fakes are still alive at this point, so a call made during teardown still has
  // a place to write.
  ~Level() {
    field.reset();
    table.reset();
    injector->teardown();
  }

  // Sizes the board to the drawing (see BoardFixture.h), the active area
  // given or the whole board, and recounts.
  void draw(std::initializer_list<std::string> rows, int activeWidth = 0, int activeHeight = 0) {
    // Takes at least one row, and each must be as long as the first, which sets the width. {"RG",
    // "BY"} gives a 2 x 2 board with G at (1,0) and B at (0,1).
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    field->setLevelSize(width, height);
    // Zero stands for "not given" and falls back to the full width or height, each on its own.
    field->setActiveSize(activeWidth ? activeWidth : width, activeHeight ? activeHeight : height);
    int y = 0;
    for (const std::string& row : rows) {
      for (int x = 0; x < width; ++x) fixture::drawCell(*field->getCell(x, y), row[static_cast<std::size_t>(x)]);
      ++y;
    }
    // The cells are drawn directly, so the counts know nothing of them until this recount.
    stoneCounter->update();
  }
  // Returns a copy, unlike the board's getStone(), which hands out the cell's own reference. The
  // copy still names the old stone after a swap or a removal.
  GameStonePtr stone(int x, int y) const { return field->getStone(x, y); }
  // A null effect counts the stones whose effect is NONE.
  int count(const StoneType* type, const StoneEffect* effect = nullptr, int level = 1) const {
    return stoneCounter->stoneNumById(type, effect ? effect : StoneEffect::NONE, level, false);
  }

  // Has to stay the first member: the fakes below bind to it as they are built, and members are
  // destroyed in reverse order, so it also outlives them.
  Journal journal;
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
  std::shared_ptr<StoneCounter> stoneCounter = std::make_shared<StoneCounter>();
  std::shared_ptr<FakeGenerator> generator = std::make_shared<FakeGenerator>(journal);
  std::shared_ptr<FakeFinder> finder = std::make_shared<FakeFinder>(journal);
  std::shared_ptr<FakeHintFinder> hintFinder = std::make_shared<FakeHintFinder>(journal);
  std::shared_ptr<FakeBonusProcessor> bonusProcessor = std::make_shared<FakeBonusProcessor>(journal);
  std::shared_ptr<FakePathfinder> pathfinder = std::make_shared<FakePathfinder>(journal);
  std::shared_ptr<FakeScore> score = std::make_shared<FakeScore>(journal);
  std::shared_ptr<FakeAction> action = std::make_shared<FakeAction>(journal);
  std::shared_ptr<FakeLevelComplete> levelComplete = std::make_shared<FakeLevelComplete>(journal);
  std::shared_ptr<FakeChest> chest = std::make_shared<FakeChest>(journal);
  std::shared_ptr<FakeSand> sand = std::make_shared<FakeSand>(journal);
  std::shared_ptr<FakeWater> water = std::make_shared<FakeWater>(journal);
  std::shared_ptr<FakeInk> ink = std::make_shared<FakeInk>(journal);
  std::shared_ptr<FakeFlower> flower = std::make_shared<FakeFlower>(journal);
  std::shared_ptr<FakeHorn> horn = std::make_shared<FakeHorn>(journal);
  std::shared_ptr<FakeInkwell> inkwell = std::make_shared<FakeInkwell>(journal);
  std::shared_ptr<FakeMirror> mirror = std::make_shared<FakeMirror>(journal);
  std::shared_ptr<FakeBossAI> bossAI = std::make_shared<FakeBossAI>(journal);
  std::shared_ptr<BarrierExploder> barrierExploder = std::make_shared<BarrierExploder>();
  // These last three stay empty until the constructor body fills them.
  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<GameField> field;
  std::shared_ptr<FieldTable> table;
};

}  // namespace fieldtest
