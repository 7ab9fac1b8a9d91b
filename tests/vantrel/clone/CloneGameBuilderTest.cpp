#include <cstdlib>
#include <gtest/gtest.h>

#include "foundation/Cc.h"
#include "foundation/events/EventDispatcher.h"
#include "host/MemoryConsole.h"
#include "tests/vantrel/clone/CloneFixture.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/LevelCounter.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stones/RegularStoneInfo.h"

namespace clonetest {
namespace {

std::vector<int> drawsOf(const generators::MathRandomStone& stream) {
  generators::MathRandomStone probe;
  probe.applyFrom(stream);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(probe.nextInt(1000));
  return draws;
}

// Plain boards, chests and painted cells, flowers and ghosts, horns and
// glass, motion lines and portals, runes, columns and posters.
class EveryTrialMove : public ::testing::TestWithParam<int> {};

TEST_P(EveryTrialMove, LeavesTheCopyEqualToTheBoardAndTheLevelUntouched) {
  CopiedLevel level(GetParam());
  ASSERT_NE(level.builder, nullptr);
  ASSERT_TRUE(level.builder->configure());
  ASSERT_EQ(boardcopy::difference(level.real(), level.copy()), "");
  // The comparison sees a changed field.
  const GameStone* some = level.game.possibleMoves().front()->stone();
  level.copy().getStone(some->posX(), some->posY())->netLevel += 1;
  EXPECT_NE(boardcopy::difference(level.real(), level.copy()), "");
  ASSERT_TRUE(level.builder->configure());
  auto& random = *level.game.injector->getInstance<generators::RandomGenerator>();
  const std::vector<int> decisions = drawsOf(*random.seedRandom);
  const std::vector<int> drops = drawsOf(*random.seedStonesRandom);
  const std::uint64_t board = level.game.hash();
  const int frame = level.game.timeline->currentFrame();
  const int moves = level.game.counter->getValue(LevelCounter::MOVE_COUNT);

  GameField::CombinationList candidates = level.game.possibleMoves();
  ASSERT_FALSE(candidates.empty());
  if (candidates.size() > 6) candidates.resize(6);
  int matched = 0;
  for (const auto& move : candidates) {
    auto data = level.trial(move);
    ASSERT_NE(data, nullptr) << move->debugInfoString();
    EXPECT_EQ(data->combination, move);
    ASSERT_NE(data->levelCounter, nullptr);
    // The copy counted the move's explosions; the real board did not.
    EXPECT_EQ(data->explodedStones.empty(), data->combinations.empty()) << move->debugInfoString();
    EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "") << move->debugInfoString();
    for (const auto& stone : data->explodedStones) EXPECT_TRUE(stone->isClone);
    matched += data->combinations.empty() ? 0 : 1;
  }
  EXPECT_GT(matched, 0);
  EXPECT_EQ(drawsOf(*random.seedRandom), decisions);
  EXPECT_EQ(drawsOf(*random.seedStonesRandom), drops);
  EXPECT_EQ(level.game.hash(), board);
  EXPECT_EQ(level.game.timeline->currentFrame(), frame);
  EXPECT_EQ(level.game.counter->getValue(LevelCounter::MOVE_COUNT), moves);
  // Between moves the level's timeline holds the display clock again.
  EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
  EXPECT_FALSE(level.clock.juggler.contains(level.builder->cloneTimeline()));
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, EveryTrialMove, ::testing::Values(1, 4, 13, 17, 21, 25, 29, 33));

TEST(CloneGameBuilder, ATrialMoveHoldsTheDisplayClockAndItsMatchesComeBack) {
  CopiedLevel level(1);
  const auto move = level.game.possibleMoves().front();
  const int frame = level.game.timeline->currentFrame();
  level.builder->startCreateCombinationData(move);
  EXPECT_TRUE(level.clock.juggler.contains(level.builder->cloneTimeline()));
  EXPECT_FALSE(level.clock.juggler.contains(level.game.timeline));
  // 1/60 s at 30 times speed: 50 steps of the copy, none of the level.
  level.clock.juggler.advanceTime(1.0f / 60.0f);
  EXPECT_EQ(level.game.timeline->currentFrame(), frame);
  for (int n = 0; n < 60 && level.results.empty(); ++n) level.clock.juggler.advanceTime(1.0f / 60.0f);
  ASSERT_EQ(level.results.size(), 1u);
  const auto& data = *level.results.front();
  ASSERT_FALSE(data.combinations.empty());
  // Every stone of the produced matches exploded on the copy.
  for (const GameStone* stone : *data.combinations.front()->stones()) {
    bool found = false;
    for (const auto& exploded : data.explodedStones) found = found || exploded.get() == stone;
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(level.game.timeline->currentFrame(), frame);
}

// A result no one reads: the trial plays as a read one, frame for frame,
// and hands back its move alone until the next receiver is set.
TEST(CloneGameBuilder, AnUnreadTrialPlaysAsAReadOneAndCarriesItsMoveAlone) {
  CopiedLevel level(4);
  const auto move = level.game.possibleMoves().front();
  auto framesOf = [&level, &move] {
    const std::size_t before = level.results.size();
    level.builder->startCreateCombinationData(move);
    int frames = 0;
    for (; frames < 120 && level.results.size() == before; ++frames) level.clock.juggler.advanceTime(1.0f / 60.0f);
    return frames;
  };
  const int read = framesOf();
  ASSERT_FALSE(level.results.back()->combinations.empty());
  level.results.clear();
  level.builder->readResults(false);
  EXPECT_EQ(framesOf(), read);
  ASSERT_EQ(level.results.size(), 1u);
  EXPECT_EQ(level.results.back()->combination, move);
  EXPECT_TRUE(level.results.back()->combinations.empty());
  EXPECT_TRUE(level.results.back()->explodedStones.empty());
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
  level.results.clear();
  level.builder->setCallback(CloneGameBuilder::CompleteCallback::lambda(
      [&level](std::shared_ptr<CombinationData> data) { level.results.push_back(std::move(data)); }));
  EXPECT_EQ(framesOf(), read);
  ASSERT_EQ(level.results.size(), 1u);
  EXPECT_FALSE(level.results.back()->combinations.empty());
  EXPECT_FALSE(level.results.back()->explodedStones.empty());
}

TEST(CloneGameBuilder, AnAbortMidMoveGivesTheClockBackAndTheNextMoveStartsClean) {
  CopiedLevel level(4);
  const auto moves = level.game.possibleMoves();
  ASSERT_GE(moves.size(), 2u);
  level.builder->startCreateCombinationData(moves[0]);
  // A few steps of the copy: explosions filed, some played.
  level.clock.juggler.advanceTime(0.002f);
  level.builder->resetCreateCombinationData();
  EXPECT_FALSE(level.builder->active());
  EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
  EXPECT_FALSE(level.clock.juggler.contains(level.builder->cloneTimeline()));
  // Ignored while inactive.
  level.builder->startCreateCombinationData(moves[1]);
  EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
  level.builder->activate();
  ASSERT_NE(level.trial(moves[1]), nullptr);
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
}

// The hint's and the opponent's random picks draw from the process-wide
// source after an analysis: the trials before them must leave it alone.
TEST(CloneGameBuilder, TrialMovesLeaveTheProcessWideRandomSourceWhereItWas) {
  CopiedLevel level(4);
  auto& global = vantrel::misc::GlobalRandom::instance();
  const auto moves = level.game.possibleMoves();
  ASSERT_GE(moves.size(), 2u);
  global.seed(17);
  const double untouched = global.nextDouble();
  global.seed(17);
  for (int i = 0; i < 2; ++i) {
    auto data = level.trial(moves[static_cast<std::size_t>(i)]);
    ASSERT_NE(data, nullptr);
    // A counter copy the caller keeps, as the analysis does.
    auto kept = data->levelCounter->copy();
    EXPECT_NE(kept->uniqueID, data->levelCounter->uniqueID);
  }
  EXPECT_EQ(global.nextDouble(), untouched);
}

TEST(CloneGameBuilder, TheCopyTakesTheMovesGoalOfTheLevel) {
  CopiedLevel level(1);
  auto* copy = level.builder->game();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->counter()->mode(), std::optional<std::string>(LevelCounter::MODE_MOVES));
  EXPECT_GT(copy->counter()->getValue(LevelCounter::HAS_MOVES), 0);
  EXPECT_TRUE(copy->field()->unitTest);
  EXPECT_FALSE(level.real().unitTest);
}

// On either board, and on a selection kept from an alignment that passed.
TEST(CloneGameBuilder, ACellWithoutAStoneIsRefusedWithAnErrorAndNoTrialMove) {
  for (const bool onCopy : {false, true}) {
    SCOPED_TRACE(onCopy ? "copy" : "board");
    CopiedLevel level(1);
    ASSERT_TRUE(level.builder->configure());
    host::MemoryConsole console;
    Cc::setConsole(&console);
    const auto move = level.game.possibleMoves().front();
    GameField& board = onCopy ? level.copy() : level.real();
    GameCell* cell = board.getCell(move->stone()->posX() == 0 ? 1 : 0, 0);
    auto kept = cell->putStone(nullptr);
    EXPECT_FALSE(level.builder->configure());
    EXPECT_EQ(level.trial(move, 5), nullptr);
    EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
    cell->putStone(kept);
    Cc::setConsole(nullptr);
    bool logged = false;
    for (const auto& entry : console.entries()) logged = logged || entry.channel == "CloneGameBuilder";
    EXPECT_TRUE(logged);
    EXPECT_TRUE(level.builder->configure());
    EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
  }
}

// A copy that cannot be aligned for a candidate ends the analysis there with
// the moves already played, and gives the clock back: waiting for a result
// that never comes would hold the analysis (and an opponent's turn) for good.
TEST(CloneGameBuilder, AnAnalysisWhoseCopyCannotBeAlignedEndsWithTheMovesItHas) {
  CopiedLevel level(1);
  host::MemoryConsole console;
  Cc::setConsole(&console);
  int answers = 0;
  auto answered = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++answers; });
  level.hints->dispatcher->addEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, answered);
  // Once the first candidate has played, a cell of the board loses its stone.
  GameCell* cell = level.real().getCell(0, 0);
  GameStonePtr kept;
  auto firstEnd = foundation::events::EventListener::lambda([&](foundation::events::Event&) {
    if (!kept) kept = cell->putStone(nullptr);
  });
  level.builder->game()->dispatcher()->addEventListener("CASCADE_COMPLETE", firstEnd, false, 100);
  level.hints->startAnalyzeCombinations();
  ASSERT_TRUE(level.hints->analyzing());
  ASSERT_GE(level.hints->getCombinations()->size(), 2u);
  const auto first = level.hints->getCombinations()->front();
  for (int n = 0; n < 600 && level.hints->analyzing(); ++n) level.clock.juggler.advanceTime(1.0f / 60.0f);
  level.builder->game()->dispatcher()->removeEventListener("CASCADE_COMPLETE", firstEnd);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(level.hints->analyzing());
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(level.hints->getBestCombination(), first);
  EXPECT_FALSE(level.builder->active());
  EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
  EXPECT_FALSE(level.clock.juggler.contains(level.builder->cloneTimeline()));
  // With the board whole again the next analysis runs to its end.
  cell->putStone(kept);
  level.hints->startAnalyzeCombinations();
  for (int n = 0; n < 6000 && level.hints->analyzing(); ++n) level.clock.juggler.advanceTime(1.0f / 60.0f);
  EXPECT_EQ(answers, 2);
  level.hints->dispatcher->removeEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, answered);
  Cc::setConsole(nullptr);
}

// The copy's stones take the board's landing marks, and lose the ones a
// trial left on them.
TEST(CloneGameBuilder, TheCopysStonesTakeTheBoardsLandingMarks) {
  CopiedLevel level(1);
  ASSERT_TRUE(level.builder->configure());
  const GameStone* some = level.game.possibleMoves().front()->stone();
  GameStone& real = *level.real().getStone(some->posX(), some->posY());
  GameStone& copy = *level.copy().getStone(some->posX(), some->posY());
  const struct {
    bool onBoard;
    bool leftOnCopy;
  } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.onBoard ? "marked" : "unmarked") + " board stone, " +
                 (c.leftOnCopy ? "marked" : "unmarked") + " copy stone");
    real.lastStepMove = c.onBoard;
    copy.lastStepMove = c.leftOnCopy;
    ASSERT_TRUE(level.builder->configure());
    EXPECT_EQ(bool(copy.lastStepMove), c.onBoard);
  }
}

// An alignment that moves a copy stone points its last move from where it
// stood; the next trial points it back (its start, or the alignment after
// it), also where the trial never reached.
TEST(CloneGameBuilder, AStoneAnAlignmentMovedStandsStillAfterTheNextTrial) {
  CopiedLevel level(4);
  ASSERT_TRUE(level.builder->configure());
  const auto moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  const GameStone* moved = moves.front()->stone();
  // A stone far from the move's: the trial writes no slot near it.
  GameStone* far = nullptr;
  for (int x = 0; x < level.real().width() && far == nullptr; ++x)
    for (int y = 0; y < level.real().height() && far == nullptr; ++y)
      if (std::abs(x - moved->posX()) + std::abs(y - moved->posY()) >= 6 && level.real().getStone(x, y))
        far = level.real().getStone(x, y).get();
  ASSERT_NE(far, nullptr);
  const int x = far->posX();
  const int y = far->posY();
  const Direction* still = Direction::getDirection(0, 0);
  // The real stone off its place (a write no hook tells of: aligned by the
  // test), so that the alignment moves the copy's after it.
  far->setPosition(x, y + (y + 1 < level.real().height() ? 1 : -1));
  ASSERT_TRUE(level.builder->configure());
  ASSERT_NE(level.copy().getStone(x, y)->lastMove, still);
  const int shortened = level.builder->alignmentsShortened();
  ASSERT_NE(level.trial(moves.front()), nullptr);
  // The trial's end aligned only the cells it reached.
  EXPECT_GT(level.builder->alignmentsShortened(), shortened);
  for (int cx = 0; cx < level.copy().width(); ++cx)
    for (int cy = 0; cy < level.copy().height(); ++cy)
      if (const auto& stone = level.copy().getStone(cx, cy)) { EXPECT_EQ(stone->lastMove, still) << cx << "," << cy; }
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
  far->setPosition(x, y);
}

// A trial's end aligns only the cells it reached and leaves the copy's
// counters as the trial left them: the next trial starts from the level's
// counters all the same, also after they changed in between.
TEST(CloneGameBuilder, EachTrialStartsFromTheLevelsCounters) {
  CopiedLevel level(4);
  const auto moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  const auto move = moves.front();
  level.game.counter->setCounterValue("probe", 3);
  auto first = level.trial(move);
  ASSERT_NE(first, nullptr);
  const std::string counted = first->levelCounter->toString();
  EXPECT_EQ(first->levelCounter->getValue("probe"), 3);
  const int shortened = level.builder->alignmentsShortened();
  const int skipped = level.builder->alignmentsSkipped();
  auto again = level.trial(move);
  ASSERT_NE(again, nullptr);
  // Both ways the board stood still: the short alignment after the trial,
  // the skipped one before the next.
  EXPECT_GT(level.builder->alignmentsShortened(), shortened);
  EXPECT_GT(level.builder->alignmentsSkipped(), skipped);
  EXPECT_EQ(again->levelCounter->toString(), counted);
  level.game.counter->setCounterValue("probe", 5);
  auto changed = level.trial(move);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->levelCounter->getValue("probe"), 5);
}

// Between alignments the selection is kept while no cell object of either
// board is replaced: a cell put in place of another is the one aligned.
TEST(CloneGameBuilder, ACellPutInPlaceOfAnotherIsTheOneAligned) {
  CopiedLevel level(1);
  ASSERT_TRUE(level.builder->configure());
  ASSERT_TRUE(level.builder->configure());
  FieldTable& table = *level.real().table();
  auto fresh = std::make_shared<GameCell>(2, 2);
  fresh->iceLevel = 2;
  fresh->setDirection(table.getCell(2, 2)->getDirection());
  fresh->putStone(std::make_shared<GameStone>(StoneType::RED, 2, 2));
  GameCellPtr kept = table.putCell(2, 2, fresh);
  ASSERT_TRUE(level.builder->configure());
  EXPECT_EQ(level.copy().getCell(2, 2)->iceLevel, 2);
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
  table.putCell(2, 2, kept);
  ASSERT_TRUE(level.builder->configure());
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
}

TEST(CloneGameBuilder, AMoveWhoseStoneLeftTheBoardPlaysAsNothing) {
  CopiedLevel level(1);
  const auto move = level.game.possibleMoves().front();
  GameCell* cell = level.real().getCell(move->stone()->posX(), move->stone()->posY());
  // The listed stone stays alive (the analysis keeps it) but is off the board.
  auto listed = cell->putStone(std::make_shared<GameStone>(StoneType::RED, cell->posX(), cell->posY()));
  const std::size_t before = level.results.size();
  level.builder->startCreateCombinationData(move);
  ASSERT_EQ(level.results.size(), before + 1);
  EXPECT_TRUE(level.results.back()->combinations.empty());
  EXPECT_TRUE(level.results.back()->explodedStones.empty());
  EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
  cell->putStone(listed);
}

// A copy stone a trial left of another kind or effect (its bomb's delay
// spent) takes rules as a new stone of the real one's kind and effect has,
// and the real one's own kind under a bonus's rules (an ice cream or a
// colour bomb made from a red stone stays red to the finder and the chests).
TEST(CloneGameBuilder, AStoneOfAnotherKindOrEffectTakesTheRulesANewStoneHas) {
  struct Case {
    const StoneType* copyType;
    const StoneEffect* copyEffect;
    const StoneType* type;
    const StoneEffect* effect;
  };
  const Case cases[] = {
      {StoneType::BLUE, StoneEffect::BOMB, StoneType::RED, StoneEffect::BOMB},
      {StoneType::BLUE, StoneEffect::NONE, StoneType::RED, StoneEffect::BOMB},
      {StoneType::BLUE, StoneEffect::BOMB, StoneType::BLUE, StoneEffect::VERTICAL},
      {StoneType::BLUE, StoneEffect::BOMB, StoneType::RED, StoneEffect::NONE},
      {StoneType::BLUE, StoneEffect::NONE, StoneType::SUPER, StoneEffect::SUPER},
      {StoneType::BLUE, StoneEffect::NONE, StoneType::RED, StoneEffect::ICE_CREAM},
      {StoneType::BLUE, StoneEffect::NONE, StoneType::RED, StoneEffect::SUPER},
      {StoneType::RED, StoneEffect::ICE_CREAM, StoneType::RED, StoneEffect::SUPER},
  };
  CopiedLevel level(1);
  ASSERT_TRUE(level.builder->configure());
  const GameStone* some = level.game.possibleMoves().front()->stone();
  const int x = some->posX();
  const int y = some->posY();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.copyType->name()) + "/" + std::string(c.copyEffect->name()) + " to " +
                 std::string(c.type->name()) + "/" + std::string(c.effect->name()));
    GameStone& real = *level.real().getStone(x, y);
    real.stoneType(c.type);
    real.effect(c.effect);
    GameStone& copy = *level.copy().getStone(x, y);
    copy.stoneType(c.copyType);
    copy.effect(c.copyEffect);
    copy.getInfo()->resetDelayed();
    ASSERT_TRUE(level.builder->configure());
    const GameStone fresh(c.type, x, y, c.effect);
    const stones::StoneInfo& rules = *copy.getInfo();
    EXPECT_EQ(typeid(rules), typeid(*fresh.getInfo()));
    EXPECT_EQ(rules.getStoneType(), c.type);
    EXPECT_EQ(rules.realEffect(), c.effect);
    EXPECT_EQ(copy.effect(), fresh.effect());
    EXPECT_EQ(copy.getStoneType(), c.type);
    EXPECT_EQ(copy.stoneType(), fresh.stoneType());
    EXPECT_EQ(copy.hasRegularRules(), fresh.hasRegularRules());
    EXPECT_EQ(rules.getStone(), &copy);
    if (fresh.hasRegularRules()) {
      EXPECT_EQ(static_cast<const stones::RegularStoneInfo&>(rules).delayed(),
                static_cast<const stones::RegularStoneInfo&>(*fresh.getInfo()).delayed());
    }
  }
}

// A level's next board makes its copy anew: that copy takes the result the
// last one left, with nothing of the last board's trials in it.
TEST(CloneGameBuilder, ACopyMadeAnewTakesTheResultTheLastOneLeftAsANewOne) {
  auto summary = [](const CombinationData& data) {
    std::string text = std::to_string(data.combinations.size()) + " matches;";
    for (const auto& stone : data.explodedStones)
      text += " " + std::to_string(stone->posX()) + "," + std::to_string(stone->posY());
    return text + "; " + data.levelCounter->toString();
  };
  const CombinationData* left = nullptr;
  {
    // Another board with counters of its own and every move's stones.
    CopiedLevel before(12, 23);
    before.game.counter->setCounterValue("probe", 9);
    for (const auto& move : before.game.possibleMoves()) ASSERT_NE(before.trial(move), nullptr);
    left = before.results.back().get();
    before.results.clear();
  }
  std::shared_ptr<CombinationData> kept;
  std::string keptSummary;
  {
    CopiedLevel level(4);
    const auto moves = level.game.possibleMoves();
    ASSERT_FALSE(moves.empty());
    kept = level.trial(moves.front());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept.get(), left);
    EXPECT_EQ(kept->combination, moves.front());
    EXPECT_EQ(kept->levelCounter->getValue("probe"), 0);
    keptSummary = summary(*kept);
    // Held on, so that the next copy makes a new one.
    kept->combinations.clear();
    kept->explodedStones.clear();
  }
  CopiedLevel level(4);
  const auto fresh = level.trial(level.game.possibleMoves().front());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh.get(), kept.get());
  EXPECT_EQ(summary(*fresh), keptSummary);
}

// What a trial's result tells of its move: its matches, and the place and
// kind of every stone it exploded, in order.
std::vector<std::intptr_t> outcome(const CombinationData& data) {
  std::vector<std::intptr_t> out{static_cast<std::intptr_t>(data.combinations.size()),
                                 data.levelCounter ? data.levelCounter->getValue(LevelCounter::SCORES) : -1};
  for (const auto& stone : data.explodedStones) {
    out.push_back(stone->posX() * 100 + stone->posY());
    out.push_back(reinterpret_cast<std::intptr_t>(stone->getStoneType()));
  }
  return out;
}

// A trial filed by the analysis leaves its start to the copy's next step: the
// player's move stops most before it. Stopped there, it wrote nothing; played
// on, it ends as one started at once.
TEST(CloneGameBuilder, AFiledTrialStartsInTheCopysStepAsOneStartedAtOnce) {
  CopiedLevel level(4);
  GameField::CombinationList moves = level.game.possibleMoves();
  ASSERT_GE(moves.size(), 2u);
  if (moves.size() > 4) moves.resize(4);
  for (const auto& move : moves) {
    const auto now = level.trial(move);
    ASSERT_NE(now, nullptr) << move->debugInfoString();
    const std::vector<std::intptr_t> expected = outcome(*now);

    // Stopped before the copy's step: the copy stands as aligned, the
    // clock is the level's again, and the next filed trial plays in full.
    level.builder->startFiledCombinationData(move);
    ASSERT_TRUE(level.builder->game()->startPending());
    EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "") << move->debugInfoString();
    level.builder->resetCreateCombinationData();
    EXPECT_FALSE(level.builder->game()->startPending());
    EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "") << move->debugInfoString();
    EXPECT_TRUE(level.clock.juggler.contains(level.game.timeline));
    EXPECT_FALSE(level.clock.juggler.contains(level.builder->cloneTimeline()));
    level.builder->activate();

    const std::size_t before = level.results.size();
    level.builder->startFiledCombinationData(move);
    for (int n = 0; n < 120 && level.results.size() == before; ++n) level.clock.juggler.advanceTime(1.0f / 60.0f);
    ASSERT_EQ(level.results.size(), before + 1) << move->debugInfoString();
    EXPECT_EQ(outcome(*level.results.back()), expected) << move->debugInfoString();
    EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "") << move->debugInfoString();
  }
}

// Two neighbours of different kinds on the board, swapped where no cycle
// runs: the board moved on without the copy.
void swapTwoKinds(GameField& field) {
  for (int x = 0; x + 1 < field.width(); ++x)
    for (int y = 0; y < field.height(); ++y) {
      const GameStonePtr& one = field.getStone(x, y);
      const GameStonePtr& two = field.getStone(x + 1, y);
      if (!one || !two || one->getStoneType() == two->getStoneType()) continue;
      field.swap(one, two);
      return;
    }
}

// The first move's trial on level 4 with two kinds swapped on the board,
// the copy aligned at once: what a deferred alignment must also give.
std::vector<std::intptr_t> outcomeAlignedAtOnce() {
  CopiedLevel aligned(4);
  EXPECT_TRUE(aligned.builder->configure());
  swapTwoKinds(aligned.real());
  EXPECT_TRUE(aligned.builder->configure());
  const auto expected = aligned.trial(aligned.game.possibleMoves().front());
  if (expected == nullptr) {
    ADD_FAILURE() << "the trial aligned at once gave no result";
    return {};
  }
  return outcome(*expected);
}

// The analysis start can leave the copy's alignment to its first filed
// trial: one stopped before its start leaves the copy fit for the next,
// and the trial that starts plays as on a copy aligned at once.
TEST(CloneGameBuilder, AnAlignmentLeftToTheFirstTrialPlaysAsOneMadeAtOnce) {
  const std::vector<std::intptr_t> expected = outcomeAlignedAtOnce();
  ASSERT_FALSE(expected.empty());

  CopiedLevel level(4);
  ASSERT_TRUE(level.builder->configure());
  swapTwoKinds(level.real());
  ASSERT_NE(boardcopy::difference(level.real(), level.copy()), "");
  const auto move = level.game.possibleMoves().front();
  ASSERT_TRUE(level.builder->canFollowLater());
  level.builder->followLater();
  level.builder->startFiledCombinationData(move);
  ASSERT_TRUE(level.builder->game()->startPending());
  level.builder->resetCreateCombinationData();

  level.builder->activate();
  ASSERT_TRUE(level.builder->canFollowLater());
  level.builder->followLater();
  level.builder->startFiledCombinationData(move);
  ASSERT_TRUE(level.builder->game()->startPending());
  for (int n = 0; n < 120 && level.results.empty(); ++n) level.clock.juggler.advanceTime(1.0f / 60.0f);
  ASSERT_EQ(level.results.size(), 1u);
  EXPECT_EQ(outcome(*level.results.back()), expected);
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
}

// A write of the board from outside the level's timeline (a booster's)
// between a trial's filing and its start gives notice first: the alignment
// left to the start is done on the board the trial was filed on.
TEST(CloneGameBuilder, ANoticeBeforeAnOutsideWriteAlignsALeftAlignmentAtOnce) {
  const std::vector<std::intptr_t> expected = outcomeAlignedAtOnce();
  ASSERT_FALSE(expected.empty());

  CopiedLevel level(4);
  ASSERT_TRUE(level.builder->configure());
  swapTwoKinds(level.real());
  const auto move = level.game.possibleMoves().front();
  ASSERT_TRUE(level.builder->canFollowLater());
  level.builder->followLater();
  level.builder->startFiledCombinationData(move);
  ASSERT_TRUE(level.builder->game()->startPending());
  level.builder->alignPending();
  EXPECT_EQ(boardcopy::difference(level.real(), level.copy()), "");
  EXPECT_TRUE(level.builder->game()->startPending());

  swapTwoKinds(level.real());
  for (int n = 0; n < 120 && level.results.empty(); ++n) level.clock.juggler.advanceTime(1.0f / 60.0f);
  ASSERT_EQ(level.results.size(), 1u);
  EXPECT_EQ(outcome(*level.results.back()), expected);
}

}  // namespace
}  // namespace clonetest
