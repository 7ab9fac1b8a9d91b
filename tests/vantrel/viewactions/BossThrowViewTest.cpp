// The boss's throw on its demo level with the demo pack's pictures: the
// boss's announcement puts the blocker it will throw in its hand, the spawn
// flight takes that very clip (and a fresh one for each further stone) and
// flies them onto the stones the boss turns, and the game is the one played
// without pictures: nothing in the model waits for the flight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace {

using vantrel::graphics::layers::CellsLayer;
using vantrel::graphics::layers::EffectsLayer;

constexpr int LEVEL = 37, SEED = 3, MOVES = 9;
// An upper bound, so that a game which never comes to rest ends the loop instead of hanging the
// test.
constexpr int MAX_FRAMES_PER_MOVE = 3000;

// The board cell over which a clip was last seen before its flight ended.
struct Landing {
  int x, y;
};

TEST(BossThrowView, TheHeldBlockerIsHandedToTheFlightAndLandsOnAStoneTheBossTurned) {
  // Holds the model's hash after each move of a game played without pictures, to be compared at
  // the end with the game on screen. The inner block destroys that game and its content pack
  // before the scene is built.
  std::vector<std::uint64_t> bare;
  {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(LEVEL);
    m3::HeadlessGame::prepare(*source);
    m3::HeadlessGame game(*source, LEVEL, SEED);
    vantrel::game::generators::RandomGenerator random;
    random.initSeed(SEED);
    auto playOut = [&] {
      // At least 200 frames are played even if the game reports that it is idle, so that work
      // starting a little later is still included; after that it goes on until the game is no
      // longer busy.
      for (int i = 0; i < MAX_FRAMES_PER_MOVE && (i < 200 || game.busy()); ++i) game.displayFrame();
    };
    playOut();
    // The move is played by the last part of the condition, so no move is made once the count is
    // reached or the game is over. A false result from playRandomMove ends the loop too.
    for (int move = 0; move < MOVES && game.status() == 0 && game.playRandomMove(random); ++move) {
      playOut();
      bare.push_back(game.hash());
    }
  }

  demoboard::Level level(LEVEL, SEED);
  auto effects = level.get<EffectsLayer>();
  auto cells = level.get<CellsLayer>();
  ASSERT_TRUE(effects && cells);
  lumen::display::Sprite& hand = level.scene->bossHand();
  const vantrel::game::GameField& field = *level.game->field;

  lumen::display::DisplayObject* held = nullptr;
  int holds = 0, throws = 0;
  // The flights that existed at the end of the previous frame, kept as bare addresses for
  // comparison. It must be refilled after the throw check, which needs the old set to tell new
  // flights from running ones.
  std::set<const EffectsLayer::StarFlight*> known;
  struct Flying {
    EffectsLayer::FlightPtr flight;
    // Refreshed while the clip flies, because the place can no longer be read once the flight has
    // given its clip up.
    foundation::geom::Point last;
  };
  std::vector<Flying> flying;
  std::vector<Landing> landings;
  // Plays one frame and compares it with the frame before. An ASSERT that fails in here leaves
  // this lambda alone, so the frame loop around it goes on.
  auto frame = [&] {
    level.game->displayFrame();
    const auto& flights = effects->currentAnimations();
    lumen::display::DisplayObject* now = effects->bossBlockerObject();
    // Comparing with the previous object counts a blocker once when it appears, not again in each
    // frame it stays in the hand.
    if (now && now != held) {
      ++holds;
      ASSERT_EQ(hand.numChildren(), 1) << "the blocker waits in the boss's hand";
      EXPECT_EQ(hand.getChildAt(0), now);
      EXPECT_FLOAT_EQ(now->scaleX(), 0.5f);
      auto* clip = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(now);
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->id(), "netLvl") << "the net that level 37 throws, from the nets' own pool";
    }
    // The hand has just become empty. New flights in the same frame make this a throw; without
    // them the blocker merely went away, which is why holds may exceed throws at the end.
    if (held && !now) {
      std::vector<EffectsLayer::FlightPtr> thrown;
      for (const auto& flight : flights)
        if (!known.count(flight.get())) thrown.push_back(flight);
      if (!thrown.empty()) {
        ++throws;
        ASSERT_EQ(thrown.size(), 2u) << "two nets a throw";
        EXPECT_EQ(thrown.front()->clip.get(), held) << "the first flight takes the held blocker";
        EXPECT_NE(thrown.back()->clip.get(), held);
        for (const auto& flight : thrown) flying.push_back({flight, {}});
      }
    }
    held = now;
    known.clear();
    for (const auto& flight : flights) known.insert(flight.get());
    for (auto it = flying.begin(); it != flying.end();) {
      if (known.count(it->flight.get()) && it->flight->clip) {
        // Where the clip stands in the layer it flies in (before its tween
        // starts, the held one is still in the hand).
        lumen::display::DisplayObject* clip = it->flight->clip.get();
        // The clip's x and y are relative to its parent, so they can be converted only once it has
        // moved into the flight's layer. While it is still in the hand the last known place stays
        // as it was.
        if (clip->parent() == it->flight->parent)
          it->last = cells->globalToLocal(it->flight->parent->localToGlobal({clip->x(), clip->y()}));
        ++it;
        continue;
      }
      // Rounding down turns a place into its cell: 2.7 cell sizes across is column 2. A plain cast
      // would turn -0.3 into column 0, while floor gives -1 and keeps it off the board.
      landings.push_back({static_cast<int>(std::floor(it->last.x / CellsLayer::CELL_SIZE)),
                          static_cast<int>(std::floor(it->last.y / CellsLayer::CELL_SIZE))});
      it = flying.erase(it);
    }
  };
  auto playOut = [&] {
    // Unlike the loop without pictures, this one also waits for the flights, so that a landing is
    // counted with the move that caused it.
    for (int i = 0; i < MAX_FRAMES_PER_MOVE && (i < 200 || level.game->busy() || !flying.empty()); ++i) frame();
  };
  playOut();
  std::vector<std::uint64_t> seen;
  for (int move = 0; move < MOVES && level.game->status() == 0 && level.game->playRandomMove(level.random); ++move) {
    const std::size_t landedBefore = landings.size();
    playOut();
    seen.push_back(level.game->hash());
    // Just the landings of this move are checked, against the board as it stands after the move
    // has played out. Earlier ones are left out, as later moves may have changed those cells.
    for (std::size_t i = landedBefore; i < landings.size(); ++i) {
      const auto& stone = field.getStone(landings[i].x, landings[i].y);
      ASSERT_TRUE(stone) << landings[i].x << "," << landings[i].y << " move " << move << " of " << landings.size();
      EXPECT_GT(stone->netLevel, 0) << "the blocker landed on " << landings[i].x << "," << landings[i].y
                                    << ", a stone without a net";
    }
  }
  EXPECT_GT(throws, 0);
  EXPECT_GE(holds, throws);
  // Each throw has two flights, so three throws must give six landings; a flight that never ended
  // would leave the number short.
  EXPECT_EQ(landings.size(), 2u * static_cast<std::size_t>(throws));
  // Comparing the vectors also compares their lengths, so both games must have made the same
  // number of moves.
  EXPECT_EQ(seen, bare) << "the same game with and without the flights";
}

}  // namespace
