// The blocker hits on a demo board with its view: the break on the blocker
// effects, the overlay one level lower, the sound; the net's once-per-450 ms
// break on a driven clock.
#include <gtest/gtest.h>

#include "host/system/Clock.h"
#include "tests/vantrel/blockerfx/BlockerFixture.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/StoneType.h"

namespace {

using namespace vantrel::game;
using blockerfx::BoardWithView;
using vantrel::graphics::gfx::StoneBlockerGfx;
namespace fx = vantrel::graphics::effects;
using Ids = std::vector<std::string>;

// Builds the entry by value; hide is set afterwards as a field because the constructor takes only
// the effect and the level.
PrepareEffectData entry(const PrepareEffect* effect, int level, bool hide = false) {
  PrepareEffectData data(effect, level);
  data.hide = hide;
  return data;
}

// Binds one effect per row, plays a single hit and compares what it left behind. Amber 3 ends with
// its clip, one sound and an overlay at 2; net 3 leaves no clip and no sound, yet its overlay
// still drops to 2.
TEST(BlockerHits, EachKindBreaksOnTheBlockerEffectsLowersItsOverlayAndSounds) {
  struct Case {
    const char* what;
    const PrepareEffect* id;
    const char* key;
    int level;  // before the hit
    // Hiding is not uniform: the amber row loses its clip but keeps its sound, while the ink row
    // plays both although hidden.
    bool hide;
    Ids clips;
    Ids sounds;
  } cases[] = {
      {"amber 3", PrepareEffect::AMBER, StoneBlockerGfx::STONE_BLOCKER_AMBER, 3, false, {"iceCubeDestroyLvl3"}, {"rope"}},
      {"hidden amber", PrepareEffect::AMBER, StoneBlockerGfx::STONE_BLOCKER_AMBER, 3, true, {}, {"rope"}},
      {"amber 7 has no clip", PrepareEffect::AMBER, StoneBlockerGfx::STONE_BLOCKER_AMBER, 7, false, {}, {"rope"}},
      {"amber 0 has no clip", PrepareEffect::AMBER, StoneBlockerGfx::STONE_BLOCKER_AMBER, 1, false, {}, {"rope"}},
      {"net 2", PrepareEffect::NET, StoneBlockerGfx::STONE_BLOCKER_NET, 2, false, {"netExplosionLvl2"}, {"rope"}},
      {"net 3 is silent", PrepareEffect::NET, StoneBlockerGfx::STONE_BLOCKER_NET, 3, false, {}, {}},
      {"sand 2", PrepareEffect::SAND, StoneBlockerGfx::STONE_BLOCKER_SAND, 2, false, {"sandDestroyLvl2"}, {"sand"}},
      {"ink 2, hidden too", PrepareEffect::INK_ELEMENT, StoneBlockerGfx::STONE_BLOCKER_INK, 2, true,
       {"inkElementDestroyLvl2"}, {"ink_blocker_transform"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new board for each row keeps the clip and sound lists to this one hit, so they can be
    // compared whole.
    BoardWithView board(7);
    const BoardWithView::Bound bound = board.bindKind(c.id);
    auto stone = board.stoneWith(0, 0, c.key, c.level);
    // The overlay has to show the starting level first, or the lower level read at the end would
    // prove nothing about the hit.
    ASSERT_EQ(board.overlayLevel(*stone, c.key), c.level);
    // The model has taken its level already when the view plays the hit.
    BoardWithView::setLevel(*stone, c.key, c.level - 1);
    // "amber 0": the entry names a level the table has no clip for.
    const int named = std::string(c.what) == "amber 0 has no clip" ? 0 : c.level;
    bound.effect->show(BoardWithView::explosionOf(stone), entry(c.id, named, c.hide));
    EXPECT_EQ(BoardWithView::clips(*board.effects().blockerEffects()), c.clips);
    // The clip belongs on the blocker effects only; one that landed among the stone effects would
    // be caught here.
    EXPECT_TRUE(BoardWithView::clips(*board.effects().stoneEffects()).empty());
    EXPECT_EQ(*bound.sounds, c.sounds);
    // A stone at level 1 loses its last layer, and its overlay then reads -1 rather than 0. So a
    // start at 3 expects 2, and a start at 1 expects -1.
    EXPECT_EQ(board.overlayLevel(*stone, c.key), c.level > 1 ? c.level - 1 : -1);
  }
}

TEST(BlockerHits, TheBreakLeavesTheExplosionsPrepareDelayAsTheModelSetIt) {
  BoardWithView board(7);
  const BoardWithView::Bound bound = board.bindKind(PrepareEffect::AMBER);
  auto stone = board.stoneWith(1, 1, StoneBlockerGfx::STONE_BLOCKER_AMBER, 2);
  auto explosion = BoardWithView::explosionOf(stone);
  // The explosion is shared with the effect through a pointer, so a write to the delay inside show
  // would be seen by the check at the end.
  explosion->prepeareDelay(0.25f);
  bound.effect->show(explosion, entry(PrepareEffect::AMBER, 2));
  EXPECT_EQ(BoardWithView::clips(*board.effects().blockerEffects()), Ids{"iceCubeDestroyLvl2"});
  EXPECT_FLOAT_EQ(explosion->prepeareDelay(), 0.25f);
}

TEST(BlockerHits, SandCrumblesUnderTheOtherBreaks) {
  BoardWithView board(7);
  const BoardWithView::Bound amber = board.bindKind(PrepareEffect::AMBER);
  const BoardWithView::Bound sand = board.bindKind(PrepareEffect::SAND);
  auto iced = board.stoneWith(0, 0, StoneBlockerGfx::STONE_BLOCKER_AMBER, 1);
  auto sandy = board.stoneWith(3, 0, StoneBlockerGfx::STONE_BLOCKER_SAND, 1);
  amber.effect->show(BoardWithView::explosionOf(iced), entry(PrepareEffect::AMBER, 1));
  sand.effect->show(BoardWithView::explosionOf(sandy), entry(PrepareEffect::SAND, 1));
  // The amber is hit first and the sand second, yet the sand clip comes first in the list. The
  // order follows the kind of blocker and not the time of the hit.
  EXPECT_EQ(BoardWithView::clips(*board.effects().blockerEffects()), (Ids{"sandDestroyLvl1", "iceCubeDestroyLvl1"}));
}

TEST(BlockerHits, AnInkElementBreakLeavesTheModelCellAlone) {
  BoardWithView board(7);
  const BoardWithView::Bound ink = board.bindKind(PrepareEffect::INK_ELEMENT);
  auto stone = board.stoneWith(2, 2, StoneBlockerGfx::STONE_BLOCKER_INK, 1);
  GameCell* cell = board.field().getCell(2, 2);
  // The count is set to a value other than zero so that a reset made by the view would show.
  // Restarting it is the model's work when it explodes the stone.
  cell->inkCounter = 2;
  BoardWithView::setLevel(*stone, StoneBlockerGfx::STONE_BLOCKER_INK, 0);
  ink.effect->show(BoardWithView::explosionOf(stone), entry(PrepareEffect::INK_ELEMENT, 1));
  EXPECT_EQ(BoardWithView::clips(*board.effects().blockerEffects()), Ids{"inkElementDestroyLvl1"});
  EXPECT_EQ(cell->inkCounter, 2);
}

// The choice is tested on bare stones, without a board. At level 1 a marked stone gets the mark
// clip and a CRAFT stone of level 2 the craft clip, while a CRAFT stone of level 1 falls back to
// the numbered clip. At level 3 the mark no longer counts and the number decides.
TEST(BlockerHits, TheInkElementsBreakFollowsTheStoneAtLevelOne) {
  struct Case {
    bool mark;
    const StoneType* type;
    int stoneLevel;
    int level;
    const char* clip;
  } cases[] = {
      {true, StoneType::RED, 1, 1, "inkElementMarkDestroy"},
      {false, StoneType::CRAFT, 2, 1, "inkElementCraftDestroy"},
      {false, StoneType::CRAFT, 1, 1, "inkElementDestroyLvl1"},
      {true, StoneType::RED, 1, 3, "inkElementDestroyLvl3"},
  };
  for (const Case& c : cases) {
    GameStone stone(c.type, 0, 0);
    stone.setLevel(c.stoneLevel);
    stone.mark = c.mark;
    EXPECT_EQ(fx::EffectInkElement::animationOf(stone, c.level), c.clip) << c.clip;
  }
}

TEST(BlockerHits, ANetHitTwiceWithin450MsBreaksOnceAndDropsTwice) {
  host::system::FakeClock clock;
  // At this size neighbouring float values lie 65536 apart, so gaps of 300 and 500 ms survive only
  // while the times are kept as doubles.
  clock.wallMs = 1.0e12;
  // The clock is a local whose address is now held globally, so it must be taken out again before
  // the test returns. The checks below are EXPECT and not ASSERT: an early return would skip that
  // step.
  host::system::Clock::setFake(&clock);
  struct Case {
    double apartMs;
    Ids sounds;
  } cases[] = {{300, {"rope"}}, {500, {"rope", "rope"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apartMs);
    BoardWithView board(7);
    const BoardWithView::Bound net = board.bindKind(PrepareEffect::NET);
    auto stone = board.stoneWith(4, 4, StoneBlockerGfx::STONE_BLOCKER_NET, 2);
    // The cast is unchecked and holds only because bindKind was asked for the net just above.
    auto* netEffect = static_cast<fx::NetEffect*>(net.effect);
    for (int hit = 0; hit < 2; ++hit) {
      const int before = 2 - hit;
      // On the first hit before is 2 and the stone goes to 1; on the second before is 1 and the
      // stone goes to 0.
      BoardWithView::setLevel(*stone, StoneBlockerGfx::STONE_BLOCKER_NET, before - 1);
      net.effect->show(BoardWithView::explosionOf(stone), entry(PrepareEffect::NET, before));
      if (hit == 0) {
        EXPECT_EQ(BoardWithView::clips(*board.effects().blockerEffects()), Ids{"netExplosionLvl2"});
        EXPECT_EQ(board.overlayLevel(*stone, StoneBlockerGfx::STONE_BLOCKER_NET), 1);
        // Time moves only between the hits, so the second comes exactly apartMs after the first:
        // 300 falls inside the 450 ms and adds no sound, 500 falls outside and adds a second rope.
        clock.advance(c.apartMs);
      }
    }
    EXPECT_EQ(*net.sounds, c.sounds);
    // The overlay is gone in both rows, so a hit whose break is held back still takes its layer
    // off.
    EXPECT_EQ(board.overlayLevel(*stone, StoneBlockerGfx::STONE_BLOCKER_NET), -1);
    // A later hit forgets what has expired.
    clock.advance(1000);
    // The 1000 ms just added exceed 450, so the entries of both hits have run out, whichever gap
    // the row used.
    netEffect->updateStack(host::system::Clock::wallMs());
    EXPECT_EQ(netEffect->stacked(), 0u);
  }
  host::system::Clock::setFake(nullptr);
}

}  // namespace
