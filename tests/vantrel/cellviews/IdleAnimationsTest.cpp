// The idle animations of special stones and coloured and mirror cells, on
// a demo level with its board view; time is the fixture's juggler, which
// drives the tween clock the timers run on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/CraftAnimations.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/fish/ClimbAnimations.h"
#include "vantrel/graphics/fish/ClimbOutAnimations.h"
#include "vantrel/graphics/fish/ColorAnimations.h"
#include "vantrel/graphics/fish/EnergyAnimations.h"
#include "vantrel/graphics/fish/FlowerAnimations.h"
#include "vantrel/graphics/fish/IceCreamAnimations.h"
#include "vantrel/graphics/fish/MarkAnimations.h"
#include "vantrel/graphics/fish/MirrrorAnimations.h"
#include "vantrel/graphics/fish/RuneAnimations.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/fish/SwirlAnimations.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace {

using namespace vantrel::game;
namespace fish = vantrel::graphics::fish;
namespace layers = vantrel::graphics::layers;
using vantrel::graphics::StoneWrapper;

// Checks when the idle animators tick, which stones or cells they pick, and what is left once
// their timers stop or their level ends. Most tests dress stones in the model of a settled demo
// level, wire an animator to that level by hand, start it and advance the clock in small frames.
// Recording subclasses replace or extend the play step, so that picks can be compared by stone or
// by time. The tests of colour passes call the tick directly instead, which makes the number of
// ticks exact.
struct Played {
  virtual ~Played() = default;
  // The pointers serve for identity only; the stones belong to the board, which has to outlive the
  // record.
  std::vector<const GameStone*> played;
};
// Records which stone each play picked instead of playing it.
template <class Animations>
struct Probe : Animations, Played {
  // Replaces only the last step of a tick, so timing and choice remain the animator's own while no
  // clip runs.
  void playView(StoneWrapper* wrapper) override { played.push_back(wrapper->stone().get()); }
};

// The hint shows on one chosen stone.
struct OneHint : layers::HintsLayer {
  bool isShowed(const GameStone* stone) const override { return stone == shown; }
  bool hasHintAnimation(const GameStone* stone) const override { return stone == shown; }
  // Not owned. While it is null, no stone on the board counts as hinted.
  GameStone* shown = nullptr;
};

struct IdleBoard {
  // Level 7 serves the tests that dress their own stones; those that need coloured cells or
  // mirrors pass 18, 20 or 53.
  explicit IdleBoard(int number = 7) : level(number, 1) {
    level.settle();
    // The level's own animators would play the stones this test dresses
    // in the model only.
    level.get<fish::SquareAnimations>()->stopTimer();
    level.get<fish::SuperStoneAnimations>()->stopTimer();
    level.get<fish::MarkAnimations>()->stopTimer();
    level.get<fish::IceCreamAnimations>()->stopTimer();
  }
  GameField& field() { return *level.get<GameField>(); }
  layers::StoneLayer& stones() { return *level.get<layers::StoneLayer>(); }
  // Dereferences without a check, so a test may only name places that hold a stone.
  GameStone& stone(int x, int y) { return *field().getStone(x, y); }
  // Fills in the field and the stone layer only; a test that needs hints sets that layer itself.
  // The animator keeps plain pointers, so the board must be declared before it and end after it.
  template <class Animations>
  void wire(Animations& animations) {
    animations._field = &field();
    animations._stoneLayer = &stones();
  }
  // Whole seconds of display frames.
  void seconds(float total) {
    // Without the small slack, rounding could leave t just under the total after the last frame
    // and add one more. For 0.2 s this runs four frames of 0.05 s.
    for (float t = 0; t < total - 1e-4f; t += 0.05f) level.graphics.step(0.05f);
  }

  demoboard::Level level;
};

// A pass remembers the stones it has used and takes one unused stone per tick; a tick that finds
// none only clears the record. With two stones, the ticks near 4 s and 8 s play, the one near 12 s
// plays nothing and the one near 16 s plays again.
TEST(IdleAnimations, EachEligibleStoneOncePerPassInRandomOrderThenATickThatPlaysNothing) {
  IdleBoard board;
  GameStone& first = board.stone(0, 0);
  GameStone& second = board.stone(1, 0);
  first.effect(StoneEffect::SQUARE);
  second.effect(StoneEffect::SQUARE);
  Probe<fish::SquareAnimations> squares;
  board.wire(squares);
  squares.initilize();
  // Stops 0.1 s short of the first tick. The next 0.2 s crosses it, and the waits of 4 s after
  // that keep each check about 0.1 s past a tick, clear of rounding.
  board.seconds(3.9f);
  EXPECT_TRUE(squares.played.empty()) << "the first tick comes after 4 s";
  board.seconds(0.2f);
  ASSERT_EQ(squares.played.size(), 1u);
  board.seconds(4.f);
  ASSERT_EQ(squares.played.size(), 2u);
  // Compared as sets because the order is random. Two plays that make up this set also prove that
  // neither stone was played twice.
  EXPECT_EQ(std::set<const GameStone*>(squares.played.begin(), squares.played.end()),
            (std::set<const GameStone*>{&first, &second}));
  board.seconds(4.f);
  EXPECT_EQ(squares.played.size(), 2u) << "the pass is over: this tick starts a new one";
  board.seconds(4.f);
  EXPECT_EQ(squares.played.size(), 3u);
  EXPECT_TRUE(squares.timerRunning);
}

TEST(IdleAnimations, WithoutStoneViewsTicksOnlyCountUntilViewsComeThenThePassPlays) {
  IdleBoard board;
  GameStone& first = board.stone(0, 0);
  GameStone& second = board.stone(1, 0);
  first.effect(StoneEffect::SQUARE);
  second.effect(StoneEffect::SQUARE);
  Probe<fish::SquareAnimations> squares;
  // Headless play: no stone has a view to play.
  squares._field = &board.field();
  squares.initilize();
  board.seconds(8.1f);
  // One start comes from initilize and two from the ticks near 4 s and 8 s.
  EXPECT_EQ(squares.timerStarts, 3) << "each tick sets the next one";
  EXPECT_TRUE(squares.played.empty());
  EXPECT_TRUE(squares.selected().empty());
  EXPECT_TRUE(squares.timerRunning);
  // The views come: the next ticks play both stones, once each.
  squares._stoneLayer = &board.stones();
  // Covers the ticks near 12 s and 16 s. Both stones are still unused then, so a tick without
  // views must not mark a stone as played.
  board.seconds(8.f);
  ASSERT_EQ(squares.played.size(), 2u);
  EXPECT_EQ(std::set<const GameStone*>(squares.played.begin(), squares.played.end()),
            (std::set<const GameStone*>{&first, &second}));
}

TEST(IdleAnimations, HintedLockedAndCoveredStonesAreLeftOut) {
  struct Case {
    const char* name;
    // Dresses the eligible stone and the one left out; wires the animator.
    std::function<std::unique_ptr<fish::FieldAnimations>(IdleBoard&, GameStone&, GameStone&, OneHint&)> make;
  };
  // Shared by the two square cases. Each case first sets the one thing that rules out the bad
  // stone, so the two stones differ in nothing else that was dressed.
  auto square = [](IdleBoard& board, GameStone& good, GameStone& bad, OneHint& hints) {
    good.effect(StoneEffect::SQUARE);
    bad.effect(StoneEffect::SQUARE);
    auto probe = std::make_unique<Probe<fish::SquareAnimations>>();
    board.wire(*probe);
    probe->_hintsLayer = &hints;
    return probe;
  };
  const Case cases[] = {
      {"a square the hint shows",
       [&](IdleBoard& board, GameStone& good, GameStone& bad, OneHint& hints) {
         hints.shown = &bad;
         return square(board, good, bad, hints);
       }},
      {"a square held in a match",
       [&](IdleBoard& board, GameStone& good, GameStone& bad, OneHint& hints) {
         bad.lockCombination = true;
         return square(board, good, bad, hints);
       }},
      {"a super the hint shows",
       [](IdleBoard& board, GameStone& good, GameStone& bad, OneHint& hints) {
         good.effect(StoneEffect::SUPER);
         bad.effect(StoneEffect::SUPER);
         hints.shown = &bad;
         auto probe = std::make_unique<Probe<fish::SuperStoneAnimations>>();
         board.wire(*probe);
         probe->_hintsLayer = &hints;
         return probe;
       }},
      {"a marked stone in amber",
       [](IdleBoard& board, GameStone& good, GameStone& bad, OneHint&) {
         good.mark = true;
         bad.mark = true;
         bad.amberLevel = 1;
         auto probe = std::make_unique<Probe<fish::MarkAnimations>>();
         board.wire(*probe);
         return probe;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IdleBoard board;
    OneHint hints;
    GameStone& good = board.stone(2, 2);
    GameStone& bad = board.stone(3, 2);
    // Declared after the board and the hints, because the animator points at both and has to be
    // destroyed first.
    auto animations = c.make(board, good, bad, hints);
    animations->initilize();
    // Random order could hide a wrongly eligible stone for one tick but not for two. In 12.2 s a
    // square ticks three times (4, 8 and 12 s) and a super or marked stone four times (3, 6, 9 and
    // 12 s), so a pass over two stones would have played both.
    board.seconds(12.2f);
    // Casts sideways from the animator base to the probe's other base, so the record can be read
    // without knowing which animator the case made.
    const auto& played = dynamic_cast<Played&>(*animations).played;
    // An empty record would let the loop below pass without comparing anything.
    ASSERT_FALSE(played.empty());
    for (const GameStone* stone : played) EXPECT_EQ(stone, &good);
  }
}

// The stones an animator's tick walks over, and those its selection gives
// on the board.
template <class Animations>
struct Walked : Animations {
  using Animations::_selector;
  using Animations::_stones;
};

// Returns the animator's own list first and the board's selection second, both made with the same
// selector and each in its own order, so that the caller can compare order as well as content.
template <class Animations>
std::pair<std::vector<const GameStone*>, std::vector<const GameStone*>> walkedAndSelected(IdleBoard& board,
                                                                                          OneHint& hints) {
  Walked<Animations> animations;
  board.wire(animations);
  // Only some animators have a hints layer; for the others this branch is dropped when the
  // template is compiled.
  if constexpr (requires { animations._hintsLayer; }) animations._hintsLayer = &hints;
  animations.initilize();
  // Stopping the timer and clearing the list leave only what the one direct update below puts in.
  animations.stopTimer();
  animations._stones.clear();
  animations.updateAnimatedStones();
  GameField::StoneList selected;
  board.field().selectStones(animations._selector.get(), selector::SelectType::ACTIVE_FIELD, nullptr, selected);
  std::pair<std::vector<const GameStone*>, std::vector<const GameStone*>> both;
  for (const auto& stone : animations._stones) both.first.push_back(stone.get());
  for (const auto& stone : selected) both.second.push_back(stone.get());
  return both;
}

TEST(IdleAnimations, TheOwnWalksOfTheEffectAndMarkKindsSelectWhatTheBoardSelects) {
  // Per kind, five stones dressed: one destroyed, one on a cell taken out of
  // the board and (ice cream) one the hint shows are left out; the walk
  // keeps the others column by column, as the board's selection does.
  struct Case {
    const char* name;
    std::function<void(GameStone&)> dress;
    std::function<std::pair<std::vector<const GameStone*>, std::vector<const GameStone*>>(IdleBoard&, OneHint&)>
        walk;
    bool hinted;
  };
  const Case cases[] = {
      {"super", [](GameStone& s) { s.effect(StoneEffect::SUPER); }, walkedAndSelected<fish::SuperStoneAnimations>,
       false},
      {"square", [](GameStone& s) { s.effect(StoneEffect::SQUARE); }, walkedAndSelected<fish::SquareAnimations>,
       false},
      {"ice cream", [](GameStone& s) { s.effect(StoneEffect::ICE_CREAM); },
       walkedAndSelected<fish::IceCreamAnimations>, true},
      {"mark", [](GameStone& s) { s.mark = true; }, walkedAndSelected<fish::MarkAnimations>, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IdleBoard board;
    OneHint hints;
    GameStone* at41 = &board.stone(4, 1);
    GameStone* at13 = &board.stone(1, 3);
    GameStone* at16 = &board.stone(1, 6);
    GameStone* at62 = &board.stone(6, 2);
    GameStone* at25 = &board.stone(2, 5);
    // The stones are dressed in an order that does not follow the columns, so a list kept in
    // dressing order would not match the expected one.
    for (GameStone* stone : {at41, at13, at16, at62, at25}) c.dress(*stone);
    at13->setLevel(0);
    // The stone stays in its cell and keeps its dressing; only the cell's flag takes it out of the
    // walk.
    board.field().getCell(6, 2)->isNull = true;
    if (c.hinted) hints.shown = at25;
    const auto [walked, selected] = c.walk(board, hints);
    EXPECT_EQ(walked, selected);
    // A fixed list is needed as well, since two empty or equally wrong lists would agree with each
    // other. By columns, (1,6) comes before (2,5) and (4,1); for ice cream the hinted (2,5) drops
    // out.
    const std::vector<const GameStone*> expected =
        c.hinted ? std::vector<const GameStone*>{at16, at41} : std::vector<const GameStone*>{at16, at25, at41};
    EXPECT_EQ(walked, expected);
  }
}

TEST(IdleAnimations, EveryAnimatorTicksAtItsOwnPeriodWithOrWithoutStonesOfItsKind) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<fish::FieldAnimations>()> make;
    float period;
  };
  const Case cases[] = {
      {"mark", [] { return std::make_shared<fish::MarkAnimations>(); }, 3},
      {"square", [] { return std::make_shared<fish::SquareAnimations>(); }, 4},
      {"super", [] { return std::make_shared<fish::SuperStoneAnimations>(); }, 3},
      {"climb", [] { return std::make_shared<fish::ClimbAnimations>(); }, 4},
      {"energy", [] { return std::make_shared<fish::EnergyAnimations>(); }, 4},
      {"swirl", [] { return std::make_shared<fish::SwirlAnimations>(); }, 10},
      {"rune", [] { return std::make_shared<fish::RuneAnimations>(); }, 5},
      {"flower", [] { return std::make_shared<fish::FlowerAnimations>(); }, 5},
      {"craft", [] { return std::make_shared<vantrel::graphics::CraftAnimations>(); }, 4},
      {"climb out", [] { return std::make_shared<fish::ClimbOutAnimations>(); }, 3},
      {"ice cream", [] { return std::make_shared<fish::IceCreamAnimations>(); }, 4},
      {"sand", [] { return std::make_shared<fish::SandAnimations>(); }, 5},
  };
  // One board serves all cases, which works because each animator is stopped before the next one
  // starts.
  IdleBoard board;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto animations = c.make();
    board.wire(*animations);
    animations->initilize();
    EXPECT_EQ(animations->timerStarts, 1);
    // For a period of 4 s the count is read at 3.9 s, still 1, and at 4.1 s, now 2, which pins the
    // period to within 0.1 s on either side.
    board.seconds(c.period - 0.1f);
    EXPECT_EQ(animations->timerStarts, 1);
    board.seconds(0.2f);
    EXPECT_EQ(animations->timerStarts, 2) << "the tick sets the next one first";
    // An animator with nothing to play still keeps its timer going, unlike the colour animator
    // tested further down.
    EXPECT_TRUE(animations->selected().empty()) << "no stone of the kind on this board";
    animations->stopTimer();
    // Waits longer than a whole period, so a timer that had survived the stop would show up as a
    // third start.
    board.seconds(c.period + 0.1f);
    EXPECT_EQ(animations->timerStarts, 2);
    EXPECT_FALSE(animations->timerRunning);
  }
}

TEST(IdleAnimations, AnIceCreamIsLiftedWhileItPlaysAndNoneStaysLiftedOnceTheTimerStops) {
  IdleBoard board;
  GameStone& cream = board.stone(2, 2);
  cream.effect(StoneEffect::ICE_CREAM);
  GameStone& netted = board.stone(3, 2);
  netted.effect(StoneEffect::ICE_CREAM);
  // The net is the only difference from the first ice cream, and it is enough to make the stone
  // unavailable.
  netted.netLevel = 1;
  fish::IceCreamAnimations ice;
  board.wire(ice);
  OneHint hints;
  ice._hintsLayer = &hints;
  StoneWrapper* wrapper = board.stones().getStoneWrapper(&cream);
  ASSERT_TRUE(wrapper);
  // Remembered because playing moves the wrapper to the top layer, and it has to come back to this
  // same parent.
  auto* home = wrapper->parent();
  EXPECT_TRUE(ice.availablePlay(&cream, wrapper));
  EXPECT_FALSE(ice.availablePlay(&netted, board.stones().getStoneWrapper(&netted)));
  ice.playView(wrapper);
  EXPECT_EQ(wrapper->parent(), board.stones().topLayer().get());
  EXPECT_EQ(ice.liftedCount(), 1u);
  EXPECT_FALSE(ice.availablePlay(&cream, wrapper)) << "a lifted stone is not chosen again";
  // Stopping in the middle of a play also puts down what is lifted; otherwise the wrapper would
  // stay in the top layer with no timer left to bring it back.
  ice.stopTimer();
  EXPECT_EQ(wrapper->parent(), home);
  EXPECT_EQ(ice.liftedCount(), 0u);

  // On its timer: the hinted ice cream is passed over, the other plays and
  // comes down when its effect ends.
  GameStone& hinted = board.stone(4, 2);
  hinted.effect(StoneEffect::ICE_CREAM);
  hints.shown = &hinted;
  // The same animator is started again after a stop. Nothing is lifted at this point, so the
  // counts below belong to the timed run alone.
  ice.initilize();
  // One tick falls into this time. Of the three ice creams one is netted and one hinted, so the
  // random choice has a single candidate.
  board.seconds(4.1f);
  EXPECT_TRUE(ice.used(&cream));
  EXPECT_FALSE(ice.used(&hinted));
  board.seconds(0.1f);
  EXPECT_EQ(ice.liftedCount(), 0u);
  EXPECT_EQ(wrapper->parent(), home);
}

TEST(IdleAnimations, SandCoveredStonesPlayTheSandsActiveClipEveryFiveSeconds) {
  IdleBoard board;
  GameStone& sandy = board.stone(1, 1);
  sandy.sandLevel = 1;
  GameStone& netted = board.stone(2, 1);
  netted.sandLevel = 1;
  // Both stones have sand of level 1; the net alone keeps this one out.
  netted.netLevel = 1;
  Probe<fish::SandAnimations> sand;
  board.wire(sand);
  sand.initilize();
  // Ticks fall near 5, 10 and 15 s. If the netted stone were eligible, the first two would have
  // played both stones, whatever the random order.
  board.seconds(15.2f);
  ASSERT_FALSE(sand.played.empty());
  for (const GameStone* stone : sand.played) EXPECT_EQ(stone, &sandy);
  // The real play reaches the sand overlay of the stone's view.
  fish::SandAnimations real;
  board.wire(real);
  real.playView(board.stones().getStoneWrapper(&sandy));
}

TEST(ColorAnimations, FlashesTheColouredCellsUnderStonesAndFallsSilentWithoutThem) {
  {
    // The block ends this board and its animator before the coloured level is built.
    IdleBoard plain(7);
    fish::ColorAnimations colors;
    colors._field = &plain.field();
    // The shared pointer returned here is dropped at once, so the plain pointer relies on the
    // level to keep the layer.
    colors._cells = plain.level.get<layers::CellsLayer>().get();
    colors.initialize();
    plain.seconds(0.9f);
    EXPECT_FALSE(colors.timerRunning) << "no coloured cell: silent for the rest of the level";
    plain.seconds(2.f);
    EXPECT_TRUE(colors.selected().empty());
  }
  IdleBoard coloured(18);
  fish::ColorAnimations colors;
  colors._field = &coloured.field();
  colors._cells = coloured.level.get<layers::CellsLayer>().get();
  colors.initialize();
  coloured.seconds(0.9f);
  EXPECT_TRUE(colors.timerRunning);
  // A tick picks a single stone, however many coloured cells there are.
  ASSERT_EQ(colors.selected().size(), 1u);
  const GameStone& picked = *colors.selected().front();
  // The pick is a stone, so the cell it lies on is found through the stone's own position.
  EXPECT_TRUE(coloured.field().getCell(picked.posX(), picked.posY())->cellColor);
  colors.stopTimer();
  EXPECT_FALSE(colors.timerRunning);
}

TEST(ColorAnimations, APassFlashesEachLiveStoneOnAColouredCellOnceThenBeginsAgain) {
  IdleBoard coloured(20);
  GameField& field = coloured.field();
  // The candidates as the board shows them, one of them destroyed (a
  // regular stone at level 0 is) and so left out.
  std::set<const GameStone*> expected;
  GameStone* gone = nullptr;
  for (int x = 0; x < field.table()->width(); ++x)
    for (int y = 0; y < field.table()->height(); ++y) {
      GameCell* cell = field.getCell(x, y);
      // Stones on light or dark cells are the candidates in this test.
      if (!cell || cell->isNull || (cell->cellColor != CellColor::LIGHT && cell->cellColor != CellColor::DARKNESS) ||
          !cell->getStone())
        continue;
      // The first candidate found is set aside and destroyed below, so it must never turn up among
      // the flashed stones.
      if (!gone) {
        gone = cell->getStone().get();
        continue;
      }
      expected.insert(cell->getStone().get());
    }
  ASSERT_GT(expected.size(), 5u);
  gone->setLevel(0);
  fish::ColorAnimations colors;
  colors._field = &field;
  colors._cells = coloured.level.get<layers::CellsLayer>().get();
  colors.initialize();
  std::set<const GameStone*> flashed;
  // No frames are stepped here, so the running timer adds no ticks and each direct call is exactly
  // one. As many ticks as there are candidates must then flash each of them once.
  for (std::size_t tick = 0; tick < expected.size(); ++tick) {
    colors.showAnimation();
    ASSERT_EQ(colors.selected().size(), 1u) << "tick " << tick;
    EXPECT_TRUE(flashed.insert(colors.selected().front().get()).second) << "a stone flashed twice in one pass";
  }
  EXPECT_EQ(flashed, expected);
  // The tick after a full pass finds nothing unused. It selects no stone and forgets the uses, and
  // only the tick after it flashes again.
  colors.showAnimation();
  EXPECT_TRUE(colors.selected().empty()) << "every candidate flashed: the tick begins a new pass";
  EXPECT_EQ(colors.heldUses(), 0u);
  colors.showAnimation();
  ASSERT_EQ(colors.selected().size(), 1u);
  EXPECT_TRUE(expected.count(colors.selected().front().get()));
  gone->setLevel(1);
  colors.stopTimer();
}

// The record of a pass has to follow the stones and not their cells. Flashed stones are first
// moved about the board, then one of them is put into two cells at once, and in both states a
// stone that was flashed must not count as new.
TEST(ColorAnimations, APassKnowsItsStonesAfterTheyMoveAndWhileOneHasTwoHolders) {
  IdleBoard coloured(20);
  GameField& field = coloured.field();
  std::vector<GameCell*> places;
  for (int x = 0; x < field.table()->width(); ++x)
    for (int y = 0; y < field.table()->height(); ++y)
      if (GameCell* cell = field.getCell(x, y); cell && !cell->isNull && cell->cellColor && cell->getStone())
        places.push_back(cell);
  ASSERT_GT(places.size(), 8u);
  std::set<const GameStone*> expected;
  for (GameCell* cell : places) expected.insert(cell->getStone().get());
  fish::ColorAnimations colors;
  colors._field = &field;
  colors._cells = coloured.level.get<layers::CellsLayer>().get();
  colors.initialize();
  std::set<const GameStone*> flashed;
  const auto tick = [&] {
    colors.showAnimation();
    ASSERT_EQ(colors.selected().size(), 1u);
    EXPECT_TRUE(flashed.insert(colors.selected().front().get()).second) << "a stone flashed twice in one pass";
  };
  for (int i = 0; i < 4; ++i) tick();
  // Each flashed stone trades places with the stone of the next place.
  for (std::size_t i = 0; i < places.size(); ++i) {
    // A flashed stone moved to the next place is met again at the next step and moves on once
    // more, so it is carried along the list. The last step wraps round to place 0.
    GameCell& here = *places[i];
    GameCell& next = *places[(i + 1) % places.size()];
    if (flashed.count(here.getStone().get())) {
      ASSERT_TRUE(GameCell::exchangeStones(here, next, *here.getStone(), *next.getStone()));
    }
  }
  while (flashed.size() + 1 < expected.size() && !testing::Test::HasFailure()) tick();
  // The loop above stops with one stone unflashed, and the moves have neither lost nor doubled a
  // recorded use.
  EXPECT_EQ(colors.heldUses(), flashed.size());
  // The one stone left unflashed is put aside for a flashed one, which its
  // first cell still holds, as a swap leaves it for a moment: every stone on
  // the board is flashed, so the tick begins a new pass.
  GameCell& last = **std::find_if(places.begin(), places.end(),
                                  [&](GameCell* cell) { return flashed.count(cell->getStone().get()) == 0; });
  // Takes place 0, or place 1 if place 0 holds the unflashed stone, so this is always another
  // cell, whose stone has been flashed.
  GameCell& first = *places[&last == places.front() ? 1 : 0];
  const GameStonePtr twice = first.getStone();
  // putStone hands back the stone it replaces, and this pointer keeps that stone for the repair
  // below.
  const GameStonePtr aside = last.putStone(twice);
  // Confirms that the board really is in the state with two holders before the tick is judged.
  ASSERT_NE(CompactBoard::unlinkedHolders(), 0);
  colors.showAnimation();
  EXPECT_TRUE(colors.selected().empty()) << "a stone in two cells is still the pass's";
  EXPECT_EQ(colors.heldUses(), 0u);
  // Undoes the double holding: the second cell gets its own stone back, then the first is emptied
  // and filled again with the same stone. The holder count must be back at 0 before the next tick.
  last.putStone(aside);
  first.putStone(nullptr);
  first.putStone(twice);
  ASSERT_EQ(CompactBoard::unlinkedHolders(), 0);
  colors.showAnimation();
  ASSERT_EQ(colors.selected().size(), 1u);
  EXPECT_TRUE(expected.count(colors.selected().front().get()));
  colors.stopTimer();
}

// Records when each delayed mirror plays, on the test's clock.
struct MirrorProbe : fish::MirrrorAnimations {
  void playMirror(std::weak_ptr<vantrel::graphics::gfx::Cell> cell) override {
    times.push_back(*now);
    fish::MirrrorAnimations::playMirror(std::move(cell));
  }
  std::vector<float> times;
  // Must point at a live clock before a delayed mirror plays, since playMirror reads it unchecked.
  const float* now = nullptr;
};

TEST(MirrorAnimations, TheMirrorsPlayOnceAsAWaveSpreadOverOneClipLength) {
  IdleBoard board(53);
  // Counts only mirrors with a stone on their cell; this is the N that divides the clip length
  // into steps.
  int mirrors = 0;
  for (int x = 0; x < board.field().width(); ++x)
    for (int y = 0; y < board.field().height(); ++y)
      if (GameCell* cell = board.field().getCell(x, y); cell && cell->mirror && cell->getStone()) ++mirrors;
  ASSERT_GE(mirrors, 3);
  auto clip = layers::takeEffectClip(vantrel::graphics::gfx::Cell::MIRROR_CELL, true);
  ASSERT_TRUE(clip);
  const float length = clip->totalTime();
  clip->clean();
  ASSERT_GT(length, 0.f);
  float now = 0;
  MirrorProbe wave;
  wave.now = &now;
  wave._field = &board.field();
  wave._cells = board.level.get<layers::CellsLayer>().get();
  wave.initialize();
  // The clock is raised after each frame, so a play is recorded with the start of its frame, up to
  // 0.01 s early; the tolerance of 0.02 s allows for that. The run must also reach the last play,
  // at 0.1 s plus the clip length times (N - 1) / N.
  for (; now < 3.f; now += 0.01f) board.level.graphics.step(0.01f);
  // The first plays at once (0.1 s in), the others one step of L / N apart.
  ASSERT_EQ(wave.times.size(), static_cast<std::size_t>(mirrors - 1));
  for (std::size_t k = 1; k < static_cast<std::size_t>(mirrors); ++k)
    EXPECT_NEAR(wave.times[k - 1], 0.1f + length / mirrors * k, 0.02f) << "mirror " << k;
}

TEST(IdleAnimations, LeavingALevelWhileItsIdleTimersAndDelayedPlaysArePendingIsClean) {
  // The level is put together by hand here, so that its scene and game can end while the graphics
  // and their clock go on.
  demoboard::Graphics graphics;
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(53);  // mirrors, so the wave has delayed plays
  m3::HeadlessGame::prepare(*source);
  auto game = std::make_unique<m3::HeadlessGame>(*source, 53, 1);
  auto scene = std::make_unique<m3::BoardScene>(*game, *graphics.root, 0.f, 0.f);
  // Weak pointers do not keep the animators alive, so their expiry below shows that the last owner
  // has let go.
  std::weak_ptr<fish::ColorAnimations> colors = game->injector->getInstance<fish::ColorAnimations>();
  std::weak_ptr<fish::MirrrorAnimations> mirrors = game->injector->getInstance<fish::MirrrorAnimations>();
  std::weak_ptr<fish::SquareAnimations> squares = game->injector->getInstance<fish::SquareAnimations>();
  std::weak_ptr<fish::IceCreamAnimations> creams = game->injector->getInstance<fish::IceCreamAnimations>();
  // All four must exist first; a pointer that was empty from the start would also read as expired
  // at the end.
  ASSERT_FALSE(colors.expired() || mirrors.expired() || squares.expired() || creams.expired());
  EXPECT_TRUE(squares.lock()->timerRunning);
  // Into the mirror wave: its later plays are still waiting.
  for (int i = 0; i < 15; ++i) graphics.step(0.01f);
  // The scene goes before the game because it was built on a reference to it.
  scene.reset();
  game.reset();
  EXPECT_TRUE(colors.expired() && mirrors.expired() && squares.expired() && creams.expired())
      << "the animators end with their level";
  // Whatever they had set up must not fire now.
  graphics.step(0.05f, 400);
}

}  // namespace
