// Ice creams on a demo board rolled by the
// player: the game ends the same with and without its views, and the plain
// stones the balls pass lose only their clip, not their explosion's kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/SpecialStoneEffects.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::ExplosionEffect;
using vantrel::game::GameField;
using vantrel::game::StoneEffect;

constexpr int LEVEL = 4;
// The same seed feeds the game and, separately, the player that makes the fallback moves, so two
// runs can differ only through the presence of the views.
constexpr int SEED = 9;
constexpr int MOVES = 6;
constexpr int FRAMES_PER_MOVE = 600;

// Three of the settled board's plain stones become ice creams, the same
// ones in both games.
void placeIceCreams(m3::HeadlessGame& game) {
  // Settling comes first because the candidate cells are read from the board at rest. Both games
  // have the same level and seed, so they pick the same stones.
  game.settle();
  int placed = 0;
  // Five cells are listed for three ice creams, so that a cell which is empty, holds a special
  // stone or already has an effect can be passed over. If (1,1) fails the test, the loop takes
  // (5,3), (2,6) and (3,3), and (6,6) is skipped because placed is already 3.
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{2, 6}, std::pair{3, 3}, std::pair{6, 6}}) {
    const auto& stone = game.field->getStone(x, y);
    if (placed == 3 || !stone || !stone->hasRegularRules() || stone->effect() != StoneEffect::NONE) continue;
    stone->updateStoneEffect(StoneEffect::ICE_CREAM);
    game.field->mirrorUpdateStone(*stone);
    ++placed;
  }
}

// Rolls the first ice cream on the board towards a neighbour; the seeded
// player's move when none is left.
bool rollAnIceCream(m3::HeadlessGame& game, vantrel::game::generators::RandomGenerator& random) {
  const GameField& field = *game.field;
  // The scan goes row by row from the lowest y and the directions are tried in a fixed order, so
  // equal boards lead to equal drags.
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const auto& stone = field.getStone(x, y);
      if (!stone || stone->effect() != StoneEffect::ICE_CREAM || !stone->isMovable()) continue;
      for (const Direction* d : {Direction::RIGHT, Direction::LEFT, Direction::BOTTOM, Direction::TOP}) {
        const auto& other = field.getStone(x + d->x(), y + d->y());
        if (!other || !other->isMovable()) continue;
        game.drag(stone, d);
        return true;
      }
    }
  // The generator advances only on this path. Two runs therefore stay on the same random numbers
  // just as long as their boards offer the same rolls.
  return game.playRandomMove(random);
}

// Holds one entry in boards and one in scores for each move made, and a single ice cream count
// taken after the last move.
struct Played {
  std::vector<std::uint64_t> boards;
  std::vector<int> scores;
  int iceCreamsLeft = 0;
};

int iceCreams(const GameField& field) {
  int n = 0;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x)
      if (const auto& s = field.getStone(x, y); s && s->effect() == StoneEffect::ICE_CREAM) ++n;
  return n;
}

Played play(m3::HeadlessGame& game, vantrel::game::generators::RandomGenerator& random) {
  Played played;
  for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
  // Confirms that all three placements succeeded and that none was used up before the first roll.
  EXPECT_EQ(iceCreams(*game.field), 3);
  // The status is tested before the roll, so no drag is attempted once the game has left status 0,
  // and a move that cannot be made ends the loop without an entry.
  for (int move = 0; move < MOVES && game.status() == 0 && rollAnIceCream(game, random); ++move) {
    for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
    // Idleness is demanded only while the game is still running. The board and score below are
    // recorded in either case, so the move that ends a game is compared too.
    if (game.status() == 0) {
      EXPECT_FALSE(game.busy()) << "move " << move;
    }
    played.boards.push_back(game.hash());
    played.scores.push_back(game.scores());
  }
  played.iceCreamsLeft = iceCreams(*game.field);
  return played;
}

// Counts the explosions of plain stones a ball switched to the invisible
// effect, and those whose own record was changed.
class WatchedInvisible : public vantrel::graphics::effects::EffectInvisible {
 public:
  void preprocessing() override {
    const auto* parent = _explosion->parentExplosion.get();
    if (parent && parent->effect() == ExplosionEffect::ICE_CREAM_ROLL) {
      // This handler is running although the record still says NONE, which shows that the effect
      // was swapped for the display alone.
      if (_explosion->effect() == ExplosionEffect::NONE) ++hidden;
      if (_explosion->effect() == ExplosionEffect::INVISIBLE) ++rewritten;
    }
    // The base step still runs after the counting, so the watched effect acts like the one it
    // replaces.
    EffectInvisible::preprocessing();
  }
  int hidden = 0;
  int rewritten = 0;
};

TEST(IceCreamOnTheBoard, RolledIceCreamsGiveTheSameBoardsHeadlessAndWithTheirView) {
  // Declared outside the block so that the results outlive the first game, which is gone before
  // the graphics of the second run are created.
  Played bare;
  {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(LEVEL);
    m3::HeadlessGame::prepare(*source);
    m3::HeadlessGame game(*source, LEVEL, SEED);
    placeIceCreams(game);
    vantrel::game::generators::RandomGenerator random;
    random.initSeed(SEED);
    bare = play(game, random);
  }
  Played seen;
  int hidden = 0, rewritten = 0;
  {
    demoboard::Graphics graphics;
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(LEVEL);
    m3::HeadlessGame::prepare(*source);
    m3::HeadlessGame game(*source, LEVEL, SEED);
    placeIceCreams(game);
    // The scene is built after the ice creams are placed, so its views start from the same board
    // that the run without views started from.
    m3::BoardScene scene(game, *graphics.root, 0.f, 0.f);
    auto watched = std::make_shared<WatchedInvisible>();
    game.injector->getInstance<vantrel::graphics::EffectsConfiguration>()->addEffect(ExplosionEffect::INVISIBLE,
                                                                                      watched);
    vantrel::game::generators::RandomGenerator random;
    random.initSeed(SEED);
    seen = play(game, random);
    // The counters are copied out because the effect object is local to this block.
    hidden = watched->hidden;
    rewritten = watched->rewritten;
  }
  // Without a minimum of three recorded moves, the comparisons below could pass on two empty
  // lists.
  ASSERT_GE(bare.boards.size(), 3u);
  EXPECT_LT(bare.iceCreamsLeft, 3) << "ice creams were rolled";
  EXPECT_EQ(seen.boards, bare.boards);
  EXPECT_EQ(seen.scores, bare.scores);
  EXPECT_EQ(seen.iceCreamsLeft, bare.iceCreamsLeft);
  EXPECT_GT(hidden, 0) << "the balls hid the clips of the plain stones they passed";
  EXPECT_EQ(rewritten, 0) << "no child's own record was switched";
}

}  // namespace
