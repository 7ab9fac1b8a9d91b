/*
 * Checks the level builder at two depths. The component cases bind a builder to an injector alone
 * and look at what is made, mapped and sealed; the generation cases build boards from rows through
 * the fixture's Wiring and then look at the stones, the log and the analytics events. Small
 * subclasses, registered for injection, replace game classes so that a case can tell which class
 * was made, script cameras or hints, or record the order of steps. The player's record and the
 * design tracker are process-wide, so a case that sets one of them resets it before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/domain/M3ChurnBonus.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/directionRules/RULE_ANY_TYPE.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/SHUFFLE_STONES.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/support/BoardFixture.h"

namespace buildertest {
namespace {

using inject::reflection::classOf;
using timeline::GameTimeline;

// Adds nothing to its base: a dynamic cast to it tells whether the builder made the mapped
// subclass or the listed class.
class SubTimeline : public GameTimeline {};
class SubStoneLayer : public vantrel::graphics::layers::InteractiveStoneLayer {};

// Three board sections; each check records the section the field is on.
class ThreeCameras : public camera::CameraController {
 public:
  // Must agree with the size of cameras, since getCamera() throws on an index past its end.
  int camerasCount() const override { return 3; }
  std::shared_ptr<camera::CameraItem> getCamera(int index) const override {
    return cameras.at(static_cast<std::size_t>(index));
  }
  // Static, so a test can compare against the same items that an injector-made controller hands
  // out, without getting hold of that controller.
  static inline const std::vector<std::shared_ptr<camera::CameraItem>> cameras{std::make_shared<camera::CameraItem>(1, 1),
                                                           std::make_shared<camera::CameraItem>(1, 2),
                                                           std::make_shared<camera::CameraItem>(1, 3)};
};

// Answers a scripted list for the any-kind search when one is set.
class ScriptedHints : public CombinationHintFinder {
 public:
  // Searches under other rules, and the any-kind search while nothing is scripted, still run the
  // real finder, so a level can be built normally before a case sets its script.
  CombinationList findPossibleCombination(GameField* field, directionRules::IDirectionRule* rule) override {
    if (scripted && rule == directionRules::RULE_ANY_TYPE::instance) return *scripted;
    return CombinationHintFinder::findPossibleCombination(field, rule);
  }
  // Optional, so that a scripted empty list, meaning no candidates, differs from no script at all.
  std::optional<CombinationList> scripted;
};

// The injector makes these subclasses through the constructors registered here, once a case names
// them in toType or toSingleton.
INJECT_EXTERNAL_CLASS(SubTimeline, "test.builder.SubTimeline", "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(SubStoneLayer, "test.builder.SubStoneLayer", "com.tramlo.vantrel.graphics.layers.InteractiveStoneLayer",
                      nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(ThreeCameras, "test.builder.ThreeCameras", "com.tramlo.vantrel.game.camera.CameraController", nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(ScriptedHints, "test.builder.ScriptedHints", "com.tramlo.vantrel.game.CombinationHintFinder", nullptr)
    .ctor<>();

// A builder bound to an injector without building a level.
class OpenBuilder : public FieldBuilder {
 public:
  // The pointer is not owned: the injector has to outlive the builder, which is why the cases
  // declare it first.
  explicit OpenBuilder(inject::Injector* injector) { _injector = injector; }
};

// Records the order of the move guarantee and the fills.
class RecordingBuilder : public FieldBuilder {
 public:
  // The step is written before the base runs, so anything the base calls in turn is recorded after
  // it. The section is found by comparing the field's current camera with the listed items; "-"
  // means it is none of them.
  void checkAndCreateCombination(GameField& field) override {
    const auto& camera = field.currentCamera();
    std::string name = "-";
    for (std::size_t i = 0; i < sections.size(); ++i)
      if (camera == sections[i]) name = std::to_string(i);
    steps.push_back("check " + name);
    FieldBuilder::checkAndCreateCombination(field);
  }
  void fillRandomStones(GameField& field) override {
    steps.push_back("fill");
    FieldBuilder::fillRandomStones(field);
  }
  std::vector<std::string> steps;
  // Left empty by a case without sections, where a check is then recorded as "check -".
  std::vector<std::shared_ptr<camera::CameraItem>> sections;
};

bool sealedUnder(inject::Injector& injector, inject::ClassRef type) {
  return injector.getMapping(type).isSealed();
}

TEST(BuilderComponents, ListedClassTakesTheClassOfAnExistingMappingAndIsMappedSealedUnderTheListedOne) {
  auto parent = std::make_shared<inject::Injector>();
  // The mapping sits in the parent while the builder works on the child, so the subclass can be
  // found only by looking up through the parent. The new mapping is then expected on the child.
  parent->map<GameTimeline>().toType<SubTimeline>();
  auto child = parent->createChildInjector();
  OpenBuilder builder(child.get());

  auto made = builder.initilizeComponents({FieldBuilder::Component::of(classOf<GameTimeline>())});
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<SubTimeline>(made[0]), nullptr);
  EXPECT_EQ(child->getInstance<GameTimeline>(), made[0]);
  EXPECT_TRUE(sealedUnder(*child, classOf<GameTimeline>()));

  // A value mapping names no class: the listed class itself is made.
  auto other = std::make_shared<inject::Injector>();
  mapValue<GameTimeline>(*other, std::make_shared<SubTimeline>());
  auto grandchild = other->createChildInjector();
  OpenBuilder second(grandchild.get());
  auto plain = second.initilizeComponents({FieldBuilder::Component::of(classOf<GameTimeline>())});
  ASSERT_EQ(plain.size(), 1u);
  // This negative check carries the case: a SubTimeline would pass the cast to GameTimeline on the
  // next line as well.
  EXPECT_EQ(std::dynamic_pointer_cast<SubTimeline>(plain[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GameTimeline>(plain[0]), nullptr);
  grandchild->teardown();
  child->teardown();
}

TEST(BuilderComponents, MapEntriesMapUnderTheirTypeAndUnknownEntriesAreSkipped) {
  using vantrel::graphics::layers::InteractiveStoneLayer;
  using vantrel::graphics::layers::StoneLayer;
  inject::Injector injector;
  OpenBuilder builder(&injector);
  FieldBuilder::ComponentList graphics = builder.graphicComponents();
  // With the posters layer and the empty layer above the conveyor belts.
  ASSERT_EQ(graphics.size(), 56u + 2u);
  FieldBuilder::ComponentList list;
  // Picks the single StoneLayer entry out of the real list, so the case runs on the entry the game
  // uses rather than on a copy of it.
  for (const auto& entry : graphics)
    if (entry.type == classOf<StoneLayer>()) list.push_back(entry);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].whatDo, FieldBuilder::MAP_INJECT);

  auto own = std::make_shared<SubTimeline>();
  // Hands over a ready object. The builder must return and map this very instance, which the
  // comparisons with own below check by pointer.
  list.push_back(FieldBuilder::Component::mapOnly(classOf<GameTimeline>(), foundation::Value(own)));
  FieldBuilder::Component odd = FieldBuilder::Component::of(classOf<InteractiveStoneLayer>());
  // An action the builder doesn't know. The entry is dropped without a null in its place: three
  // entries go in and two objects come out.
  odd.whatDo = "mapLater";
  list.push_back(odd);

  auto made = builder.initilizeComponents(list);
  ASSERT_EQ(made.size(), 2u);
  // The entry maps under StoneLayer but makes an InteractiveStoneLayer, so the type a component is
  // found by and the class it is made from are separate.
  EXPECT_NE(std::dynamic_pointer_cast<InteractiveStoneLayer>(made[0]), nullptr);
  EXPECT_EQ(injector.getInstance<StoneLayer>(), made[0]);
  EXPECT_TRUE(sealedUnder(injector, classOf<StoneLayer>()));
  EXPECT_EQ(made[1], own);
  EXPECT_EQ(injector.getInstance<GameTimeline>(), own);
  // Holds for two reasons at once: the odd entry was skipped, and the first entry mapped its
  // object under StoneLayer alone, not under the class it was made from.
  EXPECT_FALSE(injector.hasMapping<InteractiveStoneLayer>());

  // The interactive layer mapped to a subclass beforehand gives the subclass.
  inject::Injector titled;
  titled.map<InteractiveStoneLayer>().toType<SubStoneLayer>();
  OpenBuilder titledBuilder(&titled);
  // The same entry on a fresh injector: the subclass comes from that injector's mapping of the
  // made class, and the result is still found under StoneLayer.
  auto layer = titledBuilder.initilizeComponents({list[0]});
  EXPECT_NE(std::dynamic_pointer_cast<SubStoneLayer>(titled.getInstance<StoneLayer>()), nullptr);
}

TEST(BuilderComponents, EveryListedClassIsMadeByItsClassInListOrder) {
  inject::Injector injector;
  OpenBuilder builder(&injector);
  const auto timeline = builder.timelineComponents();
  const auto logic = builder.logicComponents();
  EXPECT_EQ(timeline.size(), 2u);
  EXPECT_EQ(logic.size(), 54u);
  // The lists share one injector and the timeline goes first, so mappings made by an earlier list
  // are in place when a later one is made.
  for (const auto* list : {&timeline, &logic}) {
    auto made = builder.initilizeComponents(*list);
    ASSERT_EQ(made.size(), list->size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      ASSERT_NE(made[i], nullptr) << (*list)[i].type->name();
      // Results line up with entries by index. isInstance also accepts a subclass, so an entry may
      // yield a more special class than it lists.
      EXPECT_TRUE((*list)[i].type->isInstance(*made[i])) << (*list)[i].type->name();
    }
  }
  EXPECT_EQ(builder.initilizeComponents(builder.graphicComponents()).size(), 56u + 2u);
  injector.teardown();
}

// The player's record is process-wide: put it back after each case.
struct ChurnCase {
  int bonusesLeft;
  bool onlyBonusLevels;
  bool isBonus;
  int completed;
  bool movesGoal;
  // Compared only when the goal counts moves; a goal of another type must keep its 20.
  int expectedMoves;
  int expectedLoseStreak;
};

TEST(ChurnBonus, AddsTheConfiguredMovesAndTheLongestLoseStreakOnlyWhereItMayBeUsed) {
  auto* repository = vantrel::domain::M3Repository::getInstance();
  auto* churn = repository->user()->m3ChurnBonus();
  // With a goal of 20 moves, a usable bonus gives 20 + 5 = 25, and the lose streak of 3 rises to
  // 999.
  repository->gameConfig()->firebaseBonusMoves = 5;
  const ChurnCase cases[] = {
      {1, false, false, 0, true, 25, 999},  // usable: moves and lose streak
      {1, false, false, 0, false, 0, 999},  // no moves goal: only the lose streak
      {1, true, true, 1, true, 20, 3},      // bonus level completed once
      {0, false, false, 0, true, 20, 3},    // no bonus left
      {1, true, false, 0, true, 20, 3},     // limited to bonus levels
      {1, true, true, 0, true, 25, 999},
  };
  for (const ChurnCase& c : cases) {
    churn->bonusesLeft = c.bonusesLeft;
    churn->onlyBonusLevels = c.onlyBonusLevels;
    FieldBuilderDO input;
    input.isBonus = c.isBonus;
    input.completedCnt = c.completed;
    input.loseStreak = 3;
    auto goal = std::make_shared<requirements::LevelRequirement>();
    goal->type = c.movesGoal ? "moves" : "scores";
    goal->count = 20;
    input.requirements.push_back(goal);
    LogCapture log;
    // The builder was never bound to an injector: the call works from the input and the
    // process-wide repository set up above.
    FieldBuilder().tryUseWillChurnBonus(input);
    SCOPED_TRACE(testing::Message() << "bonuses " << c.bonusesLeft << " bonus level " << c.isBonus << " completed "
                                    << c.completed);
    // EXPECT rather than ASSERT, so a failing row doesn't leave the test before the player's
    // record is reset below.
    EXPECT_EQ(goal->count, c.movesGoal ? c.expectedMoves : 20);
    EXPECT_EQ(input.loseStreak, c.expectedLoseStreak);
    // The log line goes with the lose streak, not with the moves: the "scores" row gains no moves
    // and still logs once.
    EXPECT_EQ(log.count("Use churn bonus!"), c.expectedLoseStreak == 999 ? 1 : 0);
  }
  churn->bonusesLeft = 0;
  churn->onlyBonusLevels = false;
  repository->gameConfig()->firebaseBonusMoves = 0;
}

TEST(FieldGeneration, BuildsABoardWithoutReadyMatchesWithAMoveFromTheReplaySeed) {
  Wiring level({
      "?????",
      "??#??",
      "??R??",
      "?????",
      "?????",
  });
  // Both values differ from each other and from the seed, so a mix-up between them would show in
  // the replay checks below.
  level.input->levelForAnalytics = 7;
  level.input->loseStreak = 2;
  LogCapture log;
  FieldBuilder builder;
  std::shared_ptr<GameField> field = level.build(builder);

  ASSERT_NE(field, nullptr);
  EXPECT_EQ(level.injector->getInstance<GameField>(), field);
  EXPECT_TRUE(field->replay);
  EXPECT_EQ(field->width(), 5);
  EXPECT_TRUE(field->getCell(2, 1)->isNull);
  // The drawn R survives the build because the fixture sets saveColor.
  EXPECT_EQ(field->getStone(2, 2)->stoneType(), StoneType::RED);
  for (const auto& stone : level.table()->selectStones(nullptr, selector::SelectType::ALL_FIELD, nullptr))
    EXPECT_TRUE(stone->stoneType()->regular) << stone->posX() << "," << stone->posY();
  // The two questions differ: haveCombinations asks for matches that are ready now,
  // havePossibleCombinations for a move that would make one. A fresh board needs no to the first
  // and yes to the second.
  EXPECT_FALSE(FieldBuilder::haveCombinations(*field, false));
  EXPECT_TRUE(FieldBuilder::havePossibleCombinations(*field));
  EXPECT_TRUE(level.injector->getInstance<BonusCollector>()->enabled());

  EXPECT_EQ(log.count("[FieldBuilder]Random seed = 12345 "), 1);
  // The generator is a static of the builder, so it is checked here, before the second level below
  // is built.
  EXPECT_EQ(FieldBuilder::_randomGenerator, level.injector->getInstance<generators::RandomGenerator>());
  // Both streams start from the input's one seed, which the fixture sets to 12345.
  EXPECT_EQ(FieldBuilder::_randomGenerator->seedRandom->getRandom(), 12345);
  EXPECT_EQ(FieldBuilder::_randomGenerator->seedStonesRandom->getRandom(), 12345);
  auto* replay = timeline::ReplayRecorder::getInstance();
  EXPECT_EQ(replay->seed(), 12345);
  EXPECT_EQ(replay->level(), 7);
  EXPECT_EQ(replay->loseStreak(), 2);
  EXPECT_EQ(replay->timeline(), level.injector->getInstance<GameTimeline>().get());
  EXPECT_EQ(FieldBuilder::_levelForAnalytics, 7);

  // The same seed builds the same board.
  Wiring again({
      "?????",
      "??#??",
      "??R??",
      "?????",
      "?????",
  });
  FieldBuilder other;
  // A second Wiring and a second builder, with the same rows and seed, must give the same board.
  EXPECT_EQ(rowsOf(*again.build(other)), rowsOf(*field));
}

TEST(FieldGeneration, EachPlaceholderIsFilledWithItsOwnEffectWhateverTheShuffledOrder) {
  Wiring level({"RGBY", "GBYR", "BYRG", "YRGB"});
  FieldBuilder builder;
  auto field = level.build(builder);
  struct Place {
    int x, y;
    const StoneEffect* effect;
  };
  // Plain placeholders are mixed in with the special ones, so an effect that lands on the wrong
  // cell shows up twice: missing at its own place and unexpected at another.
  const std::vector<Place> places = {{0, 0, StoneEffect::VERTICAL}, {1, 2, StoneEffect::NONE},
                                     {2, 1, StoneEffect::BOMB}, {3, 3, StoneEffect::HORIZONTAL},
                                     {3, 0, StoneEffect::NONE}};
  for (const Place& p : places) {
    // Draw first, then set the effect: it has to go on the placeholder the cell holds after
    // drawing, not on the colour that stood there before.
    fixture::drawCell(*field->getCell(p.x, p.y), '?');
    field->getStone(p.x, p.y)->effect(p.effect);
  }
  builder.fillRandomStones(*field);
  for (const Place& p : places) {
    // Fetched again by position, as the stone seen before the fill need not be the one standing
    // there now.
    const auto& stone = field->getStone(p.x, p.y);
    EXPECT_TRUE(stone->stoneType()->regular) << p.x << "," << p.y;
    EXPECT_EQ(stone->effect(), p.effect) << p.x << "," << p.y;
  }
}

TEST(FieldGeneration, ThreeCamerasAreEachCheckedForAMoveBeforeTheFirstFill) {
  Wiring level({"????", "????", "????", "????"});
  // Mapped before the build, so that the level's controller is made as a ThreeCameras.
  level.injector->map<camera::CameraController>().toType<ThreeCameras>();
  RecordingBuilder builder;
  builder.sections = ThreeCameras::cameras;
  level.build(builder);
  // Each section gets its own move check, with the field's camera set to it, and both fills come
  // after the last check.
  EXPECT_EQ(builder.steps, (std::vector<std::string>{"check 0", "check 1", "check 2", "fill", "fill"}));

  Wiring plain({"????", "????", "????"});
  RecordingBuilder single;
  plain.build(single);
  EXPECT_EQ(single.steps, (std::vector<std::string>{"check -", "fill", "fill"}));
}

TEST(FieldGeneration, ABoardWithoutAnyShapeIsLeftAsItIs) {
  // Two by two has no room for a line of three in either direction, so no arrangement of stones
  // could help.
  Wiring level({"RG", "BY"});
  LogCapture log;
  FieldBuilder builder;
  auto field = level.build(builder);
  EXPECT_EQ(log.count("[FieldBuilder]No combinations can be created on Field. Skip shuffling. "), 1);
  // No report from the shuffle loop: the builder gives up before it tries, which also keeps the
  // drawn colours in place.
  EXPECT_EQ(log.count("shuffles:"), 0);
  EXPECT_EQ(rowsOf(*field), (std::vector<std::string>{"RG", "BY"}));
}

TEST(FieldGeneration, ShapesWithoutAMoveAreReshuffledThenGivenAMoveOfRegularStones) {
  // Four different kinds in a row can never be shuffled into a move.
  Wiring level({"RGBY"});
  LogCapture log;
  int events = 0;
  vantrel::analytics::Analytics::setDesignTracker([&](const std::string&, double, const std::string&) { ++events; });
  FieldBuilder builder;
  auto field = level.build(builder);
  // The tracker holds a reference to the local counter, so it must be cleared before the test
  // returns.
  vantrel::analytics::Analytics::setDesignTracker(nullptr);
  EXPECT_EQ(log.count("[FieldBuilder]field doen't have any combination, try to create one "), 1);
  // The 50 attempts run out first, and only then is a move made by recolouring. A line of three
  // needs three of a kind, so at least two of these four distinct stones have to change.
  EXPECT_EQ(log.count("[FieldBuilder]shuffles: 50 combinations: 0 haveCombinations: false "), 1);
  EXPECT_EQ(log.count("CAN'T CREATE FIELD"), 0);
  // Running out of shuffles is not reported as long as the recolouring gives a move.
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(FieldBuilder::havePossibleCombinations(*field));
}

TEST(Reshuffle, ABoardWithAMoveAndNoReadyMatchIsNotTouched) {
  Wiring level({"????", "????", "????", "????"});
  FieldBuilder builder;
  auto field = level.build(builder);
  const auto before = rowsOf(*field);
  // Starts after the build, so the counts below cover this one call and not the build's own
  // shuffle report.
  LogCapture log;
  selector::SHUFFLE_STONES shuffleStones;
  FieldBuilder::fillFieldAndRemoveCombinations(*field, &shuffleStones);
  EXPECT_EQ(log.count("shuffles: 0 combinations:"), 1);
  EXPECT_EQ(log.count("haveCombinations: false"), 1);
  EXPECT_EQ(rowsOf(*field), before);
}

TEST(Reshuffle, ReadyMatchesThatNoShuffleRemovesStopAfterFiftyAttemptsWithOneEvent) {
  // With a single kind on the board, every shuffle gives back the same nine stones and the same
  // ready matches, so the loop can end only at its limit.
  Wiring level({"RRR", "RRR", "RRR"});
  FieldBuilder builder;
  auto field = level.build(builder);
  LogCapture log;
  std::vector<std::string> events;
  vantrel::analytics::Analytics::setDesignTracker(
      [&](const std::string& event, double value, const std::string& area) {
        // Joins event, value and area into one string, so a single comparison checks them and the
        // number of events.
        events.push_back(event + " " + std::to_string(static_cast<int>(value)) + " " + area);
      });
  selector::SHUFFLE_STONES shuffleStones;
  FieldBuilder::fillFieldAndRemoveCombinations(*field, &shuffleStones);
  vantrel::analytics::Analytics::setDesignTracker(nullptr);
  // One event for the whole run, not one per attempt.
  EXPECT_EQ(events, (std::vector<std::string>{"Levels:GenAttempsEnd:ReadyCombinations 1 Group0:Level_001"}));
  EXPECT_EQ(log.count("shuffles: 50"), 1);
  EXPECT_EQ(log.count("haveCombinations: true"), 1);
  // A board with ready matches is kept as it is; this message belongs to the case where no move
  // can be made.
  EXPECT_EQ(log.count("CAN'T CREATE FIELD"), 0);
  EXPECT_EQ(rowsOf(*field), (std::vector<std::string>{"RRR", "RRR", "RRR"}));
}

TEST(RandomCombination, PrefersTwoStoneCandidatesAndNeverTakesTheLastOfSeveral) {
  Wiring level({"RGBY", "GBYR", "BYRG"});
  // A singleton, so the finder the test scripts is the same object the builder asks.
  level.injector->map<CombinationHintFinder>().toSingleton<ScriptedHints>();
  FieldBuilder builder;
  auto field = level.build(builder);
  auto hints = std::dynamic_pointer_cast<ScriptedHints>(level.injector->getInstance<CombinationHintFinder>());
  ASSERT_NE(hints, nullptr);
  // Makes a candidate whose moving stone is at (x, y), going RIGHT, with the given stones as the
  // rest of its line.
  auto move = [&](int x, int y, std::vector<GameStone*>& stones) {
    auto c = std::make_shared<Combination>(field->getStone(x, y).get(), Direction::RIGHT, nullptr, nullptr);
    c->stones(&stones);
    return c;
  };
  std::vector<GameStone*> three{field->getStone(0, 1).get(), field->getStone(0, 2).get(), field->getStone(1, 2).get()};
  std::vector<GameStone*> pairA{field->getStone(1, 0).get(), field->getStone(2, 0).get()};
  std::vector<GameStone*> pairB{field->getStone(1, 1).get(), field->getStone(2, 1).get()};
  auto longMove = move(0, 0, three);
  // The combination keeps its own copy of the stone list.
  auto first = move(0, 0, pairA);
  auto second = move(0, 1, pairB);

  hints->scripted = FieldBuilder::CombinationList{longMove, first, second};
  // Two pairs are left once the longer candidate is passed over, and the last is never taken, so
  // the pick is certain to be first although it is drawn at random.
  EXPECT_EQ(FieldBuilder::getRandomCombination(*field), first);
  hints->scripted = FieldBuilder::CombinationList{longMove, second};
  // A lone pair is taken even though it is also the last; the longer candidate counts only when no
  // pair is left, as the next check shows.
  EXPECT_EQ(FieldBuilder::getRandomCombination(*field), second);
  hints->scripted = FieldBuilder::CombinationList{longMove};
  EXPECT_EQ(FieldBuilder::getRandomCombination(*field), longMove);

  // A candidate holding a stone of no regular kind is no candidate.
  fixture::drawCell(*field->getCell(2, 0), 'L');
  // The list holds raw pointers, so it is refreshed after the cell has been redrawn.
  pairA[1] = field->getStone(2, 0).get();
  // Its own list was copied before the redraw and still names the earlier stone, so it must not be
  // used again.
  first.reset();
  auto locked = move(0, 0, pairA);
  hints->scripted = FieldBuilder::CombinationList{locked};
  EXPECT_EQ(FieldBuilder::getRandomCombination(*field), nullptr);

  LogCapture log;
  std::vector<std::string> events;
  vantrel::analytics::Analytics::setDesignTracker(
      [&](const std::string& event, double, const std::string&) { events.push_back(event); });
  // The script still offers the locked candidate alone, so no move can be made: one log line and
  // one NoMoves event.
  FieldBuilder::createRandomCombination(*field);
  vantrel::analytics::Analytics::setDesignTracker(nullptr);
  EXPECT_EQ(log.count("CAN'T CREATE FIELD"), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"Levels:GenAttempsEnd:NoMoves"}));
}

TEST(RandomCombination, AMovingStoneOfNoRegularKindTakesAShuffleKindAndItsPartnerIsRerolledAway) {
  Wiring level({"RGBY", "GBYR"});
  FieldBuilder builder;
  auto field = level.build(builder);
  // A lock has no regular kind to give to the line, so the kind has to come from the generator's
  // shuffle stone.
  fixture::drawCell(*field->getCell(0, 0), 'L');
  Combination move(field->getStone(0, 0).get(), Direction::RIGHT, nullptr, nullptr);
  std::vector<GameStone*> stones{field->getStone(1, 1).get(), field->getStone(2, 1).get()};
  move.stones(&stones);
  FieldBuilder::setFakeCombination(*field, &move);
  // The kind is random, so it is read from one line stone and the others are compared with it.
  const StoneType* kind = field->getStone(1, 1)->stoneType();
  EXPECT_TRUE(kind->regular);
  EXPECT_EQ(field->getStone(2, 1)->stoneType(), kind);
  // (1, 0) is where the stone from (0, 0) would go. It must not share the line's kind, while the
  // lock itself keeps its own.
  EXPECT_NE(field->getStone(1, 0)->stoneType(), kind);
  EXPECT_EQ(field->getStone(0, 0)->stoneType(), StoneType::LOCK);

  // No combination in, none out: a null is passed through rather than treated as an error.
  EXPECT_EQ(FieldBuilder::changeCombination(*field, nullptr), nullptr);
}

}  // namespace
}  // namespace buildertest
